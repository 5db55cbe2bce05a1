/*
 * Checks how action bindings are read from JSON, and which set is used when a file is absent or
 * broken. Load and Parse return a Result holding the bindings, the error texts and a flag telling
 * whether the built-in defaults were taken. The first tests use the shipped file, a table of
 * faulty texts and a path that does not exist. The fixture further down adds a player's own file,
 * which is tried before the shipped one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputBindingsFile.h"
#include "engine/input/InputCodes.h"

namespace {

using engine::InputBindingsFile;

TEST(InputBindingsFileTest, ShippedFileIsTakenAndMatchesTheBuiltInDefaults) {
    auto result = InputBindingsFile::Load(NOKTHAR_CONTENT_DIR "/input/bindings.json");
    // The message calls front() only when the assertion fails, and then the list is not empty.
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_FALSE(result.usedDefaults);
    // Compares the whole set, so an edit to either the shipped file or the built-in table must be
    // made in both.
    EXPECT_EQ(result.bindings, InputBindingsFile::Defaults());

    const auto* vertical = result.bindings.FindAction(16);
    ASSERT_NE(vertical, nullptr);
    EXPECT_EQ(vertical->name, "Vertical");
    EXPECT_EQ(vertical->type, engine::ActionType::Axis);
    EXPECT_EQ(vertical->positive.front(), (engine::InputSource{engine::InputSource::Kind::Key,
                                                               static_cast<int>(engine::Key::W)}));
    EXPECT_EQ(result.bindings.crosshairTapAction, 9);
}

TEST(InputBindingsFileTest, MalformedFilesAreRefusedWithWhereAndWhat) {
    // The expected text is only a part of the error message, so the wording around it may change.
    struct Case {
        const char* name;
        const char* text;
        const char* expected;
    };
    // Locations are slash-separated paths with indices from zero: in "/maps/0/actions/1" the entry
    // 1 is "Jump", as "Run" is entry 0. Each text holds a single fault, since exactly one error is
    // expected. Some actions have no "positive" list, which is not reported as an error.
    const Case cases[] = {
        {"syntax error has line and column", "{\n  \"actions\": [\n    {\"id\": 8,, }\n  ]\n}",
         "line 3, column"},
        {"unknown key name",
         R"({"actions": [{"id": 8, "name": "Run", "type": "button", "positive": ["key:Shfit"]}],
             "maps": []})",
         "/actions/0/positive/0: unknown key \"Shfit\""},
        {"device prefix missing",
         R"({"actions": [{"id": 8, "name": "Run", "type": "button", "positive": ["W"]}], "maps": []})",
         "must start with key:, mouse: or pad:"},
        {"mouse motion as a button",
         R"({"actions": [{"id": 18, "name": "Mouse_X", "type": "axis", "positive": ["mouse:X"]}],
             "maps": []})",
         "belongs in \"axis\""},
        {"misspelt member",
         R"({"actions": [{"id": 8, "name": "Run", "type": "button", "postive": []}], "maps": []})",
         "/actions/0: unknown member \"postive\""},
        {"duplicate id",
         R"({"actions": [{"id": 8, "name": "Run", "type": "button"},
                         {"id": 8, "name": "Walk", "type": "button"}], "maps": []})",
         "action id 8 is used twice"},
        {"map names an unknown action",
         R"({"actions": [{"id": 8, "name": "Run", "type": "button"}],
             "maps": [{"name": "Gameplay", "category": 4, "actions": ["Run", "Jump"]}]})",
         "/maps/0/actions/1: no action named \"Jump\""},
        {"bad type", R"({"actions": [{"id": 8, "name": "Run", "type": "trigger"}], "maps": []})",
         "expected \"button\" or \"axis\""},
        {"missing maps", R"({"actions": [{"id": 8, "name": "Run", "type": "button"}]})",
         "missing member \"maps\""},
        {"not an object", "[1, 2]", "one JSON object"},
        {"empty file", "", "parse error"},
    };
    for (const Case& c : cases) {
        // The path given here is only a label for the messages; the content comes from the text.
        auto result = InputBindingsFile::Parse(c.text, "mods/bindings.json");
        ASSERT_EQ(result.errors.size(), 1u) << c.name;
        const std::string& error = result.errors.front();
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(error.rfind("mods/bindings.json: ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(result.usedDefaults) << c.name;
        // A refused file contributes nothing: even its valid actions are dropped in favour of the
        // complete defaults.
        EXPECT_EQ(result.bindings, InputBindingsFile::Defaults()) << c.name;
    }
}

TEST(InputBindingsFileTest, MissingFileFallsBackToTheDefaults) {
    auto result = InputBindingsFile::Load("/nonexistent/bindings.json");
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_NE(result.errors.front().find("/nonexistent/bindings.json: cannot open"),
              std::string::npos);
    EXPECT_TRUE(result.usedDefaults);
    EXPECT_FALSE(result.bindings.actions.empty());
}

}  // namespace

namespace {

// A player's own bindings file beside the shipped one.
class PlayerBindingsTest : public ::testing::Test {
protected:
    // Creates the folder but no bindings file, so a test that writes none sees a player without
    // one.
    PlayerBindingsTest() { std::filesystem::create_directories(folder); }
    ~PlayerBindingsTest() override { std::filesystem::remove_all(folder); }

    InputBindingsFile::Result Load() {
        return InputBindingsFile::LoadPlayerOrShipped(folder / "bindings.json", shipped);
    }
    void WritePlayerFile(const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, so a Load right
        // after it sees the full text.
        std::ofstream(folder / "bindings.json") << text;
    }

    const std::filesystem::path folder =
        std::filesystem::path(::testing::TempDir()) /
        ("nokthar-player-bindings-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    const std::filesystem::path shipped = NOKTHAR_CONTENT_DIR "/input/bindings.json";
};

TEST_F(PlayerBindingsTest, WithoutOwnFileTheShippedBindingsAreUsed) {
    const auto result = Load();
    // The flag means the built-in table, not the shipped file, so it stays false when the shipped
    // file is used.
    EXPECT_FALSE(result.usedDefaults);
    EXPECT_EQ(result.bindings, InputBindingsFile::Load(shipped).bindings);
}

TEST_F(PlayerBindingsTest, ThePlayersOwnFileOverridesTheShippedOne) {
    WritePlayerFile(R"({"crosshairTap": "Interact", "actions": [
        {"id": 9, "name": "Interact", "type": "button", "positive": ["key:F"]}],
        "maps": [{"name": "Default", "category": 0, "enabled": true, "actions": ["Interact"]}]})");
    const auto result = Load();
    ASSERT_TRUE(result.errors.empty()) << result.errors.front();
    const auto* interact = result.bindings.FindAction(9);
    ASSERT_NE(interact, nullptr);
    // Comparing the whole list shows that the player's F replaces the shipped keys for this action
    // and is not added to them.
    EXPECT_EQ(interact->positive,
              (std::vector<engine::InputSource>{
                  {engine::InputSource::Kind::Key, static_cast<int>(engine::Key::F)}}));
}

TEST_F(PlayerBindingsTest, ABrokenOwnFileFallsBackToTheShippedOneAndIsKept) {
    // The array and object are never closed, so parsing fails. The shipped bindings are then used,
    // and the player's file must remain on disk.
    WritePlayerFile(R"({"actions": [)");
    const auto result = Load();
    EXPECT_FALSE(result.usedDefaults);
    EXPECT_EQ(result.bindings, InputBindingsFile::Load(shipped).bindings);
    EXPECT_TRUE(std::filesystem::exists(folder / "bindings.json"));
}

}  // namespace
