// Every text a player reads in a round and on the result screens lies whole on the screen and
// within its own box, on the 16:9 and 16:10 windows from 1280x720 to 2560x1600.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/death/PauseManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::GameState;

// Window size in pixels, the parameter of each test here.
struct Screen {
    int width;
    int height;
};

// Gives names such as 1280x720, which serve as the end of a test's name and so may hold only
// letters, digits and underscores.
std::string Name(const Screen& screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// Fixture that runs the whole game at one window size. A test brings up a screen, steps until its
// texts are there, and has ExpectShownTextsFit go over all that is showing.
class TextsFitTest : public ::testing::TestWithParam<Screen> {
protected:
    TextsFitTest() {
        // Set before the game is installed, so no canvas is laid out for another size first.
        engine::Application::SetScreenSize(GetParam().width, GetParam().height);
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    }
    ~TextsFitTest() override { game::ShutdownGame(); }

    // Each shown text: laid out within its rect, and the rect on the screen.
    void ExpectShownTextsFit(const char* where) {
        // The helper runs more than once in a test, so failures carry the name of the screen being
        // checked.
        SCOPED_TRACE(where);
        const glm::vec2 screen(GetParam().width, GetParam().height);
        int checked = 0;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            const auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
            const engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
            // Passes over texts that are not being shown: disabled, empty, or on no enabled
            // canvas. The test for rect comes first because the canvas is reached through it.
            if (!rect || !text->enabled() || text->text.empty() || !canvas || !canvas->enabled())
                continue;
            ++checked;
            const std::string name = text->gameObject().name() + " \"" + text->text + "\"";
            const engine::UiRect box = rect->screenRect();
            const engine::TextLayoutResult laid = text->Layout();
            // One pixel of slack keeps rounding in the layout from counting as an overflow.
            EXPECT_LE(laid.size.x, box.size().x + 1.0f) << name << " is wider than its box";
            EXPECT_LE(laid.size.y, box.size().y + 1.0f) << name << " is taller than its box";
            for (const engine::LaidGlyph& glyph : laid.glyphs) {
                // A glyph that is not drawn cannot be cut off, so its position does not matter.
                if (!glyph.drawn)
                    continue;
                const bool onScreen = glyph.quad.min.x >= -0.5f && glyph.quad.min.y >= -0.5f &&
                                      glyph.quad.max.x <= screen.x + 0.5f &&
                                      glyph.quad.max.y <= screen.y + 0.5f;
                EXPECT_TRUE(onScreen) << name << " runs off the screen";
                // One glyph off the screen is enough to fail the text; going on would repeat the
                // message for every further letter.
                if (!onScreen)
                    break;
            }
        }
        // Without a lower bound the loop would pass on a screen where no text was found at all.
        EXPECT_GE(checked, 2) << "the objective and the feedback line at least";
    }

    testsupport::GameTestEnvironment environment;
    engine::Runtime runtime;
    testsupport::TemporaryDataDirectory data{"nokthar-texts-fit"};
};

TEST_P(TextsFitTest, TheRoundsHudAndPauseMenu) {
    GameState::enemy = game::Enemy::Sandbox;
    game::StartRoundNow();
    runtime.StepFrames(30);
    // The longest lines a round shows: the open escape, a refused bag.
    game::Messenger::post(game::Messages::OBJECTIVE, engine::Tr("FindTheExitAndEscape"));
    game::Messenger::post(game::Messages::FEEDBACK_LABEL, engine::Tr("YouHaveEnough"));
    runtime.StepFrames(1);
    ExpectShownTextsFit("playing");
    game::PauseManager::Instance().ShowMenu();
    runtime.StepFrames(1);
    // The check covers every text still enabled, so HUD lines left showing under the menu are
    // measured again.
    ExpectShownTextsFit("paused");
}

TEST_P(TextsFitTest, TheWinAndGameOverScreens) {
    // Set before the scene loads, so that the win screen opens on a finished round with six bags
    // and a time of 5 minutes 12.5 seconds.
    GameState::bagsCollected = 6;
    GameState::roundTime = 312.5f;
    runtime.scenes().LoadSceneNow(game::MyScenes::WIN);
    runtime.StepFrames(200);  // the coins have counted up and the hints show
    ExpectShownTextsFit("win");

    // Centred: the title's middle is the screen's.
    const auto* title = engine::GameObject::Find("Title")->GetComponent<engine::RectTransform>();
    EXPECT_NEAR(title->screenRect().center().x, GetParam().width * 0.5f, 1.0f);
    const auto* play =
        engine::GameObject::Find("PlayAgainButton")->GetComponent<engine::RectTransform>();
    const auto* share =
        engine::GameObject::Find("ShareButton")->GetComponent<engine::RectTransform>();
    // The row's middle lies halfway between the left edge of the first button and the right edge
    // of the last, so the buttons may differ in width. In a 1280 window it must be 640, give or
    // take a pixel.
    EXPECT_NEAR((play->screenRect().min.x + share->screenRect().max.x) * 0.5f,
                GetParam().width * 0.5f, 1.0f)
        << "the button row";

    // The rects found above belong to the win scene, so they are not used after this load.
    runtime.scenes().LoadSceneNow(game::MyScenes::GAME_OVER);
    runtime.StepFrames(200);
    ExpectShownTextsFit("game over");
}

// Each width comes in both shapes, 16:9 and the taller 16:10, so a layout that fits only one of
// them fails here.
INSTANTIATE_TEST_SUITE_P(Screens, TextsFitTest,
                         testing::Values(Screen{1280, 720}, Screen{1280, 800}, Screen{1920, 1080},
                                         Screen{1920, 1200}, Screen{2560, 1440},
                                         Screen{2560, 1600}),
                         [](const auto& info) { return Name(info.param); });

}  // namespace
