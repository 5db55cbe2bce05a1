// The journal as content: the shipped book, its texts and pictures, and what a broken book or
// a level naming an unknown entry is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/text/Localization.h"
#include "game/levels/LevelLoader.h"
#include "game/results/journal/JournalBook.h"
#include "game/round/HudIcons.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

namespace fs = std::filesystem;
using game::JournalData;

// The content directory is fixed when the tests are built, so the checks read the shipped files
// themselves and not copies made for testing.
fs::path Content() {
    return fs::path(NOKTHAR_CONTENT_DIR);
}

// Every entry sits on exactly one page of the menu journal, with its title, its text and its
// picture; each level starts with its ten thoughts and each story monster has six lines.
TEST(JournalBookTest, EveryEntryIsOnOnePageWithItsTextsAndPicture) {
    testsupport::GameTestEnvironment environment;
    const game::JournalBook book = game::JournalBook::Load(Content() / "journal" / "journal.json");
    EXPECT_TRUE(book.errors.empty());
    std::map<std::string, int> pages;
    for (game::Level level : {game::Level::Mansion, game::Level::Hospital, game::Level::School}) {
        ASSERT_NE(book.LevelOf(level), nullptr) << game::ToString(level);
        EXPECT_GE(book.LevelOf(level)->items.size(), 10u);
        const game::JournalEnemy* lines = book.EnemyOf(game::JournalBook::StoryMonsterOf(level));
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(lines->dialogues.size(), 6u);
        // A name seen for the first time starts at zero in the map, so an entry listed on two
        // pages ends with a count of 2.
        for (const JournalData& entry : book.PageOf(level))
            ++pages[std::string(entry.Name())];
    }
    // The map's size is the number of distinct names. An entry missing from the book makes it too
    // small, while a doubled one leaves it unchanged and is caught by the count of 1 below; it
    // takes both checks to prove "exactly once".
    EXPECT_EQ(static_cast<int>(pages.size()), game::kJournalEntryCount);
    // Must come before the pictures are asked for below, as it tells the icon store where to look.
    game::HudIcons::SetDirectory(Content() / "hud");
    for (const auto& [name, count] : pages) {
        EXPECT_EQ(count, 1) << name << " is on " << count << " pages";
        const JournalData entry = *JournalData::Find(name);
        for (const std::string& term : {entry.shortContent, entry.longContent})
            EXPECT_TRUE(engine::Localization::Instance().Has(term)) << term << " has no text";
        EXPECT_TRUE(entry.GetImage().texture) << name << " has no picture";
    }
    for (game::Enemy other :
         {game::Enemy::Witch, game::Enemy::Sandbox, game::Enemy::Double, game::Enemy::Custom})
        EXPECT_EQ(book.EnemyOf(other), nullptr) << "other monsters have no lines";
}

TEST(JournalBookTest, ABrokenBookSaysWhereAndWhat) {
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory folder{"journal-book"};
    const fs::path file = folder.path() / "journal.json";
    struct Case {
        const char* text;
        const char* error;
    };
    // Positions in the messages count from zero, so [1] is the second name of the list. Each text
    // breaks one rule, so the first error is the one expected.
    for (const Case& c : {
             Case{"{", "is not valid JSON"},
             Case{R"({"levels": {"Mansion": ["PILLS", "NOPE"]}, "enemies": {}})",
                  "levels.Mansion[1]: \"NOPE\" is no journal entry"},
             Case{R"({"levels": {"Mansion": ["PILLS", "PILLS"]}, "enemies": {}})",
                  "levels.Mansion[1]: PILLS is listed twice"},
             Case{R"({"levels": {"Metro": []}, "enemies": {}})", "levels.Metro: no such level"},
             Case{R"({"levels": {}})", "\"enemies\" is missing"},
         }) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the book is loaded. Opening it also empties the file of the previous case.
        std::ofstream(file) << c.text;
        const game::JournalBook book = game::JournalBook::Load(file);
        ASSERT_FALSE(book.errors.empty()) << c.text;
        // The message must name the file first and then the place. It is searched for as a part of
        // the error, so further detail may follow it.
        EXPECT_NE(book.errors.front().find(file.string() + ": " + c.error), std::string::npos)
            << book.errors.front();
    }
    const game::JournalBook missing = game::JournalBook::Load(folder.path() / "none.json");
    ASSERT_EQ(missing.errors.size(), 1u);
    EXPECT_EQ(missing.LevelOf(game::Level::Mansion), nullptr) << "an empty book, no crash";
}

TEST(JournalBookTest, TheLevelCheckRefusesAnUnknownEntry) {
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory folder{"journal-level"};
    std::ifstream in(Content() / "levels" / "mansion.level");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string placed = "journal=DOCUMENTS";
    // Without this stop, a level that no longer holds the text would make the replace below throw
    // instead of failing with a clear message.
    ASSERT_NE(text.find(placed), std::string::npos);
    // Changes one letter in the first match only and leaves the rest of the shipped level as it
    // is.
    text.replace(text.find(placed), placed.size(), "journal=DOCUMENTZ");
    const fs::path file = folder.path() / "mansion.level";
    std::ofstream(file) << text;
    const game::LevelErrors errors = game::CheckLevelFile(file);
    // Exactly one error shows that the rest of the level passes the check and that the misspelt
    // name is reported once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().message.find("no journal entry is named 'DOCUMENTZ'"),
              std::string::npos)
        << errors.front().message;
}

}  // namespace
