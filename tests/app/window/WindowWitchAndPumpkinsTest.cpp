// The witch's timing test and the Halloween pumpkins as a real window draws them. With
// NOKTHAR_SHOTS_DIR set the frames are also written there as PNG files.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <glm/gtc/quaternion.hpp>

#include <cstdlib>
#include <string>

#include "WindowedGameTest.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/gl/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/enemies/CustomKrasue.h"
#include "game/enemies/CustomKrasueSettings.h"
#include "game/enemies/KrasueManager.h"
#include "game/enemies/RunningPumpkinFSM.h"
#include "game/enemies/TimingMinigame.h"
#include "game/enemies/WitchTotem.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  ///< each step's time [s], whatever the machine's speed

class WindowWitchAndPumpkinsTest : public apptest::WindowedGameTest {
protected:
    WindowWitchAndPumpkinsTest() : WindowedGameTest("nokthar-window-witch") {}

    void Open(game::Enemy enemy, game::Mode mode) {
        OpenWindowedGame();
        if (HasFatalFailure())
            return;
        engine::Input::SetMouseAsTouch(false);
        game::GameState::level = game::Level::Mansion;
        game::GameState::difficulty = game::Difficulty::Normal;
        game::GameState::enemy = enemy;
        game::GameState::mode = mode;
        game::StartRoundNow();
        Frames(150);  // past the fade-in
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime->Step(kFrame);
    }
    void Capture() {
        capture = true;
        Frames(1);
    }
    // Keeps the last captured frame for a person to look at, when asked to.
    void Keep(const std::string& name) const {
        const char* folder = std::getenv("NOKTHAR_SHOTS_DIR");
        if (!folder || captured.empty())
            return;
        std::vector<std::uint8_t> topFirst(captured.size());
        const std::size_t row = static_cast<std::size_t>(capturedSize.x) * 4;
        for (int y = 0; y < capturedSize.y; ++y)
            std::copy_n(
                captured.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                topFirst.begin() + static_cast<std::ptrdiff_t>((capturedSize.y - 1 - y) * row));
        const auto saved = engine::gl::SaveScreenshot(folder, capturedSize, topFirst);
        ASSERT_TRUE(saved.error.empty()) << saved.error;
        std::filesystem::rename(saved.file, std::filesystem::path(folder) / (name + ".png"));
    }
    int PixelsLike(glm::vec3 colour, int tolerance = 40) const {
        const glm::ivec3 want = glm::ivec3(colour * 255.0f);
        int count = 0;
        for (std::size_t i = 0; i < captured.size(); i += 4) {
            const glm::ivec3 d =
                glm::abs(glm::ivec3(captured[i], captured[i + 1], captured[i + 2]) - want);
            count += d.r < tolerance && d.g < tolerance && d.b < tolerance ? 1 : 0;
        }
        return count;
    }
    const engine::Transform& Eyes() const {
        return game::PlayerManager::Instance().PlayerCamera()->transform();
    }
    glm::vec3 AheadOnTheFloor(float metres) const {
        glm::vec3 ahead = Eyes().position() + Eyes().forward() * metres;
        ahead.y = game::PlayerManager::Instance().Player()->transform().position().y;
        return ahead;
    }
};

// A lit totem ahead glows with its specks; walked into, its dial covers the view with the
// green success arc on it.
TEST_F(WindowWitchAndPumpkinsTest, ATotemGlowsAndWalkingIntoItOpensTheDial) {
    Open(game::Enemy::Witch, game::Mode::STANDARD);
    game::WitchTotem* lit = nullptr;
    for (game::WitchTotem* totem : engine::FindObjectsOfType<game::WitchTotem>())
        if (totem->IsArmed())
            lit = totem;
    ASSERT_NE(lit, nullptr);
    lit->transform().SetPosition(AheadOnTheFloor(2.8f));
    Frames(60);
    Capture();
    Keep("totem");
    const int greenBefore = PixelsLike({0.35f, 0.95f, 0.45f});
    // Its faint green glow over the dark hall.
    EXPECT_GT(PixelsLike({0.12f, 0.37f, 0.15f}, 30), 2000) << "the totem's glow is drawn";

    lit->transform().SetPosition(game::PlayerManager::Instance().Player()->transform().position());
    Frames(30);
    ASSERT_TRUE(game::TimingMinigame::Instance().IsOpen());
    Capture();
    Keep("totem-minigame");
    EXPECT_GT(PixelsLike({0.35f, 0.95f, 0.45f}, 30), greenBefore + 2000)
        << "the success arc is on screen";
}

// A pumpkin set off two metres ahead is drawn running away.
TEST_F(WindowWitchAndPumpkinsTest, APumpkinRunsAwayInSight) {
    Open(game::Enemy::Sandbox, game::Mode::HALLOWEEN);
    game::RunningPumpkinFSM* pumpkin = nullptr;
    const int floor = game::FloorManager::Instance().GetPlayerFloor();
    for (game::RunningPumpkinFSM* candidate : engine::FindObjectsOfType<game::RunningPumpkinFSM>())
        if (game::FloorManager::Instance().GetFloor(candidate->transform().position()) == floor)
            pumpkin = candidate;
    ASSERT_NE(pumpkin, nullptr);
    pumpkin->agent->Warp(AheadOnTheFloor(1.8f));
    pumpkin->FindNewTarget();  // the warp dropped its path
    Frames(20);
    ASSERT_EQ(pumpkin->CurrentState(), game::RunningPumpkinFSM::State::Running);
    Capture();
    Keep("pumpkin");
    EXPECT_GT(PixelsLike({0.62f, 0.32f, 0.05f}, 50), 2000)
        << "the orange pumpkin is in the picture";
}

// The Custom monster before the player wears the chosen picture: red on its left half, blue on
// its right.
TEST_F(WindowWitchAndPumpkinsTest, TheCustomMonsterWearsThePicture) {
    const std::filesystem::path picture = data.path() / "face.png";
    {
        constexpr int kSide = 64;
        std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
        for (int i = 0; i < kSide * kSide; ++i) {
            const bool left = i % kSide < kSide / 2;
            rgba[static_cast<std::size_t>(i) * 4] = left ? 230 : 20;
            rgba[static_cast<std::size_t>(i) * 4 + 1] = 20;
            rgba[static_cast<std::size_t>(i) * 4 + 2] = left ? 20 : 230;
        }
        ASSERT_NE(stbi_write_png(picture.c_str(), kSide, kSide, 4, rgba.data(), kSide * 4), 0);
    }
    game::CustomKrasueSettings::Path = picture.string();
    Open(game::Enemy::Custom, game::Mode::STANDARD);
    auto* krasue = engine::FindObjectOfType<game::KrasueManager>();
    ASSERT_NE(krasue, nullptr);
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    krasue->agent->updateRotation = false;
    // Its face (1.6 m up) at the player's eye height, a metre ahead, turned to the player.
    glm::vec3 spot = Eyes().position() + Eyes().forward() * 1.0f;
    spot.y =
        game::PlayerManager::Instance().Player()->transform().position().y +
        (Eyes().position().y - game::PlayerManager::Instance().Player()->transform().position().y) -
        1.6f;
    krasue->agent->Warp(spot);
    const glm::vec3 toPlayer = Eyes().position() - spot;
    krasue->transform().SetRotation(
        glm::quatLookAt(glm::normalize(-glm::vec3(toPlayer.x, 0, toPlayer.z)), glm::vec3(0, 1, 0)));
    Frames(10);
    Capture();
    Keep("custom-face");
    EXPECT_GT(PixelsLike({0.9f, 0.08f, 0.08f}, 60), 500) << "the picture's red half";
    EXPECT_GT(PixelsLike({0.08f, 0.08f, 0.9f}, 60), 500) << "the picture's blue half";
    game::CustomKrasueSettings::Reset();
}

// The menu's window for the player's own monster, a picture on its face preview.
TEST_F(WindowWitchAndPumpkinsTest, TheCustomMonsterWindowShowsThePictureOnItsPreview) {
    OpenWindowedGame();
    ASSERT_FALSE(HasFatalFailure());
    const std::filesystem::path picture = data.path() / "face.png";
    {
        constexpr int kSide = 64;
        std::vector<std::uint8_t> rgba(kSide * kSide * 4, 255);
        for (int i = 0; i < kSide * kSide; ++i)
            rgba[static_cast<std::size_t>(i) * 4 + 1] = i % kSide < kSide / 2 ? 40 : 200;
        ASSERT_NE(stbi_write_png(picture.c_str(), kSide, kSide, 4, rgba.data(), kSide * 4), 0);
    }
    runtime->scenes().LoadSceneNow(game::MyScenes::MENU);
    Frames(5);
    // A first launch asks about signing in over every window: put it away.
    for (engine::Canvas* canvas : engine::FindObjectsOfType<engine::Canvas>())
        if (canvas->gameObject().name() == "SignInPrompt" || canvas->sortOrder > 100)
            canvas->gameObject().SetActive(false);
    auto& window = game::CustomKrasue::Instance();
    window.ShowCustomKrasue();
    ASSERT_TRUE(window.UsePicture(picture));
    Frames(5);
    Capture();
    Keep("custom-window");
    EXPECT_GT(PixelsLike({1.0f, 0.16f, 1.0f}, 40), 5000) << "the picture's magenta half";
}

}  // namespace
