/*
 * Checks the static navmesh queries against the two-room test house: snapping a point to the mesh,
 * finding a path and casting a ray. Those calls take no mesh argument and work on the shared
 * NavMesh::Current(), so each test puts a mesh there first, through LoadHouse or by building and
 * loading one itself. The expected numbers follow from the house dimensions and from the mesh
 * ending about 0.3 m short of walls and floor edges.
 */
#include <gtest/gtest.h>

#include "NavScene.h"
#include "engine/nav/NavMesh.h"

namespace engine::test {
namespace {

using NavMeshQueryTest = NavScene;

TEST_F(NavMeshQueryTest, SamplePositionSnapsNearbyPointsAndMissesFarOnes) {
    LoadHouse();
    struct Case {
        const char* name;
        glm::vec3 point;
        float maxDistance;
        bool hit;
        glm::vec3 expected;
    } cases[] = {
        {"above room A", {3.0f, 0.5f, 3.0f}, 1.0f, true, {3.0f, 0.0f, 3.0f}},
        {"on the upper floor", {14.0f, 1.6f, 3.0f}, 1.0f, true, {14.0f, 1.5f, 3.0f}},
        {"inside the wall, beside the mesh", {6.0f, 0.0f, 1.0f}, 1.0f, true, {5.7f, 0.0f, 1.0f}},
        {"too high above the floor", {3.0f, 2.0f, 3.0f}, 1.0f, false, {}},
        {"far outside the house", {40.0f, 0.0f, 40.0f}, 5.0f, false, {}},
        {"no search radius", {3.0f, 0.0f, 3.0f}, 0.0f, false, {}},
        // The search box reaches 1 m along each axis, a sphere of 1 m does not.
        {"in the box corner only", {-0.4f, 0.7f, -0.4f}, 1.0f, false, {}},
    };
    // In the wall case the floor mesh ends 0.3 m before the wall face at x = 6, so the point snaps
    // to x = 5.7. In the box corner case the nearest mesh corner is about (0.3, 0, 0.3): each axis
    // differs by 0.7, within 1 m, but the straight distance is about 1.21.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMeshHit hit = NavMesh::SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.hit, c.hit);
        if (!c.hit)
            continue;
        EXPECT_NEAR(hit.position.x, c.expected.x, 0.1f);
        EXPECT_NEAR(hit.position.y, c.expected.y, 0.1f);
        EXPECT_NEAR(hit.position.z, c.expected.z, 0.1f);
        // The distance is measured in 3D from the query point, so a point 0.5 m above the floor
        // reports about 0.5.
        EXPECT_NEAR(hit.distance, glm::distance(c.point, hit.position), 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
    }
}

TEST_F(NavMeshQueryTest, PathClimbsToTheUpperFloor) {
    for (Climb climb : {Climb::Stairs, Climb::Ramp}) {
        SCOPED_TRACE(climb == Climb::Stairs ? "stairs" : "ramp");
        TestHouse house;
        house.climb = climb;
        NavMeshBuildResult built = NavMeshBuilder().Build(house.Build());
        ASSERT_TRUE(built.ok()) << built.message;
        // No owning scene is given here, unlike in LoadHouse; the second pass loads its ramp mesh
        // over the stairs mesh.
        NavMesh::Current().Load(std::move(built.data), nullptr);

        const NavMeshPath path = NavMesh::CalculatePath({2.0f, 0.0f, 2.0f}, {14.0f, 1.5f, 3.0f});
        ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
        EXPECT_NEAR(path.corners.front().y, 0.0f, 0.1f);
        EXPECT_NEAR(path.corners.back().y, TestHouse::kUpperY, 0.1f);
        // Through the door, then up the climb at z 4..5.2.
        bool crossedDoor = false, climbed = false;
        for (const glm::vec3& corner : path.corners) {
            // One corner in the doorway is enough. The straight line from the start to the climb
            // would meet the wall at about z = 3.5, outside the gap, so the path has to bend at
            // the door and leave a corner there.
            crossedDoor |= corner.x > 5.0f && corner.x < 7.5f &&
                           std::abs(corner.z - TestHouse::kDoorCentreZ) < 0.45f;
            climbed |= corner.x > 8.0f && corner.x < 12.5f && corner.z > 3.9f && corner.z < 5.3f;
        }
        EXPECT_TRUE(crossedDoor);
        EXPECT_TRUE(climbed);
    }
}

TEST_F(NavMeshQueryTest, PathIsInvalidWhenAnEndIsOffTheMesh) {
    LoadHouse();
    EXPECT_EQ(NavMesh::CalculatePath({3.0f, 0.0f, 3.0f}, {50.0f, 0.0f, 3.0f}).status,
              NavMeshPathStatus::Invalid);
    EXPECT_EQ(NavMesh::CalculatePath({50.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}).status,
              NavMeshPathStatus::Invalid);
    // An invalid path carries no corners, so code that uses front() or back() must check the
    // status first.
    EXPECT_TRUE(NavMesh::CalculatePath({50.0f, 0.0f, 3.0f}, {3.0f, 0.0f, 3.0f}).corners.empty());
}

TEST_F(NavMeshQueryTest, RaycastStopsAtWallsOnly) {
    LoadHouse();
    const NavMeshHit open = NavMesh::Raycast({1.0f, 0.0f, 1.0f}, {5.0f, 0.0f, 5.0f});
    EXPECT_FALSE(open.hit);
    // Without a hit the position is the end of the ray.
    EXPECT_NEAR(open.position.x, 5.0f, 0.01f);

    const NavMeshHit throughDoor = NavMesh::Raycast({3.0f, 0.0f, 3.0f}, {9.0f, 0.0f, 3.0f});
    EXPECT_FALSE(throughDoor.hit);

    const NavMeshHit wall = NavMesh::Raycast({3.0f, 0.0f, 1.0f}, {9.0f, 0.0f, 1.0f});
    ASSERT_TRUE(wall.hit);
    // The mesh ends an agent radius before the wall.
    EXPECT_NEAR(wall.position.x, TestHouse::kWallX0 - 0.3f, 0.15f);
    // The ray runs along +X from x = 3, so its length is the difference in x, about 2.7.
    EXPECT_NEAR(wall.distance, wall.position.x - 3.0f, 0.01f);
    EXPECT_NEAR(wall.normal.x, -1.0f, 0.05f);
}

TEST_F(NavMeshQueryTest, UnloadingTheSceneTakesItsMeshAway) {
    LoadHouse();
    ASSERT_TRUE(NavMesh::SamplePosition({3.0f, 0.0f, 3.0f}, 1.0f).hit);
    // LoadHouse gave the mesh the House scene as its owner, so replacing that scene must also
    // clear the current mesh. Queries then report a miss or an invalid path.
    runtime.scenes().LoadSceneNow("Empty");
    EXPECT_FALSE(NavMesh::Current().isLoaded());
    EXPECT_FALSE(NavMesh::SamplePosition({3.0f, 0.0f, 3.0f}, 1.0f).hit);
    EXPECT_EQ(NavMesh::CalculatePath({2.0f, 0.0f, 2.0f}, {3.0f, 0.0f, 3.0f}).status,
              NavMeshPathStatus::Invalid);
}

}  // namespace
}  // namespace engine::test
