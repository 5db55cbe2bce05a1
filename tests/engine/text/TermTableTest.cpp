/*
 * Checks how a term table is built from CSV text or a file: good rows can be looked up, while bad
 * ones turn into errors that carry the file name and line. One bad row does not stop the rows
 * after it. A file that cannot be opened gives an empty table with a single error rather than an
 * exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/TermTable.h"

namespace {

using engine::TermTable;
using ::testing::HasSubstr;

TEST(TermTable, BadLinesAreReportedWithFileAndLineAndTheRestLoads) {
    const TermTable table = TermTable::Parse(
        "term,text\n"
        "Hello,Hello there\n"
        "TooMany,a,b\n"
        ",no term\n"
        "Hello,again\n"
        "Broken,\"x\"y\n"
        "Alone\n"
        "Quoted,\"Run, hide\"\n",
        "xx.csv");

    EXPECT_EQ(table.size(), 2u);
    ASSERT_NE(table.Find("Hello"), nullptr);
    EXPECT_EQ(*table.Find("Hello"), "Hello there");  // the first of two stays
    ASSERT_NE(table.Find("Quoted"), nullptr);
    EXPECT_EQ(*table.Find("Quoted"), "Run, hide");

    struct Expected {
        int line;
        // The start of the message after the "file:line: " prefix, as in "xx.csv:4: empty term".
        const char* says;
    };
    const Expected expected[] = {{3, "expected 2 fields"},
                                 {4, "empty term"},
                                 {5, "duplicate term \"Hello\" (first on line 2"},
                                 {6, "unexpected character after a closing quote"},
                                 {7, "expected 2 fields"}};
    // Errors come in line order, one per bad row, so equal sizes make the paired indexing below
    // valid.
    ASSERT_EQ(table.errors().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& error = table.errors()[i];
        EXPECT_EQ(error.line, expected[i].line);
        EXPECT_THAT(error.ToString(), HasSubstr("xx.csv:" + std::to_string(expected[i].line) +
                                                ": " + expected[i].says));
    }
}

TEST(TermTable, MissingHeaderIsReportedButItsRowIsKept) {
    const TermTable table = TermTable::Parse("Hello,Hi\nBye,Bye\n", "xx.csv");
    ASSERT_EQ(table.errors().size(), 1u);
    EXPECT_EQ(table.errors()[0].line, 1);
    EXPECT_THAT(table.errors()[0].message, HasSubstr("header"));
    EXPECT_TRUE(table.Has("Hello"));
    EXPECT_TRUE(table.Has("Bye"));
}

TEST(TermTable, UnreadableFileIsAnErrorOnLineZero) {
    const auto path = std::filesystem::temp_directory_path() / "nokthar-no-such-language.csv";
    const TermTable table = TermTable::LoadFile(path);
    EXPECT_FALSE(table.opened());
    EXPECT_EQ(table.size(), 0u);
    ASSERT_EQ(table.errors().size(), 1u);
    EXPECT_EQ(table.errors()[0].line, 0);
    EXPECT_THAT(table.errors()[0].ToString(), HasSubstr(path.string() + ": cannot open"));
}

}  // namespace
