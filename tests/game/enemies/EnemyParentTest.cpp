/*
 * Checks the rules of waking, patrol speed, sight, doors, navigation goals and round endings,
 * using the Krasue's manager in the plain hall. The round's choices go into GameState before
 * LoadHall, since the monsters are built from them. After that the tests drive the monster with
 * messages and steps, and read its state, its agent and the message log. Speeds and sight lines
 * are tables of cases, run through the parameterised SpeedRise and Sight.
 */
#include <memory>
#include <string>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "EnemyScene.h"
#include "game/core/GameConfig.h"

namespace enemies_test {
namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Messages;
using game::Messenger;
using game::Mode;

TEST_F(EnemyScene, NightmarePatrolsFromTheFirstFrameAndIsNeverPlacedAgain) {
    GameState::difficulty = Difficulty::Nightmare;
    LoadHall();
    ASSERT_NE(krasue, nullptr);
    EXPECT_TRUE(krasue->isActive);
    EXPECT_EQ(StateOf(), State::Patrolling);
    // Wake() has not been called yet, so this one activation comes from the load itself.
    EXPECT_EQ(log->activations, 1);

    Messenger::post(Messages::CLOAK_EFFECT, true);
    StepSeconds(2.0f);
    const glm::vec3 walked = krasue->transform().position();
    // A second activation must not send it back to the starting point. Wake() runs a single fixed
    // step, in which a patrol covers far less than the 0.2 m allowed.
    Wake();
    EXPECT_EQ(StateOf(), State::Patrolling);
    EXPECT_LT(glm::distance(krasue->transform().position(), walked), 0.2f);
}

TEST_F(EnemyScene, SleepsUntilWokenThenStartsAtAStartingPointOnce) {
    LoadHall();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    StepSeconds(1.0f);
    EXPECT_FALSE(krasue->isActive);
    EXPECT_EQ(StateOf(), State::Inactive);

    Wake();
    EXPECT_TRUE(krasue->isActive);
    EXPECT_EQ(StateOf(), State::Patrolling);
    const glm::vec3 start =
        engine::GameObject::FindWithTag("StartingPosition")->transform().position();
    // The allowance covers the first bit of patrol, as Wake() also runs a step after the
    // activation.
    EXPECT_LT(FlatDistance(krasue->transform().position(), start), 0.3f);

    StepSeconds(3.0f);
    const glm::vec3 walked = krasue->transform().position();
    // Without this distance the next check would prove nothing: a monster put back at its start
    // would still be within 0.2 m of where it stood.
    ASSERT_GT(FlatDistance(walked, start), 0.5f) << "the patrol should have moved it";
    Wake();
    EXPECT_LT(glm::distance(krasue->transform().position(), walked), 0.2f);
}

TEST_F(EnemyScene, EndlessWakesTheMonsterAfterOneSecond) {
    GameState::mode = Mode::ENDLESS;
    LoadHall();
    // Still asleep at 0.8 s and awake at 1.2 s, which pins the delay to one second give or take
    // 0.2 s. No test code posts the activation here.
    StepSeconds(0.8f);
    EXPECT_FALSE(krasue->isActive);
    StepSeconds(0.4f);
    EXPECT_TRUE(krasue->isActive);
}

struct SpeedCase {
    const char* name;
    Mode mode;
    Difficulty difficulty;
    Enemy enemy;
    float patrol;  ///< the table's patrol speed [m/s]
    float chase;   ///< [m/s]
    float rise;    ///< at waking and every minute [m/s]
};

class SpeedRise : public EnemyScene, public ::testing::WithParamInterface<SpeedCase> {};

// The table's speeds are read before waking, then one rise is expected at waking and another a
// minute later. NormalStandard goes 1.5, 1.6, 1.7 m/s; CasualStandard stays at 0.5 because its
// rise is zero.
TEST_P(SpeedRise, PatrolSpeedRisesAtWakingAndEveryMinute) {
    const SpeedCase& c = GetParam();
    GameState::mode = c.mode;
    GameState::difficulty = c.difficulty;
    GameState::enemy = c.enemy;
    LoadHall();
    EXPECT_FLOAT_EQ(krasue->patrolSpeed, c.patrol);
    EXPECT_FLOAT_EQ(krasue->chaseSpeed, c.chase);
    EXPECT_FLOAT_EQ(krasue->agent->speed, c.patrol);

    Wake();
    EXPECT_NEAR(krasue->patrolSpeed, c.patrol + c.rise, 1e-4f);
    // A minute of play in third-of-a-second frames.
    for (int i = 0; i < 179; ++i)
        runtime.Step(1.0f / 3.0f);
    // 179 frames of a third of a second make 59.67 s, just short of the second rise.
    EXPECT_NEAR(krasue->patrolSpeed, c.patrol + c.rise, 1e-4f) << "not yet a minute";
    // The 180th frame completes the 60 s, and the fixed step after it carries the clock past the
    // mark should the thirds round down.
    runtime.Step(1.0f / 3.0f);
    runtime.StepFixed();
    EXPECT_NEAR(krasue->patrolSpeed, c.patrol + 2.0f * c.rise, 1e-4f);
}

// The last argument names each case after its `name` field, so names must be unique and hold just
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Rounds, SpeedRise,
    ::testing::Values(SpeedCase{"NormalStandard", Mode::STANDARD, Difficulty::Normal, Enemy::Krasue,
                                1.5f, 2.5f, 0.1f},
                      SpeedCase{"CasualStandard", Mode::STANDARD, Difficulty::Casual, Enemy::Krasue,
                                0.5f, 1.0f, 0.0f},
                      SpeedCase{"CasualEndless", Mode::ENDLESS, Difficulty::Casual, Enemy::Krasue,
                                0.5f, 1.0f, 0.3f},
                      SpeedCase{"HardWitch", Mode::STANDARD, Difficulty::Hard, Enemy::Witch, 3.0f,
                                4.5f, 0.1f},
                      // Double takes its own row, whichever controller asks.
                      SpeedCase{"NormalDouble", Mode::STANDARD, Difficulty::Normal, Enemy::Double,
                                1.5f, 2.5f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

struct SightCase {
    const char* name;
    // A straight line, not a distance along the floor: with the eye 0.6 m above the heart, 1.0 m
    // puts the player 0.8 m down the hall. It must exceed that height difference, or the square
    // root has no real result.
    float heartDistance;  ///< eye to heart [m]
    bool cloaked;
    bool furnitureBetween;
    bool seen;
};

class Sight : public EnemyScene, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, SeesOnlyAnUncloakedPlayerInOpenLineWithinRange) {
    const SightCase& c = GetParam();
    LoadHall([&] {
        // The box spans x 6.7 to 7.3 and z 0.1 to 2.9, so it stands across the line from the
        // monster at x 1.5, z 1.5 to a heart 10 m east of it.
        if (c.furnitureBetween)
            Furniture({7.0f, 1.0f, 1.5f}, {0.6f, 2.0f, 2.8f});
    });
    Wake();
    krasue->agent->isStopped = true;
    // The agent is stopped already, but a new patrol leg would give it patrolSpeed back, so that
    // is zeroed too.
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    // Near the west end, which leaves about 29 m of hall to the east, enough for the 19 m case.
    krasue->agent->Warp({1.5f, 0.0f, 1.5f});
    // Lets the warp take effect before PlacePlayerHeartAt measures from the eye.
    runtime.StepFixed();
    Messenger::post(Messages::CLOAK_EFFECT, c.cloaked);
    PlacePlayerHeartAt(c.heartDistance);
    runtime.StepFixed();
    EXPECT_EQ(krasue->RaycastPlayer(), c.seen);
    // The test looks all around: facing away changes nothing.
    krasue->transform().SetRotation(glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0)));
    EXPECT_EQ(krasue->RaycastPlayer(), c.seen);
}

// 17.5 m and 19 m lie on either side of the 18 m range, and the two cloaked cases show that coming
// closer does not defeat the cloak.
INSTANTIATE_TEST_SUITE_P(
    Lines, Sight,
    ::testing::Values(SightCase{"PlainView", 5.0f, false, false, true},
                      SightCase{"CloakedInPlainView", 5.0f, true, false, false},
                      SightCase{"CloakedAtArmsLength", 1.0f, true, false, false},
                      SightCase{"JustInRange", 17.5f, false, false, true},
                      SightCase{"BeyondEighteenMetres", 19.0f, false, false, false},
                      SightCase{"FurnitureBetween", 10.0f, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyScene, DoorStopsOnlyTheNamedMonsterAndStartsANewLeg) {
    GameState::difficulty = Difficulty::Casual;
    LoadHall();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    ASSERT_TRUE(StepUntil([&] { return krasue->agent->speed > 0.0f; }, 2.0f));

    Messenger::post(Messages::DOOR_DETECTED, "Enemy_Charlie");
    EXPECT_FALSE(krasue->isDoorDetected);
    EXPECT_GT(krasue->agent->speed, 0.0f);

    Messenger::post(Messages::DOOR_DETECTED, "Enemy_Krasue");
    EXPECT_TRUE(krasue->isDoorDetected);
    // No step has run since the post, so the agent is stopped within the message's own handler.
    EXPECT_EQ(krasue->agent->speed, 0.0f);
    // Consumed at the next tick; the new leg gives the patrol speed back.
    ASSERT_TRUE(StepUntil([&] { return !krasue->isDoorDetected; }, 0.2f));
    EXPECT_EQ(StateOf(), State::Patrolling);
    EXPECT_TRUE(StepUntil([&] { return krasue->agent->speed == krasue->patrolSpeed; }, 1.0f));
}

TEST_F(EnemyScene, SchoolGoalsSnapToTheNearestFloorOrAreLoggedAndKept) {
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64);
    spdlog::default_logger()->sinks().push_back(sink);
    GameState::level = game::Level::School;
    LoadHall();
    Wake();
    // Ends the patrol loop, which could otherwise choose a goal of its own in place of the ones
    // set below.
    krasue->StopAllRoutines();

    const glm::vec3 inTheWall{10.0f, 0.0f, -0.8f};  // 1.3 m north of the hall's floor
    krasue->SetDestinationForAgent(inTheWall);
    EXPECT_LT(glm::distance(krasue->agent->destination(), glm::vec3(10.0f, 0.0f, 1.0f)), 0.6f);

    const glm::vec3 farAway{10.0f, 0.0f, -20.0f};
    krasue->SetDestinationForAgent(farAway);
    // Takes off the sink pushed above, which is still the last one, so later tests log as before.
    // Its lines stay readable through the shared pointer.
    spdlog::default_logger()->sinks().pop_back();
    bool logged = false;
    for (const std::string& line : sink->last_formatted())
        logged |= line.find("Custom sampling SamplePosition failed; radius too small?") !=
                  std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(EnemyScene, AfterAWonRoundTheMonsterIgnoresThePlayer) {
    LoadHall();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    StepSeconds(0.5f);
    Messenger::post(Messages::WIN);
    // The cloak comes off after the win, so there is no moment in which a live monster could see
    // the player.
    Messenger::post(Messages::CLOAK_EFFECT, false);
    EXPECT_EQ(StateOf(), State::Inactive);
    EXPECT_TRUE(krasue->agent->isStopped);

    PlacePlayerHeartAt(3.0f);
    StepSeconds(2.0f);
    EXPECT_EQ(StateOf(), State::Inactive);
    EXPECT_TRUE(log->chase.empty());
    EXPECT_EQ(log->deaths, 0);
    // The rise stopped with everything else.
    const float speed = krasue->patrolSpeed;
    // 190 frames are 63.3 s, longer than the minute between rises, so a rise still running would
    // show.
    for (int i = 0; i < 190; ++i)
        runtime.Step(1.0f / 3.0f);
    EXPECT_FLOAT_EQ(krasue->patrolSpeed, speed);
}

TEST_F(EnemyScene, InDoubleModeAnotherMonstersKillFreezesTheKrasueUntilRevive) {
    GameState::enemy = Enemy::Double;
    LoadHall();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    StepSeconds(2.0f);
    ASSERT_EQ(StateOf(), State::Patrolling);

    Messenger::post(Messages::DEATH);  // Charlie's kill
    const float speed = krasue->patrolSpeed;
    for (int i = 0; i < 190; ++i)
        runtime.Step(1.0f / 3.0f);
    EXPECT_EQ(StateOf(), State::Patrolling) << "left where it was";
    EXPECT_FLOAT_EQ(krasue->patrolSpeed, speed) << "its rise ends for the scene";
    // The state still reads Patrolling, so the halted main loop is what tells a frozen monster
    // from a walking one.
    EXPECT_FALSE(engine::Runtime::Current().routines().IsRunning(krasue->mainLoop));

    Messenger::post(Messages::REVIVE);
    // Checked straight after the post: REVIVE restarts the loop itself, without waiting for a
    // step.
    EXPECT_TRUE(engine::Runtime::Current().routines().IsRunning(krasue->mainLoop));
    EXPECT_EQ(StateOf(), State::Patrolling);
}

}  // namespace
}  // namespace enemies_test
