// The Mansion's lights and glow as they are drawn in a real window: the blackout's stutter while
// the monster shares the player's floor, a candle blown out with E, the outline of tappable things
// near the player on the easy difficulties.
#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "WindowedGameTest.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/GameState.h"
#include "game/enemies/KrasueManager.h"
#include "game/house/Candle.h"
#include "game/house/FloorManager.h"
#include "game/round/MoneyBag.h"
#include "game/round/PlayerManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  ///< each step's time [s], whatever the machine's speed

class WindowLightsTest : public apptest::WindowedGameTest {
protected:
    WindowLightsTest() : WindowedGameTest("nokthar-window-lights") {}
    void Open(game::Difficulty difficulty, game::Enemy enemy) {
        OpenWindowedGame();
        if (HasFatalFailure())
            return;
        engine::Input::SetMouseAsTouch(false);  // what a window starts with
        game::GameState::level = game::Level::Mansion;
        game::GameState::difficulty = difficulty;
        game::GameState::enemy = enemy;
        game::StartRoundNow();
        Frames(150);  // past the fade-in
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Step(kFrame);
    }
    void PressKey(SDL_Scancode code) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.scancode = code;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(1);
        event.type = SDL_KEYUP;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        Frames(2);
    }
    // Draws one frame and keeps it.
    void Capture() {
        capture = true;
        Frames(1);
    }
    // Mean brightness of the kept frame, 0 to 255.
    double Brightness() const {
        double sum = 0.0;
        for (std::size_t i = 0; i < captured.size(); i += 4)
            sum += (captured[i] + captured[i + 1] + captured[i + 2]) / 3.0;
        return sum / static_cast<double>(captured.size() / 4);
    }
    // Brightness of the kept frame in a square round a screen point (bottom-left origin, as the
    // camera gives it and the frame is kept).
    double BrightnessAround(glm::vec2 point, int half) const {
        double sum = 0.0;
        int count = 0;
        for (int y = static_cast<int>(point.y) - half; y <= static_cast<int>(point.y) + half; ++y)
            for (int x = static_cast<int>(point.x) - half; x <= static_cast<int>(point.x) + half;
                 ++x) {
                if (x < 0 || y < 0 || x >= capturedSize.x || y >= capturedSize.y)
                    continue;
                const std::size_t i = (static_cast<std::size_t>(y) * capturedSize.x + x) * 4;
                sum += (captured[i] + captured[i + 1] + captured[i + 2]) / 3.0;
                ++count;
            }
        return count ? sum / count : 0.0;
    }
    // Pixels of the kept frame close to a colour.
    int PixelsLike(glm::vec3 colour) const {
        const glm::ivec3 want = glm::ivec3(colour * 255.0f);
        int count = 0;
        for (std::size_t i = 0; i < captured.size(); i += 4) {
            const glm::ivec3 d =
                glm::abs(glm::ivec3(captured[i], captured[i + 1], captured[i + 2]) - want);
            count += d.r < 40 && d.g < 40 && d.b < 40 ? 1 : 0;
        }
        return count;
    }
    const engine::Transform& Eyes() const {
        return game::PlayerManager::Instance().PlayerCamera()->transform();
    }
};

// Normal: the Krasue starts on the player's floor; held still there, the drawn frames go dark
// and light again many times a second. Sent to the attic, the lights stay on.
TEST_F(WindowLightsTest, TheLightsStutterWhileTheMonsterSharesTheFloorAndComeBackWhenItLeaves) {
    Open(game::Difficulty::Normal, game::Enemy::Krasue);
    auto* krasue = engine::FindObjectOfType<game::KrasueManager>();
    ASSERT_NE(krasue, nullptr);
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    const glm::vec3 player = game::PlayerManager::Instance().Player()->transform().position();
    krasue->agent->Warp(player + glm::vec3(0.0f, 0.0f, -12.0f));  // the hall, out of reach
    Frames(200);  // the floor manager's news comes up to 2.5 s late
    ASSERT_TRUE(game::FloorManager::Instance().IsEnemyOnTheFloor());
    std::vector<double> shared;
    for (int frame = 0; frame < 60; ++frame) {
        Capture();
        shared.push_back(Brightness());
    }
    const auto [darkest, brightest] = std::minmax_element(shared.begin(), shared.end());
    EXPECT_GT(*brightest, *darkest * 2.0) << "lit and dark frames alternate";

    krasue->agent->Warp(player + glm::vec3(0.0f, 6.8f, 0.0f));
    Frames(200);
    ASSERT_FALSE(game::FloorManager::Instance().IsEnemyOnTheFloor());
    for (int frame = 0; frame < 60; ++frame) {
        Capture();
        EXPECT_GT(Brightness(), *brightest * 0.8) << "frame " << frame << " went dark";
    }
}

// A candle set where the crosshair points goes out with E and burns again a few seconds later.
TEST_F(WindowLightsTest, ACandleBlownOutWithEGoesDarkAndLightsAgain) {
    Open(game::Difficulty::Normal, game::Enemy::Sandbox);
    std::vector<game::Candle*> candles = engine::FindObjectsOfType<game::Candle>();
    ASSERT_FALSE(candles.empty());
    game::Candle& candle = *candles.front();
    constexpr float kFlameHeight = 0.29f;      ///< above the candle's foot [m]
    constexpr float kColliderMiddle = 0.175f;  ///< the tap box's middle above its foot [m]
    const glm::vec3 aim = Eyes().position() + Eyes().forward() * 1.0f;
    candle.transform().SetPosition(aim - glm::vec3(0.0f, kColliderMiddle, 0.0f));
    Frames(2);
    const glm::vec3 flame = candle.transform().position() + glm::vec3(0.0f, kFlameHeight, 0.0f);
    const glm::vec2 onScreen = glm::vec2(engine::Camera::main()->WorldToScreenPoint(flame));
    Capture();
    const double burning = BrightnessAround(onScreen, 6);

    PressKey(SDL_SCANCODE_E);
    EXPECT_TRUE(candle.isBlown);
    EXPECT_FALSE(candle.fire->activeSelf());
    Capture();
    const double blown = BrightnessAround(onScreen, 6);
    EXPECT_LT(blown, burning * 0.7) << "the flame is gone from the picture";

    Frames(static_cast<int>((game::Candle::kBreathLength + game::Candle::kDarkTime + 0.2f) * 60));
    EXPECT_TRUE(candle.fire->activeSelf());
    Capture();
    EXPECT_GT(BrightnessAround(onScreen, 6), blown * 1.3) << "burning again";
}

// On Casual a bag two metres ahead wears its outline; on Normal it never does.
class WindowGlowTest : public WindowLightsTest,
                       public ::testing::WithParamInterface<game::Difficulty> {};

TEST_P(WindowGlowTest, ABagNearThePlayerGlowsOnlyOnTheEasyDifficulties) {
    Open(GetParam(), game::Enemy::Sandbox);
    game::MoneyBag* bag = nullptr;
    for (game::MoneyBag* candidate : engine::FindObjectsOfType<game::MoneyBag>())
        bag = candidate;
    ASSERT_NE(bag, nullptr);
    bag->transform().SetPosition(Eyes().position() + Eyes().forward() * 2.0f -
                                 glm::vec3(0.0f, 0.3f, 0.0f));
    Frames(3);
    Capture();
    const int outline = PixelsLike({1.0f, 0.85f, 0.45f});
    if (GetParam() == game::Difficulty::Casual)
        EXPECT_GT(outline, 40);
    else
        EXPECT_LT(outline, 5);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, WindowGlowTest,
                         ::testing::Values(game::Difficulty::Casual, game::Difficulty::Normal),
                         [](const auto& info) { return std::string(game::ToString(info.param)); });

}  // namespace
