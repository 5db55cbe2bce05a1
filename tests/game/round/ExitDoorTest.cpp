/*
 * Checks what the exit door does when tapped and which scene follows a won round. The first suite
 * calls only the static choice of the next scene, with the global round state and a stored
 * preference as its input. The others build a house with a door and a fader, tap the door directly
 * and then step frames to see whether the scene changes. The mode is set before Play, so the scene
 * is built under it.
 */
#include <gtest/gtest.h>

#include "BagLevel.h"
#include "RoundFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/text/Localization.h"
#include "game/core/MyScenes.h"
#include "game/round/ExitDoor.h"
#include "game/round/ScreenFader.h"

namespace {

using game::Enemy;
using game::ExitDoor;
using game::GameState;
using game::Level;
using game::Mode;
using game::MyScenes;

struct OutroCase {
    Mode mode;
    Enemy enemy;
    Level level;
    const char* preference;  ///< stored with `value` first, when given
    int value;
    const char* expected;
};

class NextSceneTest : public RoundFixture, public ::testing::WithParamInterface<OutroCase> {};

// Mode, enemy and level are globals, so each case writes all three and takes nothing over from the
// one before.
TEST_P(NextSceneTest, StoryRoundsGoToTheOutroUnlessSkipped) {
    const OutroCase& round = GetParam();
    GameState::mode = round.mode;
    GameState::enemy = round.enemy;
    GameState::level = round.level;
    // A null name stores nothing; such a case relies on no skip preference being set yet.
    if (round.preference)
        engine::Preferences::SetInt(round.preference, round.value);
    EXPECT_STREQ(ExitDoor::NextSceneAfterWin(), round.expected);
}

constexpr const char* kOutro = MyScenes::OUTRO;
constexpr const char* kAd = MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL;

// The outro needs the standard mode and a matching pair: Krasue in the Mansion, Charlie in the
// Hospital or the Dog in the School. Charlie in the Mansion goes straight to the ad scene. Only
// the value 1 under the level's own key skips the outro; a 2, or the Hospital's key in the
// Mansion, does not.
INSTANTIATE_TEST_SUITE_P(
    Rounds, NextSceneTest,
    ::testing::Values(
        OutroCase{Mode::STANDARD, Enemy::Krasue, Level::Mansion, nullptr, 0, kOutro},
        OutroCase{Mode::STANDARD, Enemy::Krasue, Level::Mansion, "SKIP_OUTRO_MANSION", 1, kAd},
        OutroCase{Mode::STANDARD, Enemy::Krasue, Level::Mansion, "SKIP_OUTRO_MANSION", 2, kOutro},
        OutroCase{Mode::STANDARD, Enemy::Krasue, Level::Mansion, "SKIP_OUTRO_HOSPITAL", 1, kOutro},
        OutroCase{Mode::STANDARD, Enemy::Charlie, Level::Hospital, nullptr, 0, kOutro},
        OutroCase{Mode::STANDARD, Enemy::Charlie, Level::Hospital, "SKIP_OUTRO_HOSPITAL", 1, kAd},
        OutroCase{Mode::STANDARD, Enemy::Dog, Level::School, nullptr, 0, kOutro},
        OutroCase{Mode::STANDARD, Enemy::Dog, Level::School, "SKIP_OUTRO_SCHOOL", 1, kAd},
        OutroCase{Mode::STANDARD, Enemy::Charlie, Level::Mansion, nullptr, 0, kAd},
        OutroCase{Mode::STANDARD, Enemy::Krasue, Level::School, nullptr, 0, kAd},
        OutroCase{Mode::HALLOWEEN, Enemy::Krasue, Level::Mansion, nullptr, 0, kAd},
        OutroCase{Mode::PIXEL, Enemy::Dog, Level::School, nullptr, 0, kAd}));

class ExitDoorTest : public RoundFixture {
protected:
    void Play() {
        // Empty scenes stand in for both places the door can lead to, so that the load succeeds
        // and the test stays there.
        for (const char* after : {MyScenes::OUTRO, MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL})
            runtime.scenes().Register({after, [](engine::Scene&) {}});
        Level([this](engine::Scene&) {
            PlayerCamera();
            house.Build({10, 10, 10});
            fader = &engine::GameObject::Create("ScreenFader").AddComponent<game::ScreenFader>();
            door = &engine::GameObject::Create("ExitDoor").AddComponent<ExitDoor>();
        });
        runtime.StepFrames(1);
    }
    // Calls the door without going through input or aiming. The interaction flag is static, so a
    // door that left it set would block everything else that can be tapped.
    void Tap() {
        door->TryInteract();
        EXPECT_FALSE(game::Interactable::isAnyActive) << "the door keeps the interaction lock";
    }
    std::string ActiveScene() { return runtime.scenes().GetActiveScene()->name(); }

    BagLevel house;
    game::ScreenFader* fader = nullptr;
    ExitDoor* door = nullptr;
};

struct RefusalCase {
    Mode mode;
    bool allBagsTaken;
    const char* term;
};

class DoorRefusalTest : public ExitDoorTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DoorRefusalTest, RefusesWithTheTextOfTheMode) {
    GameState::mode = GetParam().mode;
    Play();
    // Sets the manager's flag directly, which spares the test from collecting bags.
    house.manager->canEscape = GetParam().allBagsTaken;
    Tap();
    ASSERT_EQ(log.feedback.size(), 1u);
    EXPECT_EQ(log.feedback[0], engine::Tr(GetParam().term));
    EXPECT_EQ(log.wins, 0);
    EXPECT_FALSE(GameState::exitedThroughDoor);
    // The fader still runs in the opening direction, so a refusal must not start the fade to
    // black.
    EXPECT_TRUE(fader->fadeIn);
    // 200 frames is well beyond the 130 after which an open door has left the level, so a delayed
    // scene change would show here.
    runtime.StepFrames(200);
    EXPECT_EQ(ActiveScene(), "Mansion");
}

// The endless mode is listed with the flag both off and on, since its door refuses even when all
// bags are taken.
INSTANTIATE_TEST_SUITE_P(Modes, DoorRefusalTest,
                         ::testing::Values(RefusalCase{Mode::STANDARD, false, "QuitCondition"},
                                           RefusalCase{Mode::PIXEL, false, "QuitCondition"},
                                           RefusalCase{Mode::HALLOWEEN, false,
                                                       "QuitConditionHalloween"},
                                           RefusalCase{Mode::ENDLESS, false, "ExitDoorEndless"},
                                           RefusalCase{Mode::ENDLESS, true, "ExitDoorEndless"}));

TEST_F(ExitDoorTest, OpenDoorWinsAndLeavesOnceTheScreenIsBlack) {
    GameState::mode = Mode::PIXEL;
    Play();
    runtime.StepFrames(5 * 60);  // the fade-in is over
    house.manager->canEscape = true;
    // Read right before the tap with no frame between, so the round time must match it exactly
    // once narrowed to float.
    const double leftAt = engine::Time::timeSinceLevelLoad();
    Tap();
    EXPECT_EQ(log.wins, 1);
    EXPECT_TRUE(log.feedback.empty());
    EXPECT_TRUE(GameState::exitedThroughDoor);
    EXPECT_FLOAT_EQ(GameState::roundTime, static_cast<float>(leftAt));
    // Guards against both values being zero: 300 frames at 60 a second are 5 s.
    EXPECT_GT(GameState::roundTime, 4.9f);
    EXPECT_FALSE(fader->fadeIn);

    runtime.StepFrames(60);
    Tap();  // a second tap during the fade changes nothing
    EXPECT_EQ(log.wins, 1);
    EXPECT_EQ(ActiveScene(), "Mansion");
    // One second in, the screen is already darkening but the level must still be loaded.
    EXPECT_GT(fader->fadeMaterial->color().a, 0.4f);

    // 130 frames after the first tap the change must be done. The pixel mode has no outro, so it
    // is the ad scene that opens.
    runtime.StepFrames(70);
    EXPECT_EQ(ActiveScene(), MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL);
}

}  // namespace
