// A round in a real window, played the way a person plays it: SDL events through SDL's own
// queue, the window's event pump, the input map, the round's components, the renderer.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WindowedGameTest.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/death/PauseManager.h"
#include "game/house/Crosshair.h"
#include "game/house/InteractionManager.h"
#include "game/round/MoneyBag.h"
#include "game/round/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

// Plays a round by pushing SDL events and judges the outcome both from game state and from the
// pixels of a drawn frame. SetUp opens the window and starts a round; the input helpers then queue
// an event and step the runtime, so its effect is in place when the test looks. The pixel helpers
// read the frame kept by the fixture, which is filled by a step taken with `capture` set, so
// Capture has to run before PixelAt. Game time moves by counted steps rather than by the clock.
constexpr float kFrame = 1.0f / 60.0f;  ///< each step's time [s], whatever the machine's speed

class WindowPlayTest : public apptest::WindowedGameTest {
protected:
    WindowPlayTest() : WindowedGameTest("nokthar-window") {}
    void SetUp() override {
        OpenWindowedGame();
        // A fatal assertion inside OpenWindowedGame returns only from that function, so SetUp has
        // to stop here itself before it touches the runtime.
        if (HasFatalFailure())
            return;
        engine::Input::SetMouseAsTouch(false);  // what a window starts with

        game::GameState::enemy = game::Enemy::Sandbox;  // the round is about the controls
        game::StartRoundNow();
        Frames(150);  // past the fade-in
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Step(kFrame);
    }
    // SDL copies the event into its queue, so callers may change and push the same local again.
    // The call returns 1 when queued, 0 when an event filter drops it and a negative value on
    // error.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Presses and releases a key with a step in between, so that the game sees it held for a frame
    // rather than both changes at once. Only the scancode is filled in; the key symbol stays zero.
    void PressKey(SDL_Scancode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        Push(event);
        Frames(1);
        event.type = SDL_KEYUP;
        Push(event);
        Frames(2);
    }
    void Click() {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = SDL_PRESSED;
        event.button.which = 0;
        Push(event);
        Frames(1);
        event.type = SDL_MOUSEBUTTONUP;
        event.button.state = SDL_RELEASED;
        Push(event);
        Frames(2);
    }
    // Sends relative motion with a fixed absolute position, since a held mouse turns the view by
    // xrel and yrel. SDL's y grows downwards, so a negative dy looks up.
    void MoveMouse(int dx, int dy) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.which = 0;
        event.motion.x = 640;
        event.motion.y = 360;
        event.motion.xrel = dx;
        event.motion.yrel = dy;
        Push(event);
        Frames(1);
    }
    // A bag of the round, put where the crosshair points, a little over an arm's length away.
    game::MoneyBag& BagUnderTheCrosshair() {
        std::vector<game::MoneyBag*> bags = engine::FindObjectsOfType<game::MoneyBag>();
        game::MoneyBag* bag = nullptr;
        // The last active bag wins. A bag already taken is inactive, so a second call in the same
        // round yields a different one.
        for (game::MoneyBag* candidate : bags)
            if (candidate->gameObject().activeInHierarchy())
                bag = candidate;
        EXPECT_NE(bag, nullptr);
        const engine::Transform& eyes = game::PlayerManager::Instance().PlayerCamera()->transform();
        bag->transform().SetPosition(eyes.position() + eyes.forward() * 1.2f);
        // Gives the aim time to find the bag in its new place before the caller reads aimed().
        Frames(2);
        return *bag;
    }
    // The last frame as drawn, bottom row first.
    glm::ivec3 PixelAt(int x, int y) const {
        // Four bytes a pixel, row after row: in a frame 1280 wide, pixel (2, 2) starts at (2 *
        // 1280 + 2) * 4 = 10248. The cast comes first so that the product is worked out as size_t.
        const std::size_t i = (static_cast<std::size_t>(y) * capturedSize.x + x) * 4;
        return {captured[i], captured[i + 1], captured[i + 2]};
    }
    void Capture() {
        capture = true;
        Frames(1);
    }
    // With NOKTHAR_SHOTS_DIR set, the frame as a PNG there: what the views look like to a person.
    void SaveShot(const std::string& name) {
        const char* folder = std::getenv("NOKTHAR_SHOTS_DIR");
        // Returns before capturing when no folder is set, so a run with shots takes one more step
        // per call than a run without them.
        if (!folder)
            return;
        Capture();
        const int stride = capturedSize.x * 4;
        std::vector<std::uint8_t> topDown(captured.size());
        // PNG rows run from the top, so the bottom row, y = 0, is copied to row capturedSize.y -
        // 1.
        for (int y = 0; y < capturedSize.y; ++y)
            std::copy_n(captured.data() + static_cast<std::size_t>(y) * stride, stride,
                        topDown.data() + static_cast<std::size_t>(capturedSize.y - 1 - y) * stride);
        const std::string path = std::string(folder) + "/" + name + ".png";
        EXPECT_NE(
            stbi_write_png(path.c_str(), capturedSize.x, capturedSize.y, 4, topDown.data(), stride),
            0)
            << path;
    }
    // The columns, left and right, where anything but the corner's colour is drawn.
    std::pair<int, int> DrawnColumns() {
        Capture();
        const glm::ivec3 background = PixelAt(2, 2);
        // Starts as an empty span: if nothing is drawn, left stays at the width and right at -1,
        // and the caller's check that left < right fails.
        int left = capturedSize.x;
        int right = -1;
        for (int y = 0; y < capturedSize.y; ++y)
            for (int x = 0; x < capturedSize.x; ++x) {
                const glm::ivec3 d = glm::abs(PixelAt(x, y) - background);
                // Sums the three channels, so a difference of 10 in each still counts as
                // background and 11, 10, 10 does not.
                if (d.r + d.g + d.b > 30) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return {left, right};
    }
    // Pixels of the selection's frame colour in a band round a control.
    int FramePixelsRound(const engine::Selectable& control) {
        Capture();
        const engine::UiRect rect =
            control.gameObject().GetComponent<engine::RectTransform>()->screenRect();
        const glm::ivec3 frame = glm::ivec3(glm::vec3(control.selectedOutlineColor) * 255.0f);
        int count = 0;
        // Looks at the control itself and six pixels beyond it. Its screen y is used as a row of
        // the frame without a flip, because both count from the bottom.
        for (int y = static_cast<int>(rect.min.y) - 6; y < static_cast<int>(rect.max.y) + 6; ++y)
            for (int x = static_cast<int>(rect.min.x) - 6; x < static_cast<int>(rect.max.x) + 6;
                 ++x) {
                if (x < 0 || y < 0 || x >= capturedSize.x || y >= capturedSize.y)
                    continue;
                const glm::ivec3 d = glm::abs(PixelAt(x, y) - frame);
                if (d.r < 24 && d.g < 24 && d.b < 24)
                    ++count;
            }
        return count;
    }
};

TEST_F(WindowPlayTest, TheMouseIsHeldForLookAndItsMotionTurnsTheView) {
    SaveShot("start-view");
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE) << "the round holds the mouse";
    auto* body = engine::FindObjectOfType<engine::FirstPersonController>();
    auto* head = engine::FindObjectOfType<engine::FirstPersonCamera>();
    ASSERT_NE(body, nullptr);
    const float yaw = body->yaw();
    const float pitch = head->pitch();
    MoveMouse(40, 0);
    EXPECT_GT(body->yaw(), yaw + 1.0f) << "to the right";
    MoveMouse(0, -30);
    EXPECT_GT(head->pitch(), pitch + 1.0f) << "up";
    auto* crosshair = engine::FindObjectOfType<game::Crosshair>();
    EXPECT_TRUE(crosshair && crosshair->IsShown());
}

TEST_F(WindowPlayTest, ETakesTheBagUnderTheCrosshairAndSoDoesALeftClick) {
    auto* crosshair = engine::FindObjectOfType<game::Crosshair>();
    ASSERT_NE(crosshair, nullptr);
    game::MoneyBag& first = BagUnderTheCrosshair();
    // Checked first, and fatally, so a wrong aim is not mistaken for a key that does nothing.
    ASSERT_EQ(game::InteractionManager::Instance().aimed(), &first);
    EXPECT_EQ(crosshair->shownHint(), "E  Take");
    SaveShot("take-hint");
    PressKey(SDL_SCANCODE_E);
    EXPECT_EQ(game::GameState::bagsCollected, 1);
    EXPECT_FALSE(first.gameObject().activeSelf());

    Frames(30);
    game::MoneyBag& second = BagUnderTheCrosshair();
    ASSERT_EQ(game::InteractionManager::Instance().aimed(), &second);
    Click();
    EXPECT_EQ(game::GameState::bagsCollected, 2);
    EXPECT_FALSE(second.gameObject().activeSelf());
}

TEST_F(WindowPlayTest, EscapeFreesTheCursorAndArrowKeysMoveAVisibleSelection) {
    ASSERT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE);
    PressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE) << "the menu needs the pointer";
    EXPECT_TRUE(game::PauseManager::Instance().IsPauseMenuOpen());

    auto* resume = engine::GameObject::Find("ResumeButton")->GetComponent<engine::Selectable>();
    auto* options = engine::GameObject::Find("OptionsButton")->GetComponent<engine::Selectable>();
    EXPECT_GT(FramePixelsRound(*resume), 200) << "the first button is framed";
    EXPECT_EQ(FramePixelsRound(*options), 0);
    PressKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(engine::EventSystem::Current().selected(), options);
    EXPECT_EQ(FramePixelsRound(*resume), 0);
    EXPECT_GT(FramePixelsRound(*options), 200) << "the frame moved with the selection";
    SaveShot("pause-selection");

    // Moves the selection back to Resume, since Return acts on the selected button.
    PressKey(SDL_SCANCODE_UP);
    PressKey(SDL_SCANCODE_RETURN);  // Resume
    EXPECT_FALSE(game::PauseManager::Instance().IsPauseMenuOpen());
    Frames(1);
    EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_TRUE) << "playing again holds the mouse again";
}

TEST_F(WindowPlayTest, TheLongestObjectiveAndTheResultScreensShowWholeAndCentred) {
    game::Messenger::post(game::Messages::OBJECTIVE, engine::Tr("FindTheExitAndEscape"));
    Frames(1);
    SaveShot("escape-objective");

    game::GameState::bagsCollected = 6;
    game::GameState::roundTime = 312.5f;
    struct Case {
        const char* scene;
        const char* shot;
    };
    for (const Case& c :
         {Case{game::MyScenes::WIN, "win"}, Case{game::MyScenes::GAME_OVER, "game-over"}}) {
        SCOPED_TRACE(c.scene);
        runtime->scenes().LoadSceneNow(c.scene);
        Frames(200);  // the coins have counted up
        EXPECT_EQ(SDL_GetRelativeMouseMode(), SDL_FALSE) << "the screen's buttons need the pointer";
        const auto [left, right] = DrawnColumns();
        ASSERT_LT(left, right);
        // The middle of the drawn span may be off by 3% of the width: 38.4 pixels at 1280, so
        // columns 200 to 1080, with their middle at 640, pass.
        EXPECT_NEAR((left + right) * 0.5f, capturedSize.x * 0.5f, capturedSize.x * 0.03f)
            << "drawn from column " << left << " to " << right;
        SaveShot(c.shot);
    }
}

}  // namespace
