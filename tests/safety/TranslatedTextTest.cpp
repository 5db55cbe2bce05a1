// A translation is data a translator (or a downloaded pack) wrote, never a format string: only
// the game's own named placeholders are filled, each no wider than a line, and anything else
// shows as written.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "game/results/LocalizedText.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

struct Translation {
    const char* text;   ///< the translator's text for the term
    const char* shown;  ///< what the label shows with coins = 20
    bool logged;        ///< the broken field is reported
};

TEST(TranslatedTextTest, OnlyTheGamesOwnPlaceholdersAreFilledAndNoneGrowsWithoutBound) {
    const std::vector<Translation> translations = {
        {"Only {coins} more coins", "Only 20 more coins", false},
        {"{coins:>6} coins", "    20 coins", false},
        {"{coins:^6}|", "  20  |", false},
        {"Noch {coins:<4}Münzen", "Noch 20  Münzen", false},
        {"{{coins}} stays", "{coins} stays", false},
        {"{coins:>500000000}", "{coins:>500000000}", true},
        {"{coins:>33}", "{coins:>33}", true},
        {"{coins:x>9}", "{coins:x>9}", true},
        {"{0} coins", "{0} coins", true},
        {"{} coins", "{} coins", true},
        {"{coins!r}", "{coins!r}", true},
        {"{coins:{width}}", "{coins:{width}}", true},
        {"{price} coins", "{price} coins", true},
        {"Only {coins more", "Only {coins more", true},
        {"Only coins} more", "Only coins} more", true},
    };
    engine::Runtime runtime;
    runtime.scenes().Register({"Menu", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Menu");
    for (const Translation& translation : translations) {
        SCOPED_TRACE(translation.text);
        engine::Localization::Instance().LoadFromText(
            std::string("term,text\nOnlyCoinsLeft,\"") + translation.text + "\"\n", "xx", "xx.csv");
        storage_test::LogCapture log;
        engine::GameObject& object = engine::GameObject::Create("CoinsLeft");
        engine::Text& label = object.AddComponent<engine::Text>();
        auto& text = object.AddComponent<game::LocalizedText>();
        text.term = "OnlyCoinsLeft";
        text.SetParameter("coins", 20);
        EXPECT_EQ(label.text, translation.shown);
        EXPECT_EQ(engine::Localization::Instance().Format("OnlyCoinsLeft", {{"coins", "20"}}),
                  translation.shown);
        EXPECT_EQ(log.Text().find("OnlyCoinsLeft") != std::string::npos, translation.logged)
            << log.Text();
        engine::GameObject::Destroy(&object);
    }
    engine::Localization::Instance().Clear();
}

}  // namespace
