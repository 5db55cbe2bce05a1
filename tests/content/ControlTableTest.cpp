// The README's "How to play" table against the shipped bindings: a player reading it must get
// the controls the game has.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// A file that cannot be opened comes back as empty text. The JSON parse then throws, and an empty
// README yields no rows, so the test fails either way.
std::string Read(const std::string& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Spaced capitals such as "W A S D" split at the spaces into four keys, while "left click or E"
// splits at " or " and keeps "left click" whole. The -1 asks for the text between matches.
std::vector<std::string> Split(const std::string& cell) {
    static const std::regex letters("([A-Z] )+[A-Z]");
    static const std::regex space(" ");
    static const std::regex separators(" or |, | / ");
    const std::regex& by = std::regex_match(cell, letters) ? space : separators;
    return {std::sregex_token_iterator(cell.begin(), cell.end(), by, -1),
            std::sregex_token_iterator()};
}

// What a README word stands for in bindings.json.
std::string KeyboardBinding(const std::string& word) {
    static const std::map<std::string, std::string> named = {
        {"Shift", "key:LeftShift"},     {"Escape", "key:Escape"}, {"Enter", "key:Return"},
        {"Backspace", "key:Backspace"}, {"mouse", "mouse:X"},     {"left click", "crosshair"}};
    if (auto found = named.find(word); found != named.end())
        return found->second;
    // Other words are taken as key names, so "E" becomes "key:E"; a misspelt one matches no source
    // and fails the check.
    return "key:" + word;
}

std::string GamepadBinding(const std::string& word) {
    // One axis stands for the whole stick: "left stick" looks for pad:LeftX.
    static const std::map<std::string, std::string> named = {{"left stick", "pad:LeftX"},
                                                             {"right stick", "pad:RightX"},
                                                             {"left stick press", "pad:LeftStick"},
                                                             {"D-pad down", "pad:DPadDown"}};
    if (auto found = named.find(word); found != named.end())
        return found->second;
    return "pad:" + word;
}

TEST(ControlTableTest, EveryControlTheReadmeNamesIsBoundToItsAction) {
    // README rows and the actions of bindings.json they describe.
    const std::map<std::string, std::vector<std::string>> actionsOfRow = {
        {"walk", {"Vertical", "Horizontal"}},
        {"look", {"Mouse_X", "Mouse_Y"}},
        {"sprint", {"Run"}},
        {"take, open, hide (the object under the crosshair)", {"Interact"}},
        {"enemy view (spend an eye)", {"EnemyVision"}},
        {"map", {"Map"}},
        {"journal", {"Journal"}},
        {"back / pause", {"Menu", "UICancel"}},
        {"accept / decline in dialogs", {"Accept", "Decline"}},
    };
    const auto bindings = nlohmann::json::parse(Read(NOKTHAR_CONTENT_DIR "/input/bindings.json"));
    std::map<std::string, std::set<std::string>> sources;
    for (const auto& action : bindings["actions"]) {
        auto& bound = sources[action["name"].get<std::string>()];
        for (const char* list : {"positive", "negative", "axis"}) {
            if (!action.contains(list))
                continue;
            for (const auto& source : action[list])
                bound.insert(source.get<std::string>());
        }
        // The action named by crosshairTap gets the made-up source "crosshair", which is what
        // "left click" is looked up as.
        if (action["name"] == bindings["crosshairTap"])
            bound.insert("crosshair");
    }

    const std::string readme = Read(NOKTHAR_SOURCE_DIR "/README.md");
    // The match ends before the line break, leaving it for the next row to start with; consuming
    // it would skip neighbouring rows.
    const std::regex row(R"(\n\| ([^|]+) \| ([^|]+) \| ([^|]+) \|)");
    std::set<std::string> rowsSeen;
    for (std::sregex_iterator it(readme.begin(), readme.end(), row), end; it != end; ++it) {
        const std::string name = (*it)[1];
        auto actions = actionsOfRow.find(name);
        if (actions == actionsOfRow.end())
            continue;
        rowsSeen.insert(name);
        std::set<std::string> bound;
        // The sources of a row's actions are pooled, so a "walk" key may belong to Vertical or
        // Horizontal. An action the bindings lack adds nothing.
        for (const std::string& action : actions->second)
            bound.insert(sources[action].begin(), sources[action].end());
        for (const std::string& word : Split((*it)[2])) {
            EXPECT_TRUE(bound.count(KeyboardBinding(word))) << name << ": " << word;
        }
        for (const std::string& word : Split((*it)[3])) {
            if (word == "—")
                continue;
            EXPECT_TRUE(bound.count(GamepadBinding(word))) << name << ": pad " << word;
        }
    }
    // Unknown names are skipped above, so a renamed row would go unchecked; here it leaves eight
    // names seen against nine expected.
    EXPECT_EQ(rowsSeen.size(), actionsOfRow.size()) << "a row of the control table is missing";
}

}  // namespace
