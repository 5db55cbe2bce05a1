// Every term the code asks for by a literal key has a text in the English table, so no player
// ever reads a raw key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/text/Localization.h"

namespace {

namespace fs = std::filesystem;

// Term keys passed whole as literals to the look-ups in one source text; a key built at run
// time ("safe_code_" + n) is the caller's to check.
std::set<std::string> TermsAskedFor(const std::string& source) {
    static const std::regex lookup(
        R"re((?:\bTr|Localization::Instance\(\)\s*\.\s*(?:Get|Format))\s*\(\s*"([^"]+)"\s*[,)])re");
    std::set<std::string> terms;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), lookup);
         it != std::sregex_iterator(); ++it)
        terms.insert((*it)[1].str());
    return terms;
}

TEST(TermUsageTest, FindsLiteralLookUpsOnly) {
    auto terms = TermsAskedFor(
        R"(engine::Tr("PleaseWait"); Tr(name); engine::Localization::Instance().Format("OnlyCoinsLeft", 3);
           Localization::Instance() . Get( "YouHaveEnough" ); MyTr("Nope"); x.Get("Other");
           engine::Tr("safe_code_" + std::to_string(n));)");
    EXPECT_EQ(terms, (std::set<std::string>{"PleaseWait", "OnlyCoinsLeft", "YouHaveEnough"}));
}

TEST(TermUsageTest, EveryTermTheCodeAsksForIsInTheEnglishTable) {
    engine::Localization texts;
    ASSERT_TRUE(texts.Load(fs::path(NOKTHAR_CONTENT_DIR) / "localization", "en"));
    std::size_t scanned = 0;
    for (const char* folder : {"game", "engine", "app"}) {
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::path(NOKTHAR_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file())
                continue;
            auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h" && extension != ".inl")
                continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            ++scanned;
            for (const std::string& term : TermsAskedFor(text.str()))
                EXPECT_TRUE(texts.Has(term)) << entry.path().string() << " asks for \"" << term
                                             << "\", which content/localization/en.csv lacks";
        }
    }
    EXPECT_GT(scanned, 0u);
}

}  // namespace
