/*
 * Checks which points can be walked to from a fixed start, and the list of ground polygons taken
 * from a mesh. The tests build their meshes straight from the house geometry, without a runtime or
 * the shared current mesh. A reachability object is made from a mesh, a start and a search box,
 * and is then asked about single points.
 */
#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshPolygons.h"
#include "engine/nav/NavMeshQuery.h"
#include "engine/nav/NavMeshReachability.h"

namespace engine::test {
namespace {

// The height stays well under the 1.5 m between the floors, so a point on one floor cannot match
// the other.
constexpr glm::vec3 kSearchBox{1.0f, 0.4f, 1.0f};  ///< [m]

// A width of 0 puts both door edges at z = 3, so the two wall pieces meet and close the wall. The
// check here does not stop the test, as ASSERT macros need a void function.
NavMeshData BuildHouse(float doorWidth) {
    TestHouse house;
    house.doorWidth = doorWidth;
    NavMeshBuildResult built = NavMeshBuilder().Build(house.Build());
    EXPECT_TRUE(built.ok()) << built.message;
    return std::move(built.data);
}

TEST(NavMeshReachabilityTest, AnswersFromRoomAAcrossTheDoorAndUpTheStairs) {
    struct Case {
        const char* name;
        float doorWidth;  ///< [m]
        glm::vec3 point;
        NavMeshReach expected;
    } cases[] = {
        {"elsewhere in room A", 0.9f, {5.0f, 0.0f, 5.0f}, NavMeshReach::Reachable},
        {"room B through the door", 0.9f, {9.0f, 0.0f, 3.0f}, NavMeshReach::Reachable},
        {"the upper floor", 0.9f, {14.0f, 1.5f, 3.0f}, NavMeshReach::Reachable},
        {"room B behind a walled-up door", 0.0f, {9.0f, 0.0f, 3.0f}, NavMeshReach::Unreachable},
        {"the upper floor behind it", 0.0f, {14.0f, 1.5f, 3.0f}, NavMeshReach::Unreachable},
        {"outside the house", 0.9f, {40.0f, 0.0f, 40.0f}, NavMeshReach::OffMesh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NavMeshData mesh = BuildHouse(c.doorWidth);
        // Stops before the dereference below if the build failed.
        ASSERT_TRUE(mesh);
        const NavMeshReachability reach(*mesh.mesh(), {2.0f, 0.0f, 2.0f}, kSearchBox);
        ASSERT_TRUE(reach.startOnMesh());
        // Unreachable means the point is on the mesh but cut off from the start; OffMesh means no
        // mesh was found near the point.
        EXPECT_EQ(reach.Of(c.point), c.expected);
    }
}

TEST(NavMeshReachabilityTest, AStartOffTheMeshReachesNothing) {
    const NavMeshData mesh = BuildHouse(0.9f);
    const NavMeshReachability reach(*mesh.mesh(), {40.0f, 0.0f, 40.0f}, kSearchBox);
    EXPECT_FALSE(reach.startOnMesh());
    // The queried point is on the mesh, so the answer is Unreachable and not OffMesh.
    EXPECT_EQ(reach.Of({2.0f, 0.0f, 2.0f}), NavMeshReach::Unreachable);
}

TEST(NavMeshPolygonsTest, EveryGroundPolygonIsListedWithCornersOnTheMesh) {
    const NavMeshData mesh = BuildHouse(0.9f);
    const std::vector<NavMeshPolygon> polygons = GroundPolygons(mesh);
    ASSERT_FALSE(polygons.empty());
    // The polygon count is only an upper bound, as the list may hold fewer.
    EXPECT_LE(static_cast<int>(polygons.size()), mesh.polygonCount());
    const NavMeshQuery query(*mesh.mesh());
    bool upper = false;
    for (const NavMeshPolygon& polygon : polygons) {
        ASSERT_GE(polygon.corners.size(), 3u);
        for (const glm::vec3& corner : polygon.corners) {
            EXPECT_TRUE(query.SamplePosition(corner, 0.2f).hit);
            upper |= corner.y > TestHouse::kUpperY - 0.1f;
        }
    }
    EXPECT_TRUE(upper) << "the upper floor has polygons too";
    EXPECT_TRUE(GroundPolygons(NavMeshData()).empty());
}

}  // namespace
}  // namespace engine::test
