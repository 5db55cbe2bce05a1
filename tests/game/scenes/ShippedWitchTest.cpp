// The witch's totems and their timing test in the shipped Mansion, opened the way
// `nokthar --level Mansion --enemy Witch` opens it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/character/FirstPersonController.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/KrasueManager.h"
#include "game/enemies/TimingMinigame.h"
#include "game/enemies/WitchTotem.h"
#include "game/enemies/WitchTotemManager.h"
#include "game/house/FloorManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/ShippedRound.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Messages;
using game::TimingMinigame;
using game::WitchTotem;
using game::WitchTotemManager;

// Fixture for the witch's totems. A test calls Open first, then moves the player by setting
// positions and lets fixed steps carry the contact, the timing test and its outcome. What the game
// posts meanwhile collects in curses, countdowns and limitedVision, which the tests read
// afterwards.
class ShippedWitch : public testsupport::ShippedRound {
protected:
    ShippedWitch() : ShippedRound("witch") {}

    // Has to come first in every test: player, minigame and manager are null until it has run. The
    // recorder is hooked up after the round has started but before the first fixed step, so
    // messages posted from that step on are kept. It leaves start alone; a test that means to call
    // WalkAway sets that itself.
    void Open(Enemy enemy, Difficulty difficulty = Difficulty::Normal) {
        StartRound(Level::Mansion, enemy, difficulty);
        recorder.On<int, float>(Messages::WITCH_TRAP_ACTIVATED, [this](int type, float factor) {
            curses.emplace_back(type, factor);
        });
        recorder.Keep(Messages::COUNTDOWN, countdowns);
        recorder.Keep(Messages::LIMITED_VISION_EFFECT, limitedVision);
        runtime.StepFixed();
        player = engine::GameObject::FindWithTag("Player");
        minigame = &TimingMinigame::Instance();
        manager = &WitchTotemManager::Instance();
    }

    // Goes by activeInHierarchy, so a totem under a switched-off parent counts as dark as well.
    // The list is a snapshot: it does not follow totems that go out or come on later.
    std::vector<WitchTotem*> LitTotems() const {
        std::vector<WitchTotem*> lit;
        for (WitchTotem* totem : engine::FindObjectsOfType<WitchTotem>())
            if (totem->gameObject().activeInHierarchy())
                lit.push_back(totem);
        return lit;
    }
    // A lit totem on the player's floor, so that the floor rules stay the same while the
    // player stands in it.
    WitchTotem* LitTotemOnFloor(int floor) const {
        for (WitchTotem* totem : LitTotems())
            if (game::FloorManager::Instance().GetFloor(totem->transform().position()) == floor)
                return totem;
        // Null when the floor has no lit totem, so callers assert on the result before they use
        // it.
        return nullptr;
    }
    // The player is set down on the totem, not steered there, so this works even while a running
    // test holds the controls. Two fixed steps pass before the caller looks at the outcome.
    void WalkInto(const WitchTotem& totem) {
        player->transform().SetPosition(totem.transform().position());
        runtime.StepFixed();
        runtime.StepFixed();
    }
    // Goes back to start, which is the world's origin unless the test has stored the player's
    // first position there.
    void WalkAway() {
        player->transform().SetPosition(start);
        runtime.StepFixed();
    }
    bool Frozen() const {
        return player->GetComponent<engine::FirstPersonController>()->IsStateOn("Freeze");
    }
    // Presses E once the pointer is inside (or outside) the success arc.
    void PressWhenThePointerIs(bool inside) {
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(StepUntil(
            [&] {
                const float at = minigame->pointerRotation;
                // Keeps one degree clear of both edges, so that the pointer's travel during the
                // key step does not carry a wanted hit out of the arc at once. For an arc from 100
                // to 157.6 degrees, the pointer counts as inside between 101 and 156.6.
                const bool in = minigame->successZone.start + 1.0f < at &&
                                at < minigame->successZone.end - 1.0f;
                // Without the check on alreadyActive, a press meant to miss could be sent before
                // any test is open.
                return minigame->alreadyActive && in == inside;
            },
            3.0f));
        // Press and release each get their own fixed step, so the game sees the key go down once
        // and it is not still held in later steps.
        engine::Input::QueueKey(engine::Key::E, true);
        runtime.StepFixed();
        engine::Input::QueueKey(engine::Key::E, false);
        runtime.StepFixed();
    }

    testsupport::MessageRecorder recorder;
    // The kind and factor of each curse in the order they were posted; it stays empty as long as
    // no totem has cursed the player.
    std::vector<std::pair<int, float>> curses;
    std::vector<int> countdowns;
    std::vector<bool> limitedVision;
    // These three point at objects of the running round and own nothing.
    engine::GameObject* player = nullptr;
    TimingMinigame* minigame = nullptr;
    WitchTotemManager* manager = nullptr;
    glm::vec3 start{0.0f};
};

struct QuotaCase {
    Difficulty difficulty;
    std::array<int, 3> lit;  ///< on floors 0, 1, 2
};

// Joins the fixture to a parameter, so that TEST_P can use Open and LitTotems once per difficulty.
class TotemQuota : public ShippedWitch, public ::testing::WithParamInterface<QuotaCase> {};

// Counts the lit totems by where they stand and holds both that count and the manager's own tally
// against the table. On Normal that is 6 + 2 + 6, 14 totems in all.
TEST_P(TotemQuota, EachFloorLightsItsDifficultysShareOfTotems) {
    Open(Enemy::Witch, GetParam().difficulty);
    std::array<int, 3> lit{};
    for (WitchTotem* totem : LitTotems()) {
        // The floor number serves directly as an index, so it has to be 0, 1 or 2.
        ++lit[static_cast<std::size_t>(
            game::FloorManager::Instance().GetFloor(totem->transform().position()))];
        EXPECT_TRUE(totem->IsArmed());
    }
    EXPECT_EQ(lit, GetParam().lit);
    EXPECT_EQ(manager->activeTotemsPerFloor, GetParam().lit);
}

INSTANTIATE_TEST_SUITE_P(Mansion, TotemQuota,
                         ::testing::Values(QuotaCase{Difficulty::Casual, {4, 1, 4}},
                                           QuotaCase{Difficulty::Normal, {6, 2, 6}},
                                           QuotaCase{Difficulty::Nightmare, {8, 3, 10}}),
                         [](const auto& info) {
                             // The difficulty's name becomes the end of the test's name, so it
                             // must be unique and made of letters, digits or underscores.
                             return std::string(game::ToString(info.param.difficulty));
                         });

// Opens the same Mansion with another enemy, so the choice of enemy is the only thing that can
// keep the totems dark.
TEST_F(ShippedWitch, OutsideWitchRoundsEveryTotemStaysDark) {
    Open(Enemy::Krasue);
    EXPECT_TRUE(LitTotems().empty());
    EXPECT_FALSE(minigame->alreadyActive);
}

TEST_F(ShippedWitch, ALitTotemGlowsWithRisingSpecks) {
    Open(Enemy::Witch);
    // front() needs a list that is not empty; Normal difficulty lights 14 totems, as the quota
    // test checks.
    WitchTotem* totem = LitTotems().front();
    ASSERT_TRUE(totem->ps);
    StepSeconds(1.0f);
    EXPECT_GT(totem->ps->particleCount(), 2);
    EXPECT_FLOAT_EQ(totem->ps->startColor().a, 0.53f);
}

TEST_F(ShippedWitch, PassingTheTestPutsTheTotemOutWithoutACurse) {
    Open(Enemy::Witch);
    start = player->transform().position();
    // Read before the player is moved, because the replacement totem is judged against the floor
    // the player was on when the test began.
    const int floor = game::FloorManager::Instance().GetPlayerFloor();
    WitchTotem* totem = LitTotemOnFloor(floor);
    ASSERT_NE(totem, nullptr);
    const int litBefore = manager->LitCount();
    // Kept from before the contact, so that a totem lit afterwards can be told from those that
    // were already on.
    const std::vector<WitchTotem*> before = LitTotems();
    WalkInto(*totem);
    ASSERT_TRUE(minigame->alreadyActive) << "walking in opens the test";
    EXPECT_TRUE(Frozen());
    ASSERT_NO_FATAL_FAILURE(PressWhenThePointerIs(true));
    // The player can move again right after the press, while the totem may take up to two more
    // seconds to go out.
    EXPECT_FALSE(Frozen());
    ASSERT_TRUE(StepUntil([&] { return !totem->gameObject().activeSelf(); }, 2.0f));
    EXPECT_TRUE(curses.empty());
    EXPECT_FALSE(minigame->alreadyActive);
    // A new one came on, on a floor the player is not on.
    EXPECT_EQ(manager->LitCount(), litBefore);
    // One totem has gone out and the count is back at its old value, so at least one lit totem
    // must be missing from the earlier list. That newcomer is the one whose floor is checked.
    for (WitchTotem* now : LitTotems()) {
        if (std::find(before.begin(), before.end(), now) == before.end()) {
            EXPECT_NE(game::FloorManager::Instance().GetFloor(now->transform().position()), floor);
        }
    }
}

TEST_F(ShippedWitch, FailingTheTestCursesThePlayerAndCallsTheWitch) {
    Open(Enemy::Witch, Difficulty::Normal);
    start = player->transform().position();
    WitchTotem* totem = LitTotemOnFloor(game::FloorManager::Instance().GetPlayerFloor());
    ASSERT_NE(totem, nullptr);
    // In a witch round the enemy is still driven by a KrasueManager, so that is the type to look
    // for.
    auto* witch = engine::FindObjectOfType<game::KrasueManager>();
    ASSERT_NE(witch, nullptr);
    WalkInto(*totem);
    ASSERT_NO_FATAL_FAILURE(PressWhenThePointerIs(false));
    ASSERT_TRUE(StepUntil([&] { return !curses.empty(); }, 2.0f));
    // The pair is compared exactly, float included, so the factor has to arrive as the very value
    // 0.3f.
    EXPECT_EQ(curses.front(), std::make_pair(0, 0.3f));
    EXPECT_GE(testsupport::RecordedSounds::Plays("fx", "totem_fail"), 1);
    // The curse is the first kind's effect, limited sight, for 0.3 of its 25 s.
    ASSERT_TRUE(StepUntil([&] { return !countdowns.empty(); }, 2.0f));
    // 0.3 of 25 s is 7.5 s, and the countdown is posted in whole seconds, so the latest value is
    // 7.
    EXPECT_EQ(countdowns.back(), 7);
    ASSERT_FALSE(limitedVision.empty());
    EXPECT_TRUE(limitedVision.back());
    // The witch is woken and sent to where the player is.
    EXPECT_TRUE(witch->gameObject().activeInHierarchy());
    StepSeconds(0.5f);
    const glm::vec3 goal = witch->agent->destination();
    const glm::vec3 feet = player->transform().position();
    // Only x and z are compared, since the agent's goal and the player's position may differ in
    // height. Three units of slack allow for a goal that is near the player but not on the spot.
    EXPECT_LT(glm::distance(glm::vec2(goal.x, goal.z), glm::vec2(feet.x, feet.z)), 3.0f);
    // The totem bursts and is off two seconds later.
    EXPECT_TRUE(StepUntil([&] { return !totem->gameObject().activeSelf(); }, 3.0f));
}

TEST_F(ShippedWitch, TheWitchWalkingThroughALitTotemOpensNothing) {
    Open(Enemy::Witch);
    auto* witch = engine::FindObjectOfType<game::KrasueManager>();
    game::Messenger::post(Messages::MONSTER_ACTIVATED);
    WitchTotem* totem = LitTotems().front();
    // Puts the agent straight onto the totem, so the result does not hang on a path that happens
    // to cross it.
    witch->agent->Warp(totem->transform().position());
    StepSeconds(0.5f);
    EXPECT_FALSE(minigame->alreadyActive);
    // Still armed means the contact was not used up: the totem can spring later when the player
    // comes.
    EXPECT_TRUE(totem->IsArmed());
}

// A touch disarms a totem even when its test cannot open because another one is running. The totem
// must not stay spent after that, so it is armed again when the running test closes.
TEST_F(ShippedWitch, ATotemTouchedDuringAnotherTestIsArmedAgainOnceItCloses) {
    Open(Enemy::Witch);
    start = player->transform().position();
    const std::vector<WitchTotem*> lit = LitTotems();
    ASSERT_GE(lit.size(), 2u);
    WalkInto(*lit[0]);
    ASSERT_TRUE(minigame->alreadyActive);
    // Carried into the second one while the first test is open.
    WalkInto(*lit[1]);
    EXPECT_FALSE(lit[1]->IsArmed());
    // The player leaves the second totem before the first test closes, so that the later WalkInto
    // is a fresh entry and not a contact that never ended.
    WalkAway();
    ASSERT_NO_FATAL_FAILURE(PressWhenThePointerIs(true));
    ASSERT_TRUE(StepUntil([&] { return !minigame->alreadyActive; }, 2.0f));
    // One more fixed step gives the waiting totem the chance to notice that the test has closed.
    runtime.StepFixed();
    EXPECT_TRUE(lit[1]->IsArmed());
    WalkInto(*lit[1]);
    EXPECT_TRUE(minigame->alreadyActive) << "it springs again";
}

TEST_F(ShippedWitch, ADeathDuringTheTestSettlesItWhereThePointerIs) {
    Open(Enemy::Witch);
    WitchTotem* totem = LitTotems().front();
    WalkInto(*totem);
    ASSERT_TRUE(minigame->alreadyActive);
    // With the pointer stopped, it stays one degree past the arc's end until the death settles the
    // test, and the result is a certain miss.
    minigame->pointerMovementEnabled = false;
    minigame->pointerRotation = minigame->successZone.end + 1.0f;
    runtime.StepFixed();
    game::Messenger::post(Messages::DEATH);
    ASSERT_TRUE(StepUntil([&] { return !minigame->alreadyActive; }, 2.0f));
    // Exactly one curse: the death settles the test once, with no key pressed.
    EXPECT_EQ(curses.size(), 1u) << "a miss: the totem bursts";
}

struct EdgeCase {
    const char* name;
    // A negative value stands for the arc's end, because the width is known only once a test is
    // open.
    float fromStart;  ///< where the pointer stands, from the success arc's start [degrees]
    bool success;
};

class PointerEdges : public ShippedWitch, public ::testing::WithParamInterface<EdgeCase> {};

// Starts the timing test directly with a callback, so no totem takes part. For an arc from 100 to
// 157.6 degrees, 100 and 157.6 both fail and 100.5 passes.
TEST_P(PointerEdges, ThePressCountsOnlyStrictlyInsideTheSuccessArc) {
    Open(Enemy::Witch);
    std::vector<bool> results;
    ASSERT_TRUE(minigame->StartMinigame([&](bool success) { results.push_back(success); }));
    // The refused callback would add a true of its own if it were ever called, and the comparison
    // of results at the end would then fail.
    EXPECT_FALSE(minigame->StartMinigame([&](bool) { results.push_back(true); }))
        << "one test at a time";
    StepSeconds(0.3f);
    minigame->pointerMovementEnabled = false;
    const float width = minigame->successZone.Width();
    EXPECT_NEAR(width, 57.6f, 0.01f) << "Normal: a fifth of the 288 degrees swept";
    minigame->pointerRotation =
        minigame->successZone.start + (GetParam().fromStart < 0 ? width : GetParam().fromStart);
    // Solves the test by a direct call instead of the E key, so no step passes between placing the
    // pointer and judging it.
    minigame->SolveMinigame();
    // The result comes through the callback some time after the call, so the test steps on until
    // it is there.
    ASSERT_TRUE(StepUntil([&] { return !results.empty(); }, 2.0f));
    EXPECT_EQ(results, std::vector<bool>{GetParam().success});
}

INSTANTIATE_TEST_SUITE_P(Normal, PointerEdges,
                         ::testing::Values(EdgeCase{"OnTheStartEdge", 0.0f, false},
                                           EdgeCase{"JustInside", 0.5f, true},
                                           EdgeCase{"OnTheEndEdge", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
