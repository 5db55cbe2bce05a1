// F12 in a real window: the picture on disk is the frame the player saw, and they are told where.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "WindowedGameTest.h"
#include "app/ScreenshotTaker.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  ///< each step's time [s], whatever the machine's speed

// Runs the game in a window with a screenshot taker beside it, saving into the test's temporary
// folder. The taker isn't part of the runtime, so the fixture has to call it after each step.
class ScreenshotTest : public apptest::WindowedGameTest {
protected:
    ScreenshotTest() : WindowedGameTest("screenshot") {}
    void SetUp() override {
        OpenWindowedGame();
        // A fatal assertion only leaves the function it stands in, so SetUp must look for the
        // failure itself before it uses the renderer and the runtime.
        if (HasFatalFailure())
            return;
        screenshots =
            std::make_unique<app::ScreenshotTaker>(*renderer, data.path() / "screenshots");
        runtime->scenes().LoadSceneNow(game::MyScenes::MENU);
        // A few steps let the menu be drawn before a test presses a key.
        Frames(3);
    }
    void TearDown() override {
        StopGame();
        // The taker was built on the fixture's renderer, so it goes before the base class tears
        // down.
        screenshots.reset();
        WindowedGameTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            runtime->Step(kFrame);
            screenshots->AfterFrame();
        }
    }
    // Sends the key through SDL's own event queue, the way a real press arrives. Press and release
    // fall into different steps, so the game sees the key held for one frame.
    void PressF12() {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = SDL_SCANCODE_F12;
        // SDL returns 1 for a queued event, 0 for a filtered one and a negative number for an
        // error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(1);
        // The event is reused, so the release carries the same scancode.
        event.type = SDL_KEYUP;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
    }

    std::unique_ptr<app::ScreenshotTaker> screenshots;
};

TEST_F(ScreenshotTest, F12SavesTheDrawnMenuAsAPngAndSaysWhere) {
    PressF12();
    const std::filesystem::path file = screenshots->lastFile();
    ASSERT_FALSE(file.empty());
    EXPECT_EQ(file.parent_path(), data.path() / "screenshots");
    EXPECT_EQ(file.extension(), ".png");

    auto picture = engine::Texture2D::LoadFromFile(file);
    ASSERT_TRUE(picture.texture) << picture.error;
    EXPECT_EQ(glm::ivec2(picture.texture->width(), picture.texture->height()), window->size());
    // The menu's white title is in the picture, near its top (rows are kept bottom first).
    bool bright = false;
    // With the bottom row first, the upper half starts at half the height: rows 360 to 719 in a
    // picture 720 high. The search stops at the first pixel with a red value above 0.9.
    for (int y = picture.texture->height() / 2; y < picture.texture->height() && !bright; ++y)
        for (int x = 0; x < picture.texture->width() && !bright; ++x)
            bright = picture.texture->GetPixel(x, y).r > 0.9f;
    EXPECT_TRUE(bright) << "no menu title in " << file;

    engine::GameObject* notice = engine::GameObject::Find("ScreenNotice");
    ASSERT_NE(notice, nullptr);
    bool named = false;
    // Looks through the texts in the scene for the full path, so the test doesn't depend on how
    // the notice is built.
    for (auto* text : engine::FindObjectsOfType<engine::Text>())
        named = named || text->text.find(file.string()) != std::string::npos;
    EXPECT_TRUE(named) << "the notice does not say where the picture went";
}

TEST_F(ScreenshotTest, TwoPicturesInOneSecondAreBothKept) {
    PressF12();
    const std::filesystem::path first = screenshots->lastFile();
    PressF12();
    const std::filesystem::path second = screenshots->lastFile();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Each press takes only three steps, so names that differ by the second alone could collide.
    // This also fails if the second press saved nothing, as the last file would still be the
    // first.
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::filesystem::exists(first));
    EXPECT_TRUE(std::filesystem::exists(second));
}

}  // namespace
