/*
 * Checks how a language is chosen: a locale name is cut down to a language code, the environment
 * variables are ranked, and the first wanted language with a text file in the folder is taken. The
 * environment is replaced by a map and the folder by a temporary one, so the results do not depend
 * on the machine's settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "engine/text/LanguageChoice.h"

namespace {

using engine::ChooseLanguage;
using engine::LanguageFromEnvironment;
using engine::LanguageOfLocale;

struct LocaleCase {
    const char* locale;
    // Empty when the locale names no language, as for C and POSIX.
    std::optional<std::string> language;
};

TEST(LanguageChoiceTest, ALocaleNamesItsLanguage) {
    // Region, codeset and modifier are dropped and the code is lowercased: "ES_es.utf8" gives
    // "es". Text that is not shaped like a locale gives no language rather than a piece of itself.
    for (const LocaleCase& c :
         {LocaleCase{"de_DE.UTF-8", "de"}, LocaleCase{"pt_BR", "pt"}, LocaleCase{"fr", "fr"},
          LocaleCase{"sr_RS@latin", "sr"}, LocaleCase{"ES_es.utf8", "es"},
          LocaleCase{"C", std::nullopt}, LocaleCase{"C.UTF-8", std::nullopt},
          LocaleCase{"POSIX", std::nullopt}, LocaleCase{"", std::nullopt},
          LocaleCase{"../../etc/passwd", std::nullopt}})
        EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
}

std::optional<std::string> FromEnvironment(const std::map<std::string, std::string>& values) {
    return LanguageFromEnvironment([&](const char* name) -> std::optional<std::string> {
        auto found = values.find(name);
        // Wrapping the found string in std::optional gives both branches of the conditional a
        // common type.
        return found == values.end() ? std::nullopt : std::optional(found->second);
    });
}

TEST(LanguageChoiceTest, TheEnvironmentIsReadAsTheCLibraryRanksIt) {
    EXPECT_EQ(FromEnvironment({{"LANG", "de_DE.UTF-8"}}), "de");
    EXPECT_EQ(FromEnvironment({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}}), "fr");
    // With all three set LC_ALL wins over LC_MESSAGES, which in turn wins over LANG.
    EXPECT_EQ(FromEnvironment({{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}),
              "it");
    // An empty value counts as unset; the C locale asks for nothing.
    EXPECT_EQ(FromEnvironment({{"LANG", "de_DE"}, {"LC_ALL", ""}}), "de");
    EXPECT_EQ(FromEnvironment({{"LANG", "C.UTF-8"}}), std::nullopt);
    EXPECT_EQ(FromEnvironment({}), std::nullopt);
}

TEST(LanguageChoiceTest, TheFirstLanguageWithTextsWinsAndEnglishIsTheFallback) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "nokthar-languages";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is complete before
    // ChooseLanguage looks for it.
    std::ofstream(folder / "en.csv") << "term,text\n";
    std::ofstream(folder / "de.csv") << "term,text\n";
    EXPECT_EQ(ChooseLanguage(folder, {"de"}), "de");
    // The unset entry is passed over, "fi" has no fi.csv, and "de_AT" becomes "de", for which
    // de.csv exists.
    EXPECT_EQ(ChooseLanguage(folder, {std::nullopt, "fi_FI.UTF-8", "de_AT"}), "de");
    EXPECT_EQ(ChooseLanguage(folder, {"ja_JP.UTF-8"}), "en");
    EXPECT_EQ(ChooseLanguage(folder, {std::nullopt}), "en");
    std::filesystem::remove_all(folder);
}

}  // namespace
