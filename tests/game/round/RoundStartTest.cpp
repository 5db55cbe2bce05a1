/*
 * Checks what the start of a round sets up: stored volume and look sensitivity, cleared per-round
 * state, the play counter, and the ways of pausing the player. Most tests load a level with a
 * settings object and a full player, step one frame and compare the static GameState, the
 * preferences and the audio manager with what they prepared. Preferences and GameState values have
 * to be in place before that load, because the round start reads or resets them. The last test
 * does the same for the menu, which has a game manager and no player.
 */
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Application.h"
#include "game/levels/PlayerRig.h"
#include "game/round/GameManager.h"
#include "game/round/MouseManager.h"
#include "game/round/MyGameSettings.h"
#include "game/round/PauseRelay.h"
#include "game/round/PlayerManager.h"
#include "game/round/PlayerStateManager.h"
#include "game/round/ScreenFader.h"
#include "game/scenes/PlayerControlsBuilder.h"

namespace {

using game::GameState;

// The player as a level holds it: the body with the first-person components and the relay,
// the heart and the camera.
struct Player {
    // These pointers own nothing: the objects belong to the scene. Build fills them anew when the
    // level is loaded again.
    engine::GameObject* root = nullptr;
    engine::GameObject* heart = nullptr;
    engine::FirstPersonEventHandler* handler = nullptr;
    engine::FirstPersonInput* input = nullptr;
    engine::FirstPersonController* controller = nullptr;

    // The rig comes first because the components looked up afterwards sit on its root. The relay
    // is added here, and the pause test depends on it.
    void Build(engine::Scene& scene) {
        root = &game::PlayerRig::Build({0.0f, 0.0f, 0.0f}, 0.0f);
        game::BuildPlayerControls(scene);
        handler = root->GetComponent<engine::FirstPersonEventHandler>();
        input = root->GetComponent<engine::FirstPersonInput>();
        controller = root->GetComponent<engine::FirstPersonController>();
        root->AddComponent<game::PauseRelay>();
        heart = root->FindChild("Heart");
    }
};

class RoundStartTest : public RoundFixture {
protected:
    // The sensitivity is written while the scene is being built, so it stands for the controller's
    // own value before the round's settings touch it.
    void Start(glm::vec2 controllerSensitivity = {1.0f, 2.0f}) {
        Level([this, controllerSensitivity](engine::Scene& scene) {
            engine::GameObject::Create("MyGameSettings").AddComponent<game::MyGameSettings>();
            player.Build(scene);
            player.input->lookSensitivity = controllerSensitivity;
        });
        runtime.StepFrames(1);
    }
    engine::AudioManager& audio() { return engine::AudioManager::Current(); }
    Player player;
};

TEST_F(RoundStartTest, FirstRoundAfterInstallUsesTheDefaults) {
    Start({1.0f, 2.0f});
    EXPECT_FLOAT_EQ(audio().masterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio().playlistMasterVolume(), 1.0f);
    EXPECT_EQ(player.input->lookSensitivity, glm::vec2(1.0f, 2.0f)) << "applied only after 0.5 s";
    // With the frame from Start this makes 31 frames, about 0.52 s, just past the half second
    // after which the sensitivity is applied.
    runtime.StepFrames(30);
    EXPECT_EQ(player.input->lookSensitivity, glm::vec2(5.0f, 5.0f));
    // The player's value is now what a reset of the controller comes back to.
    player.input->lookSensitivity = {9.0f, 9.0f};
    // The reset gives 5 and not the original 1 and 2, so applying the setting must also replace
    // the defaults the input component remembers.
    player.input->RestoreDefaults();
    EXPECT_EQ(player.input->lookSensitivity, glm::vec2(5.0f, 5.0f));
    EXPECT_TRUE(game::MouseManager::HasInstance());
    EXPECT_TRUE(game::ScreenFader::HasInstance());
}

// One stored volume feeds three places: the master volume, the playlist volume and the value kept
// in GameState. One stored sensitivity serves both axes.
TEST_F(RoundStartTest, StoredVolumeAndSensitivityApply) {
    engine::Preferences::SetFloat("musicVolume", 0.25f);
    engine::Preferences::SetFloat("sensitivity", 2.5f);
    Start();
    runtime.StepFrames(31);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio().playlistMasterVolume(), 0.25f);
    EXPECT_EQ(player.input->lookSensitivity, glm::vec2(2.5f, 2.5f));
    EXPECT_FLOAT_EQ(*GameState::soundVolume, 0.25f);
}

// Each field starts with a value other than the one expected at the end, so a check passes only if
// the round start reset it. The menu flag is the reverse case and must survive.
TEST_F(RoundStartTest, ClearsTheStateOfTheLastRound) {
    GameState::chasedThisRound = true;
    GameState::eyeUsedThisRound = true;
    GameState::roundTime = 81.0f;
    GameState::eyesCollected = 4;
    GameState::exitedThroughDoor = true;
    GameState::quitToMenu = true;
    Start();
    EXPECT_FALSE(GameState::chasedThisRound);
    EXPECT_FALSE(GameState::eyeUsedThisRound);
    EXPECT_EQ(GameState::roundTime, 0.0f);
    EXPECT_EQ(GameState::eyesCollected, 0);
    EXPECT_FALSE(GameState::exitedThroughDoor);
    EXPECT_TRUE(GameState::quitToMenu) << "the scene flow owns this one";
}

TEST_F(RoundStartTest, EveryRoundCountsOnceAndIsStored) {
    GameState::playCounter = 4;
    Start();
    EXPECT_EQ(GameState::playCounter, 5);
    EXPECT_EQ(engine::Preferences::GetInt("PLAY_COUNTER"), 5);
    // A second of play on either side of the reload makes sure that the count follows loads and
    // not frames: 4 becomes 5, then 6.
    runtime.StepFrames(60);
    // Play again: the same level once more.
    runtime.scenes().LoadSceneNow("Mansion");
    runtime.StepFrames(60);
    EXPECT_EQ(GameState::playCounter, 6);
    EXPECT_EQ(engine::Preferences::GetInt("PLAY_COUNTER"), 6);
}

TEST_F(RoundStartTest, PauseThroughTheRelayFreezesPostsAndMutes) {
    Start();
    player.handler->SetPause(true);
    EXPECT_TRUE(player.controller->isPaused());
    EXPECT_TRUE(player.handler->pause());
    EXPECT_TRUE(audio().isMuted());
    player.handler->SetPause(false);
    EXPECT_FALSE(player.controller->isPaused());
    EXPECT_FALSE(audio().isMuted());
    // Comparing the whole list shows one message per change, in order, with no repeats.
    EXPECT_EQ(log.pauses, (std::vector<bool>{true, false}));
}

// The counterpart of the relay test: the controller stops in the same way, but the sound goes on
// and listeners of the pause message hear nothing.
TEST_F(RoundStartTest, PlayerStateManagerFreezesWithoutThePauseMessage) {
    Start();
    game::PlayerStateManager::Instance().PauseStart();
    EXPECT_TRUE(player.controller->isPaused());
    EXPECT_FALSE(audio().isMuted());
    game::PlayerStateManager::Instance().PauseStop();
    EXPECT_FALSE(player.controller->isPaused());
    EXPECT_TRUE(log.pauses.empty());
}

TEST_F(RoundStartTest, PlayerReferencesAreFoundAgainWhenTheirObjectIsGone) {
    Start();
    game::PlayerManager& players = game::PlayerManager::Instance();
    // These lookups run before the heart is destroyed, so the manager has already handed out the
    // old one when it is asked again.
    EXPECT_EQ(players.Player(), player.root);
    EXPECT_EQ(players.Heart(), player.heart);
    EXPECT_EQ(players.PlayerCamera()->tag(), "MainCamera");
    EXPECT_EQ(players.PlayerHandler(), player.handler);

    // From here on player.heart points to a destroyed object and must not be used. The frame lets
    // the removal finish before a new heart is made.
    engine::GameObject::Destroy(player.heart);
    runtime.StepFrames(1);
    engine::GameObject& newHeart = engine::GameObject::Create("Heart", player.root);
    newHeart.SetTag("Heart");
    EXPECT_EQ(players.Heart(), &newHeart);
}

TEST_F(RoundStartTest, MenuStartsAtSixtyFramesWithThePlayersVolume) {
    engine::Preferences::SetFloat("musicVolume", 0.5f);
    Level(
        [](engine::Scene&) {
            engine::GameObject::Create("GameManager").AddComponent<game::GameManager>();
        },
        "Menu");
    runtime.StepFrames(1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(audio().masterVolume(), 0.5f);
    EXPECT_FLOAT_EQ(audio().playlistMasterVolume(), 0.5f);
}

}  // namespace
