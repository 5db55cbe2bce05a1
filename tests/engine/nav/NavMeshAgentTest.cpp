/*
 * Runs NavMeshAgent components on the mesh of a small test house and checks how they plan, walk,
 * climb, turn, avoid each other and react to outside changes. A typical test loads the mesh,
 * spawns an agent, steps once, sets a destination and then steps frames while reading the agent's
 * state. Paths arrive some frames after SetDestination, so tests that need the path itself wait
 * for pathPending to clear. Several tests compare positions exactly to show that nothing moved the
 * agent at all.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "NavScene.h"
#include "engine/core/Time.h"

namespace engine::test {
namespace {

using NavMeshAgentTest = NavScene;

// Frame counts are written as multiples of this so that they read as seconds: 10 *
// kFramesPerSecond is 600 steps. It has to agree with the length of the fixture's step, or the
// time limits below mean something else.
constexpr int kFramesPerSecond = 60;

TEST_F(NavMeshAgentTest, PathIsPendingUntilALaterFrame) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {2.0f, 0.0f, 2.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.isOnNavMesh());

    ASSERT_TRUE(agent.SetDestination({9.0f, 0.3f, 3.0f}));
    EXPECT_TRUE(agent.pathPending());
    EXPECT_FALSE(agent.hasPath());
    // An infinite distance while the path is pending keeps a check such as "remaining < 0.05" from
    // passing before the agent has set off.
    EXPECT_TRUE(std::isinf(agent.remainingDistance()));
    EXPECT_NEAR(agent.destination().y, 0.0f, 0.1f);  // snapped onto the floor

    const int frames = StepUntil([&] { return !agent.pathPending(); }, 30);
    // At least one frame shows that the path was not ready within the call itself, and fewer than
    // 30 shows that the wait ended by its condition and not by its limit.
    EXPECT_GE(frames, 1);
    EXPECT_LT(frames, 30);
    EXPECT_TRUE(agent.hasPath());
    const NavMeshPath path = agent.path();
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    EXPECT_NEAR(agent.remainingDistance(), path.Length(), 0.05f);
    // The straight line from (2, 2) to (9, 3) is already about 7.07 m, so a complete path can't be
    // shorter than 6 m.
    EXPECT_GT(agent.remainingDistance(), 6.0f);
}

TEST_F(NavMeshAgentTest, WalksThroughTheDoorInTimeAndStopsShortOfTheGoal) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {2.0f, 0.0f, 1.0f});
    agent.stoppingDistance = 0.5f;
    runtime.StepFixed();
    const glm::vec3 goal{10.0f, 0.0f, 1.0f};
    ASSERT_TRUE(agent.SetDestination(goal));
    StepUntil([&] { return !agent.pathPending(); }, 30);
    // The length is read once the path has arrived and before the walk, as it sets both the detour
    // check and the time limit.
    const float pathLength = agent.path().Length();
    ASSERT_GT(pathLength, 8.0f);  // round by the door, not through the wall

    // Path at full speed, plus a start and a stop at 8 m/s² and a few frames of slack.
    const float expectedSeconds = (pathLength - agent.stoppingDistance) / agent.speed +
                                  agent.speed / agent.acceleration + 0.5f;
    int frames = 0;
    bool wentThroughWall = false;
    // Speed and remaining distance are added so that the loop ends only when the agent is both
    // near its stopping point and almost at rest. With 0.5 m left, 1 m/s still gives 1.5, well
    // over the limit of 0.52. The frame limit ends the loop if the agent is late, and the distance
    // checks below then fail.
    while (frames < static_cast<int>(expectedSeconds * kFramesPerSecond) &&
           glm::length(agent.velocity()) + agent.remainingDistance() >
               agent.stoppingDistance + 0.02f) {
        runtime.StepFixed();
        ++frames;
        const glm::vec3 at = Position(agent);
        // Within the wall's thickness, widened by 0.2 m on either side, the agent has to be within
        // 0.45 m of the door's centre line. The flag is never cleared, so a single frame outside
        // that lane fails the test.
        if (at.x > TestHouse::kWallX0 - 0.2f && at.x < TestHouse::kWallX1 + 0.2f)
            wentThroughWall |= std::abs(at.z - TestHouse::kDoorCentreZ) > 0.45f;
        EXPECT_LE(glm::length(agent.velocity()), agent.speed + 0.01f);
    }
    EXPECT_FALSE(wentThroughWall);
    const float left = glm::distance(Position(agent), goal);
    EXPECT_LE(left, agent.stoppingDistance + 0.05f) << "after " << frames << " frames";
    // Stopping too close is a failure too: with a stopping distance of 0.5 m the agent must end
    // 0.4 to 0.55 m from the goal.
    EXPECT_GE(left, agent.stoppingDistance - 0.1f);

    // Arrived means it stays put.
    const glm::vec3 stoppedAt = Position(agent);
    runtime.StepFrames(kFramesPerSecond);
    EXPECT_LT(glm::distance(Position(agent), stoppedAt), 0.02f);
    EXPECT_LT(glm::length(agent.velocity()), 0.05f);
}

TEST_F(NavMeshAgentTest, ClimbsToTheUpperFloor) {
    for (Climb climb : {Climb::Stairs, Climb::Ramp}) {
        SCOPED_TRACE(climb == Climb::Stairs ? "stairs" : "ramp");
        TestHouse house;
        house.climb = climb;
        NavMeshBuildResult built = NavMeshBuilder().Build(house.Build());
        ASSERT_TRUE(built.ok()) << built.message;
        // The mesh is loaded without a scene here. The move leaves built without its data, so its
        // status has to be checked first.
        NavMesh::Current().Load(std::move(built.data), nullptr);

        NavMeshAgent& agent = SpawnAgent("Climber", {9.0f, 0.0f, 1.0f});
        runtime.StepFixed();
        const glm::vec3 goal{14.0f, TestHouse::kUpperY, 3.0f};
        ASSERT_TRUE(agent.SetDestination(goal));
        // The frame count is ignored on purpose, because running out of time shows up in the
        // distance check that follows.
        StepUntil([&] { return glm::distance(Position(agent), goal) < 0.1f; },
                  20 * kFramesPerSecond);
        EXPECT_LT(glm::distance(Position(agent), goal), 0.1f);
        EXPECT_NEAR(Position(agent).y, TestHouse::kUpperY, 0.1f);
        // The agent has to go before the next pass loads another mesh and spawns its own climber.
        // The step gives the removal a frame to happen, and the agent reference must not be used
        // after it.
        GameObject::Destroy(&agent.gameObject());
        runtime.StepFixed();
    }
}

TEST_F(NavMeshAgentTest, IsStoppedHaltsAndKeepsThePath) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {1.0f, 0.0f, 3.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.SetDestination({11.0f, 0.0f, 3.0f}));
    runtime.StepFrames(kFramesPerSecond);  // walking by now
    // Without real speed at this point, the halt checked below would prove nothing.
    ASSERT_GT(glm::length(agent.velocity()), 1.0f);

    agent.isStopped = true;
    runtime.StepFrames(kFramesPerSecond / 2);  // braking from 2 m/s at 8 m/s² takes 0.25 s
    // The position is taken after the braking time, so the next second measures drift and not the
    // stopping distance.
    const glm::vec3 heldAt = Position(agent);
    runtime.StepFrames(kFramesPerSecond);
    EXPECT_LT(glm::distance(Position(agent), heldAt), 0.01f);
    EXPECT_LT(glm::length(agent.velocity()), 0.01f);
    EXPECT_TRUE(agent.hasPath());

    // Clearing the flag is enough to walk on: the kept path is followed without a new
    // SetDestination.
    agent.isStopped = false;
    StepUntil([&] { return agent.remainingDistance() < 0.05f; }, 10 * kFramesPerSecond);
    EXPECT_LT(glm::distance(Position(agent), glm::vec3(11.0f, 0.0f, 3.0f)), 0.1f);
}

// The agents swap ends of the same line at z = 3, so they would walk through each other if neither
// gave way.
TEST_F(NavMeshAgentTest, TwoAgentsCrossingDoNotOverlap) {
    LoadHouse();
    NavMeshAgent& east = SpawnAgent("East", {1.0f, 0.0f, 3.0f});
    NavMeshAgent& west = SpawnAgent("West", {5.0f, 0.0f, 3.0f});
    runtime.StepFixed();
    ASSERT_TRUE(east.SetDestination({5.0f, 0.0f, 3.0f}));
    ASSERT_TRUE(west.SetDestination({1.0f, 0.0f, 3.0f}));
    const float contact = east.radius + west.radius;
    float closest = 1e9f;
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        runtime.StepFixed();
        // The smallest distance over the whole run is kept, since an overlap may last only a few
        // frames and would be gone by the end.
        closest = std::min(closest, glm::distance(Position(east), Position(west)));
    }
    EXPECT_GT(closest, contact - 0.1f);
    EXPECT_LT(closest, 1.5f);  // they did meet on the way
    EXPECT_LT(glm::distance(Position(east), glm::vec3(5.0f, 0.0f, 3.0f)), 0.2f);
    EXPECT_LT(glm::distance(Position(west), glm::vec3(1.0f, 0.0f, 3.0f)), 0.2f);
}

TEST_F(NavMeshAgentTest, WarpMovesOnlyOntoTheMesh) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {2.0f, 0.0f, 2.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.SetDestination({4.0f, 0.0f, 4.0f}));
    runtime.StepFrames(10);
    const glm::vec3 before = Position(agent);

    EXPECT_FALSE(agent.Warp({40.0f, 0.0f, 40.0f}));
    // A refused warp must leave the agent as it was, with its position, mesh and path. No frame
    // runs in between, so the position can be compared exactly.
    EXPECT_EQ(Position(agent), before);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_TRUE(agent.hasPath());

    // The height given is only near the upper floor, and the agent must land on the surface
    // itself. A warp that succeeds drops the path, unlike the refused one above.
    ASSERT_TRUE(agent.Warp({14.0f, 1.7f, 3.0f}));
    EXPECT_NEAR(Position(agent).x, 14.0f, 0.01f);
    EXPECT_NEAR(Position(agent).y, TestHouse::kUpperY, 0.1f);
    EXPECT_FALSE(agent.hasPath());
    runtime.StepFrames(30);
    EXPECT_NEAR(Position(agent).x, 14.0f, 0.01f);  // the old destination is forgotten
}

TEST_F(NavMeshAgentTest, AgentOffTheMeshRefusesDestinations) {
    LoadHouse();
    NavMeshAgent& stray = SpawnAgent("Stray", {40.0f, 0.0f, 40.0f});
    runtime.StepFixed();
    EXPECT_FALSE(stray.isOnNavMesh());
    EXPECT_FALSE(stray.SetDestination({3.0f, 0.0f, 3.0f}));
    EXPECT_EQ(Position(stray), glm::vec3(40.0f, 0.0f, 40.0f));

    // The stray was refused because it stands off the mesh itself. This agent stands on it, and is
    // refused because the goal lies outside.
    NavMeshAgent& walker = SpawnAgent("Walker", {2.0f, 0.0f, 2.0f});
    runtime.StepFixed();
    EXPECT_FALSE(walker.SetDestination({40.0f, 0.0f, 40.0f}));
    EXPECT_FALSE(walker.pathPending());
}

TEST_F(NavMeshAgentTest, TurnsTowardsItsMovementAtItsAngularSpeed) {
    LoadHouse();
    NavMeshAgent& turner = SpawnAgent("Turner", {1.0f, 0.0f, 1.0f});
    turner.angularSpeed = 90.0f;
    NavMeshAgent& fixed = SpawnAgent("Fixed", {1.0f, 0.0f, 5.0f});
    fixed.updateRotation = false;
    runtime.StepFixed();
    ASSERT_TRUE(turner.SetDestination({5.0f, 0.0f, 1.0f}));  // along +X, a 90° turn from +Z
    ASSERT_TRUE(fixed.SetDestination({5.0f, 0.0f, 5.0f}));

    runtime.StepFrames(kFramesPerSecond / 2);  // at most 45° of the turn so far
    // The dot product of two unit vectors is the cosine of the angle between them, so this is how
    // far the agent has turned from +Z. At 90° per second, half a second allows 45°, and the lower
    // bound leaves room for the frames spent waiting for the path.
    const float halfway = glm::degrees(
        std::acos(glm::dot(turner.transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f))));
    EXPECT_GT(halfway, 20.0f);
    EXPECT_LE(halfway, 46.0f);
    runtime.StepFrames(kFramesPerSecond);
    // After 1.5 s in all, the turn, which takes 1 s at this rate, must be done. A dot product of
    // 0.99 allows about 8° of error.
    EXPECT_GT(glm::dot(turner.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.99f);
    EXPECT_GT(glm::dot(fixed.transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.9999f);
}

TEST_F(NavMeshAgentTest, BaseOffsetLiftsTheTransform) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Floater", {3.0f, 1.0f, 3.0f});
    // The offset is changed while the agent is disabled, so that it joins the mesh with the new
    // value. Its transform at y = 1 less the offset of 1 then gives the floor at y = 0.
    agent.SetEnabled(false);
    agent.baseOffset = 1.0f;
    agent.SetEnabled(true);
    runtime.StepFixed();
    ASSERT_TRUE(agent.isOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({9.0f, 0.0f, 3.0f}));
    runtime.StepFrames(kFramesPerSecond);
    EXPECT_NEAR(Position(agent).y, 1.0f, 0.05f);
    EXPECT_GT(Position(agent).x, 3.5f);
}

TEST_F(NavMeshAgentTest, MovingTheTransformByHandMovesTheAgent) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {1.0f, 0.0f, 1.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.SetDestination({3.0f, 0.0f, 5.0f}));
    runtime.StepFrames(10);
    agent.transform().SetPosition({10.0f, 0.0f, 1.0f});  // into room B
    runtime.StepFrames(10);
    // At 2 m/s, ten frames cover about 0.33 m, so an agent that accepted its new place is still
    // beyond x = 9. One pulled back to its old place would be near x = 1.
    EXPECT_GT(Position(agent).x, 9.0f);  // walking back from where it was put
    // hasPath is checked as well, so that a distance read while the agent has no path can't end
    // the wait.
    StepUntil([&] { return agent.hasPath() && agent.remainingDistance() < 0.05f; },
              15 * kFramesPerSecond);
    EXPECT_LT(glm::distance(Position(agent), glm::vec3(3.0f, 0.0f, 5.0f)), 0.1f);
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowdAndRejoinsWhereItStands) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {1.0f, 0.0f, 1.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
    runtime.StepFrames(20);
    agent.SetEnabled(false);
    // Leaving and rejoining both take effect within SetEnabled, so the tests of isOnNavMesh need
    // no step in between.
    EXPECT_FALSE(agent.isOnNavMesh());
    const glm::vec3 frozen = Position(agent);
    runtime.StepFrames(20);
    EXPECT_EQ(Position(agent), frozen);

    agent.SetEnabled(true);
    EXPECT_TRUE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.hasPath());
    EXPECT_LT(glm::distance(Position(agent), frozen), 0.01f);
}

TEST_F(NavMeshAgentTest, PausedGameHoldsAgents) {
    LoadHouse();
    NavMeshAgent& agent = SpawnAgent("Walker", {1.0f, 0.0f, 1.0f});
    runtime.StepFixed();
    ASSERT_TRUE(agent.SetDestination({5.0f, 0.0f, 5.0f}));
    runtime.StepFrames(10);
    Time::SetTimeScale(0.0f);
    const glm::vec3 pausedAt = Position(agent);
    // Frames still run at a time scale of 0, but no game time passes, so the position must stay
    // exactly the same.
    runtime.StepFrames(30);
    EXPECT_EQ(Position(agent), pausedAt);
    Time::SetTimeScale(1.0f);
    runtime.StepFrames(10);
    EXPECT_GT(glm::distance(Position(agent), pausedAt), 0.1f);
}

TEST_F(NavMeshAgentTest, AgentsWaitForAMeshAndLoseItWithTheScene) {
    runtime.scenes().Register({"Empty", [](Scene&) {}});
    runtime.scenes().LoadSceneNow("Empty");
    GameObject& keeper = GameObject::Create("Keeper");
    keeper.transform().SetPosition({2.0f, 0.0f, 2.0f});
    // The keeper has to outlive the second scene load, or the agent reference would dangle in the
    // checks after it.
    runtime.scenes().DontDestroyOnLoad(keeper);
    NavMeshAgent& agent = keeper.AddComponent<NavMeshAgent>();
    EXPECT_FALSE(agent.isOnNavMesh());

    TestHouse house;
    NavMeshBuildResult built = NavMeshBuilder().Build(house.Build());
    ASSERT_TRUE(built.ok());
    // Passing the active scene ties the mesh to it, so the mesh is unloaded along with that scene.
    // The waiting agent joins during the load, without a step.
    NavMesh::Current().Load(std::move(built.data), runtime.scenes().GetActiveScene());
    EXPECT_TRUE(agent.isOnNavMesh());

    runtime.scenes().LoadSceneNow("Empty");  // the mesh's scene goes away
    EXPECT_FALSE(NavMesh::Current().isLoaded());
    EXPECT_FALSE(agent.isOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({3.0f, 0.0f, 3.0f}));
    // Nothing is checked afterwards: the steps only have to run through with an agent that has no
    // mesh.
    runtime.StepFrames(5);
}

}  // namespace
}  // namespace engine::test
