// The Halloween mode's running pumpkins in the shipped Mansion, opened the way
// `nokthar --level Mansion --mode HALLOWEEN` opens it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/enemies/JackO.h"
#include "game/enemies/RunningPumpkinFSM.h"
#include "game/enemies/RunningPumpkinPickup.h"
#include "game/results/journal/JournalData.h"
#include "game/round/HalloweenManager.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RecordedSounds.h"
#include "tests/support/ShippedRound.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Enemy;
using game::GameState;
using game::Messages;
using game::Mode;
using game::RunningPumpkinFSM;
using State = RunningPumpkinFSM::State;

// Plays rounds in the shipped levels and checks how the Halloween pumpkins behave: one waits, runs
// when the player comes near, sits at its goal and runs again once taken, while the carved ones
// answer a tap. Each test starts with Open, which fills the player and pumpkin pointers that the
// helpers and checks then use. Nothing moves between steps, so a test acts, steps the runtime and
// only then reads states, sounds or the round's multiplier.
class ShippedPumpkins : public testsupport::ShippedRound {
protected:
    ShippedPumpkins() : ShippedRound("pumpkins") {}

    void Open(Mode mode, game::Level level = game::Level::Mansion) {
        // Nothing hunts the one who chases.
        StartRound(level, Enemy::Sandbox, GameState::difficulty, mode);
        // The recorder is hooked up after StartRound, so the list is meant for labels posted
        // during play.
        recorder.Keep(Messages::FEEDBACK_LABEL, feedback);
        runtime.StepFixed();
        player = engine::GameObject::FindWithTag("Player");
        // Taken once per Open and not refreshed; the tests pick pumpkins by index from this list.
        pumpkins = engine::FindObjectsOfType<RunningPumpkinFSM>();
    }
    // Puts the player one unit along world x from the pumpkin and at its height, so both are on
    // the same floor.
    void StandBeside(const RunningPumpkinFSM& pumpkin) {
        player->transform().SetPosition(pumpkin.transform().position() +
                                        glm::vec3(1.0f, 0.0f, 0.0f));
    }
    // Sets it off and carries it to its goal, where it sits.
    void BringToItsGoal(RunningPumpkinFSM& pumpkin) {
        StandBeside(pumpkin);
        // A failed ASSERT leaves only this helper, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to end the test too.
        ASSERT_TRUE(StepUntil([&] { return pumpkin.CurrentState() == State::Running; }, 1.0f));
        StepSeconds(0.5f);
        // Jumps to the destination the agent already has, so this must follow the wait for
        // Running. It spares the test the whole route and leaves only the arrival to wait for.
        pumpkin.agent->Warp(pumpkin.agent->destination());
        ASSERT_TRUE(StepUntil([&] { return pumpkin.CurrentState() == State::Sitting; }, 3.0f));
    }

    testsupport::MessageRecorder recorder;
    std::vector<std::string> feedback;
    engine::GameObject* player = nullptr;
    std::vector<RunningPumpkinFSM*> pumpkins;
};

TEST_F(ShippedPumpkins, OutsideHalloweenThereAreNone) {
    Open(Mode::STANDARD);
    EXPECT_TRUE(pumpkins.empty());
    EXPECT_TRUE(engine::FindObjectsOfType<game::JackO>().empty());
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag(game::HalloweenManager::kTag).empty());
}

TEST_F(ShippedPumpkins, APumpkinSpinsUntilThePlayerComesThenRunsForAnotherFloor) {
    Open(Mode::HALLOWEEN);
    ASSERT_FALSE(pumpkins.empty());
    EXPECT_FALSE(engine::GameObject::FindGameObjectsWithTag(game::HalloweenManager::kTag).empty())
        << "the mode's decorations stand";
    RunningPumpkinFSM& pumpkin = *pumpkins.front();
    const glm::quat facing = pumpkin.transform().rotation();
    StepSeconds(0.25f);
    EXPECT_EQ(pumpkin.CurrentState(), State::WaitingForPlayer);
    // For unit quaternions the dot product is the cosine of half the angle between them. A gap of
    // 0.001 from 1 therefore means a turn of about 5 degrees within the quarter second.
    EXPECT_GT(std::abs(glm::dot(facing, pumpkin.transform().rotation()) - 1.0f), 1e-3f)
        << "it spins while it waits";
    EXPECT_GE(testsupport::RecordedSounds::Plays("Halloween", "pumpkinSit"), 1)
        << "the one on the player's floor is heard";

    StandBeside(pumpkin);
    // Read after StandBeside, so this is also the height of the floor the pumpkin starts from.
    const float playerHeight = player->transform().position().y;
    ASSERT_TRUE(StepUntil([&] { return pumpkin.CurrentState() == State::Running; }, 1.0f));
    EXPECT_GT(std::abs(pumpkin.agent->destination().y - playerHeight), 1.0f)
        << "its goal lies on another floor";
    const glm::vec3 from = pumpkin.transform().position();
    StepSeconds(1.0f);
    // This is straight-line distance, so a route that bends counts for less than its length.
    EXPECT_GT(glm::distance(from, pumpkin.transform().position()), 1.5f) << "it runs";
    // About two seconds later it stops and waits for the player again.
    player->transform().SetPosition(from);
    // Any state other than Running passes, so it may be waiting or already sitting.
    EXPECT_TRUE(StepUntil([&] { return pumpkin.CurrentState() != State::Running; }, 2.0f));
}

TEST_F(ShippedPumpkins, EachCatchRaisesTheRoundsMultiplierWhicheverPumpkin) {
    Open(Mode::HALLOWEEN);
    ASSERT_GE(pumpkins.size(), 2u);
    EXPECT_EQ(GameState::pumpkinMultiplier, 1);
    std::vector<int> multipliers;
    // The first pumpkin comes round twice to show that the count is shared. Separate counts per
    // pumpkin would give 2, 2, 3 instead of 2, 3, 4.
    for (RunningPumpkinFSM* pumpkin : {pumpkins[0], pumpkins[1], pumpkins[0]}) {
        ASSERT_NO_FATAL_FAILURE(BringToItsGoal(*pumpkin));
        EXPECT_TRUE(pumpkin->pickUpCollider->enabled()) << "a sitting pumpkin can be taken";
        pumpkin->gameObject().GetComponent<game::RunningPumpkinPickup>()->TryInteract();
        runtime.StepFixed();
        multipliers.push_back(GameState::pumpkinMultiplier);
        // One step after the catch the collider is already off, before the wait for the new run
        // begins.
        EXPECT_FALSE(pumpkin->pickUpCollider->enabled());
        ASSERT_TRUE(StepUntil([&] { return pumpkin->CurrentState() == State::Running; }, 1.0f))
            << "taken, it runs off to a new goal";
    }
    EXPECT_EQ(multipliers, (std::vector<int>{2, 3, 4}));
    ASSERT_FALSE(feedback.empty());
    EXPECT_EQ(feedback.back(), "Coin multiplier: x4");
}

TEST_F(ShippedPumpkins, OneCatchSendsEverySittingPumpkinRunning) {
    Open(Mode::HALLOWEEN);
    ASSERT_GE(pumpkins.size(), 2u);
    ASSERT_NO_FATAL_FAILURE(BringToItsGoal(*pumpkins[0]));
    ASSERT_NO_FATAL_FAILURE(BringToItsGoal(*pumpkins[1]));
    // Only the first pumpkin is tapped; the second has to leave its seat untouched.
    pumpkins[0]->gameObject().GetComponent<game::RunningPumpkinPickup>()->TryInteract();
    runtime.StepFixed();
    runtime.StepFixed();
    EXPECT_EQ(pumpkins[0]->CurrentState(), State::Running);
    EXPECT_EQ(pumpkins[1]->CurrentState(), State::Running);
}

TEST_F(ShippedPumpkins, AJackOLaughsOncePerFiveSeconds) {
    Open(Mode::HALLOWEEN);
    auto jacks = engine::FindObjectsOfType<game::JackO>();
    ASSERT_FALSE(jacks.empty());
    // The checks compare against this count, so sounds played earlier do not matter.
    const int before = testsupport::RecordedSounds::Plays("JackO");
    jacks.front()->TryInteract();
    runtime.StepFixed();
    // This tap comes one fixed step after the first and must add no sound.
    jacks.front()->TryInteract();
    runtime.StepFixed();
    EXPECT_EQ(testsupport::RecordedSounds::Plays("JackO"), before + 1);
    // Runs 0.2 seconds past the five-second pause, counted from after the second tap.
    StepSeconds(5.2f);
    jacks.front()->TryInteract();
    runtime.StepFixed();
    EXPECT_EQ(testsupport::RecordedSounds::Plays("JackO"), before + 2);
}

// The School's carved pumpkin holds a journal entry: the first tap files it.
TEST_F(ShippedPumpkins, TheSchoolsJackOFilesItsJournalEntry) {
    Open(Mode::HALLOWEEN, game::Level::School);
    game::JackO* holder = nullptr;
    for (game::JackO* jack : engine::FindObjectsOfType<game::JackO>())
        if (!jack->journalEntry.empty())
            holder = jack;
    // If several carry an entry, the last one found is used.
    ASSERT_NE(holder, nullptr);
    const auto entry = game::JournalData::Find(holder->journalEntry);
    ASSERT_TRUE(entry.has_value());
    EXPECT_FALSE(entry->IsUnlocked());
    holder->TryInteract();
    runtime.StepFixed();
    // The same entry value is asked before and after the tap, so IsUnlocked has to report the
    // current state, not the one at the time of Find.
    EXPECT_TRUE(entry->IsUnlocked());
}

}  // namespace
