/*
 * Runs the CSV parser over a table of small documents and compares the records it returns, the
 * line each starts on, and the lines it reports as bad. Every table entry becomes a test of its
 * own, so a new rule needs just a new CsvCase.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text/CsvReader.h"

namespace {

using engine::CsvDocument;
using engine::CsvReader;

struct Row {
    // Counted from 1, and the line where the record begins even when a quoted field runs over
    // several lines.
    int line;
    std::vector<std::string> fields;
};

struct CsvCase {
    const char* name;
    std::string text;
    std::vector<Row> records;
    std::vector<int> problemLines;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CsvCase& c, std::ostream* out) {
    *out << c.name;
}

class CsvReaderCases : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvReaderCases, ReadsRecordsAndReportsBadOnes) {
    const CsvCase& c = GetParam();
    CsvDocument document = CsvReader::Parse(c.text);

    // The loop below indexes both lists by the same i, so a size mismatch has to stop the test
    // here.
    ASSERT_EQ(document.records.size(), c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_EQ(document.records[i].line, c.records[i].line) << "record " << i;
        EXPECT_EQ(document.records[i].fields, c.records[i].fields) << "record " << i;
    }
    std::vector<int> problemLines;
    for (const auto& problem : document.problems) {
        // The wording of a problem is left open; it must merely say something.
        EXPECT_FALSE(problem.message.empty());
        problemLines.push_back(problem.line);
    }
    EXPECT_EQ(problemLines, c.problemLines);
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvReaderCases,
    ::testing::Values(
        CsvCase{"plain", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}, {}},
        CsvCase{"no final line break", "a,b", {{1, {"a", "b"}}}, {}},
        CsvCase{"comma in quotes", "k,\"one, two\"\n", {{1, {"k", "one, two"}}}, {}},
        CsvCase{"doubled quote", "k,\"say \"\"run\"\"\"\n", {{1, {"k", "say \"run\""}}}, {}},
        CsvCase{"line break in quotes keeps line numbers",
                "a,\"first\nsecond\"\nb,c\n",
                {{1, {"a", "first\nsecond"}}, {3, {"b", "c"}}},
                {}},
        CsvCase{"crlf", "a,b\r\nc,\"d\r\ne\"\r\n", {{1, {"a", "b"}}, {2, {"c", "d\r\ne"}}}, {}},
        CsvCase{"empty fields",
                "a,\n,b\n\"\",\"\"\n",
                {{1, {"a", ""}}, {2, {"", "b"}}, {3, {"", ""}}},
                {}},
        CsvCase{"blank lines skipped", "a,b\n\n\r\nc,d\n", {{1, {"a", "b"}}, {4, {"c", "d"}}}, {}},
        CsvCase{"byte order mark", "\xEF\xBB\xBFterm,text\n", {{1, {"term", "text"}}}, {}},
        CsvCase{"text after closing quote", "a,\"x\"y\nb,c\n", {{2, {"b", "c"}}}, {1}},
        CsvCase{"quote in unquoted field", "a,b\"c\nd,e\n", {{2, {"d", "e"}}}, {1}},
        CsvCase{"unclosed quote skips only its own line",
                "a,b\nc,\"never closed\nd,e\nf,g\n",
                {{1, {"a", "b"}}, {3, {"d", "e"}}, {4, {"f", "g"}}},
                {2}},
        CsvCase{"bad line after a multi-line text is numbered right",
                "a,\"1\n2\n3\"\nb,\"x\"!\nc,d",
                {{1, {"a", "1\n2\n3"}}, {5, {"c", "d"}}},
                {4}}));

}  // namespace
