/*
 * Builds navigation meshes from small pieces of geometry and checks the outcome, both when it
 * succeeds and when the input is refused. Valid meshes are judged by what queries on them return,
 * such as sampled heights, raycasts and paths, and not by their polygons. Refused input comes from
 * a table of cases, each with its expected status and a part of its message. The house from
 * TestHouse.h serves the tests that need rooms and a door.
 */
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshQuery.h"

namespace engine {
namespace {

TEST(NavMeshBuilderTest, BuildsTheHouseIntoTiles) {
    // The width of 16 m divided by 6.4 m is 2.5, so the third tile is only partly filled but still
    // counts.
    const NavMeshBuildResult result = NavMeshBuilder().Build(test::TestHouse{}.Build());
    ASSERT_TRUE(result.ok()) << result.message;
    EXPECT_TRUE(result.message.empty());
    // 16 x 6 m at 6.4 m tiles is three tiles across and one deep.
    EXPECT_EQ(result.data.tileCount(), 3);
    EXPECT_GT(result.data.polygonCount(), 0);
    EXPECT_GT(result.buildMilliseconds, 0.0);
}

struct BrokenInput {
    const char* name;
    NavMeshGeometry geometry;
    NavMeshBuildSettings settings;
    NavMeshBuildStatus status;
    // Only a part of the message is compared, so the rest of its wording can change without
    // breaking the test.
    const char* messagePart;
};

// A 4 x 4 m floor as two triangles, and one as a box.
NavMeshGeometry Floor() {
    NavMeshGeometry geometry;
    // The order of the corners decides which way the quad faces. Here (0, 0, 4) x (4, 0, 4) points
    // to +Y, so the floor can be walked on. The opposite order faces down, as in the last broken
    // case.
    geometry.AddQuad({0, 0, 0}, {0, 0, 4}, {4, 0, 4}, {4, 0, 0});
    return geometry;
}
NavMeshGeometry BoxFloor() {
    NavMeshGeometry geometry;
    // The top is at y = 0, the same height as the quad's, so both floors can share the same
    // checks.
    geometry.AddBox({0.0f, -0.2f, 0.0f}, {4.0f, 0.0f, 4.0f});
    return geometry;
}

std::vector<BrokenInput> BrokenInputs() {
    using Status = NavMeshBuildStatus;
    std::vector<BrokenInput> cases;
    cases.push_back({"nothing", {}, {}, Status::EmptyGeometry, "nothing to build"});

    NavMeshGeometry outOfRange = Floor();
    // The floor holds triangles 0 and 1, so the added one is triangle 2, and 99 is the last of its
    // indices 0 to 2. The message must name both.
    outOfRange.mutableIndices().insert(outOfRange.mutableIndices().end(), {0, 1, 99});
    cases.push_back({"index past the vertices",
                     outOfRange,
                     {},
                     Status::InvalidGeometry,
                     "index 2 of triangle 2 is 99"});

    NavMeshGeometry ragged = Floor();
    // The quad has six indices, and a seventh leaves a triangle unfinished.
    ragged.mutableIndices().push_back(0);
    cases.push_back({"indices not in threes",
                     ragged,
                     {},
                     Status::InvalidGeometry,
                     "whole number of triangles"});

    NavMeshGeometry notFinite = Floor();
    // The quad has four vertices, so vertex 3 is the last, which shows that the check reaches the
    // end.
    notFinite.mutableVertices()[3].y = std::numeric_limits<float>::quiet_NaN();
    cases.push_back({"NaN vertex", notFinite, {}, Status::InvalidGeometry, "vertex 3"});

    NavMeshGeometry infiniteBox = BoxFloor();
    infiniteBox.AddBox({0, 0, 0}, {1, std::numeric_limits<float>::infinity(), 1});
    cases.push_back({"infinite box", infiniteBox, {}, Status::InvalidGeometry, "box 1"});

    NavMeshBuildSettings noCells;
    noCells.cellSize = 0.0f;
    cases.push_back({"zero cell size", Floor(), noCells, Status::InvalidSettings, "cell size"});

    NavMeshBuildSettings vertical;
    vertical.agentMaxSlope = 90.0f;
    cases.push_back({"slope of 90", Floor(), vertical, Status::InvalidSettings, "slope"});

    NavMeshGeometry wallsOnly;
    // All corners lie in the plane z = 0, so the quad stands upright. The geometry is valid in
    // itself, so the refusal must be about missing ground and not about bad input.
    wallsOnly.AddQuad({0, 0, 0}, {0, 3, 0}, {4, 3, 0}, {4, 0, 0});
    cases.push_back({"only a wall", wallsOnly, {}, Status::NoWalkableSurface, "no ground"});

    NavMeshGeometry lowCeiling = BoxFloor();  // headroom 1.2 m, under the agent's 1.8 m
    // The ceiling reaches 1 m past the floor on every side, so no strip of floor is left with open
    // sky above it.
    lowCeiling.AddQuad({-1.0f, 1.2f, -1.0f}, {5.0f, 1.2f, -1.0f}, {5.0f, 1.2f, 5.0f},
                       {-1.0f, 1.2f, 5.0f});  // facing down, so not ground itself
    cases.push_back({"ceiling too low", lowCeiling, {}, Status::NoWalkableSurface, "no ground"});

    NavMeshGeometry upsideDown;
    upsideDown.AddQuad({0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4});  // normal points down
    cases.push_back({"floor facing down", upsideDown, {}, Status::NoWalkableSurface, "no ground"});
    return cases;
}

// Both kinds of floor are ground at their top.
TEST(NavMeshBuilderTest, TrianglesAndBoxesAreGroundAtTheirTop) {
    for (const NavMeshGeometry& floor : {Floor(), BoxFloor()}) {
        const NavMeshBuildResult result = NavMeshBuilder().Build(floor);
        ASSERT_TRUE(result.ok()) << result.message;
        // The sample starts 0.5 m above the floor, within the search distance of 1 m, and has to
        // come down onto the surface.
        const NavMeshHit hit = NavMeshQuery(*result.data.mesh()).SamplePosition({2, 0.5f, 2}, 1.0f);
        ASSERT_TRUE(hit.hit);
        EXPECT_NEAR(hit.position.y, 0.0f, 0.06f);
        // The agent radius keeps the mesh 0.3 m in from the edge.
        EXPECT_FALSE(NavMeshQuery(*result.data.mesh()).Raycast({2, 0, 2}, {2, 0, 3.5f}).hit);
        // The mesh ends near z = 4 - 0.3 = 3.7, so a ray to 3.5 stays inside while one to 3.95
        // meets the edge.
        EXPECT_TRUE(NavMeshQuery(*result.data.mesh()).Raycast({2, 0, 2}, {2, 0, 3.95f}).hit);
    }
}

TEST(NavMeshBuilderTest, RefusesBadInputWithAReason) {
    for (const BrokenInput& input : BrokenInputs()) {
        SCOPED_TRACE(input.name);
        const NavMeshBuildResult result = NavMeshBuilder(input.settings).Build(input.geometry);
        EXPECT_EQ(result.status, input.status) << ToString(result.status) << ": " << result.message;
        EXPECT_NE(result.message.find(input.messagePart), std::string::npos) << result.message;
        // A failed build must leave its data empty, so a caller can't load half a mesh by mistake.
        EXPECT_FALSE(result.data);
    }
}

// The door is what the cell size has to resolve: a 0.9 m door leaves a 0.3 m lane between
// the 0.3 m radii, a 0.5 m door none at all.
TEST(NavMeshBuilderTest, DoorsOpenOnlyWhenTheAgentFits) {
    struct Case {
        float doorWidth;
        NavMeshPathStatus expected;
    } cases[] = {
        {0.9f, NavMeshPathStatus::Complete},
        {1.5f, NavMeshPathStatus::Complete},
        {0.5f, NavMeshPathStatus::Partial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doorWidth);
        test::TestHouse house;
        house.doorWidth = c.doorWidth;
        const NavMeshBuildResult result = NavMeshBuilder().Build(house.Build());
        // The build succeeds even when the door is too narrow. The rooms are then not joined
        // through it, which shows up only in the path query.
        ASSERT_TRUE(result.ok()) << result.message;
        const NavMeshQuery query(*result.data.mesh());
        const NavMeshPath path = query.CalculatePath({3.0f, 0.0f, 3.0f}, {9.0f, 0.0f, 3.0f});
        EXPECT_EQ(path.status, c.expected);
        if (c.expected == NavMeshPathStatus::Complete) {
            EXPECT_NEAR(path.corners.back().x, 9.0f, 0.05f);
            // Start and goal are both at z = 3 and 6 m apart in x, so a length of about 6 m rules
            // out any detour.
            EXPECT_NEAR(path.Length(), 6.0f, 0.1f);  // straight through the door
        } else {
            // Calling back() on an empty vector is undefined, so the test has to stop here if
            // there are no corners.
            ASSERT_FALSE(path.corners.empty());
            EXPECT_LT(path.corners.back().x, test::TestHouse::kWallX0);  // stuck in room A
        }
    }
}

}  // namespace
}  // namespace engine
