// A flight walled on one side and open on the other: what the loader builds beside it, and the
// way the navmesh leads onto it.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/NavMeshBuildResult.h"
#include "engine/nav/NavMeshQuery.h"
#include "game/levels/LevelLayout.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelNavigation.h"

namespace game {
namespace {

// Columns 2-3 climb north over rows 3-8; column 1 beside them is wall, column 4 open floor.
// Rows run down the page along -Z, eleven of them: the foot's edge is at z = 2, the top's at 8.
constexpr const char* kStairwell =
    "level Mansion\ncell 1\nfloor1 3.0\nfloor2 6.4\n\nlegend\n# wall\n. floor\n"
    "^ stairs dir=north\nX exit\nend\n\n"
    "floor 0 elevation=0 height=3.2\n"
    "#######\n"
    "#.....#\n"
    "#.....#\n"
    "##^^..#\n"
    "##^^..#\n"
    "##^^..#\n"
    "##^^..#\n"
    "##^^..#\n"
    "##^^..#\n"
    "#.....#\n"
    "#X#####\n"
    "end\n\n"
    "floor 1 elevation=3.4 height=3.2\n"
    "#######\n"
    "#.....#\n"
    "#.....#\n"
    "##  ###\n"
    "##  ###\n"
    "##  ###\n"
    "##  ###\n"
    "##  ###\n"
    "##  ###\n"
    "#######\n"
    "#######\n"
    "end\n\n"
    "objects\nPlayerStart 0 4.5 9.5 facing=0\nMoneyBag 0 5.5 1.5\nStartingPosition 0 1.5 "
    "1.5\nend\n";

constexpr float kFootEdgeZ = 2.0f;    ///< [m]
constexpr float kOpenSideX = 4.0f;    ///< east edge of the flight [m]
constexpr float kWalledSideX = 2.0f;  ///< west edge of the flight [m]

class OpenSidedFlight : public testing::Test {
protected:
    void SetUp() override {
        LevelLoadResult loaded = LoadLevelText(kStairwell, "stairwell.level");
        ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front().message);
        level_ = loaded.level;
        layout_ = LevelLayout::Build(*level_);
    }
    std::vector<LevelBox> Boxes(Surface surface) const {
        std::vector<LevelBox> found;
        std::copy_if(layout_.boxes.begin(), layout_.boxes.end(), std::back_inserter(found),
                     [surface](const LevelBox& box) { return box.surface == surface; });
        return found;
    }

    std::shared_ptr<LevelData> level_;
    LevelLayout layout_;
};

TEST_F(OpenSidedFlight, TheOpenSideGetsABanisterAHandAboveEveryTread) {
    const std::vector<LevelBox> steps = Boxes(Surface::Step);
    const std::vector<LevelBox> banisters = Boxes(Surface::Banister);
    ASSERT_FALSE(steps.empty());
    ASSERT_EQ(banisters.size(), steps.size()) << "one length of banister per tread, one side";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        const LevelBox& step = steps[i];
        const LevelBox& banister = banisters[i];
        EXPECT_FLOAT_EQ(banister.max.x, kOpenSideX);
        EXPECT_NEAR(banister.max.x - banister.min.x, LevelLayout::kBanisterThickness, 1e-5f);
        EXPECT_GT(banister.min.x, kWalledSideX);
        EXPECT_FLOAT_EQ(banister.min.z, step.min.z);
        EXPECT_FLOAT_EQ(banister.max.z, step.max.z);
        EXPECT_NEAR(banister.max.y, step.max.y + LevelLayout::kBanisterHeight, 1e-5f);
    }
}

// From beside the low treads on the open side, the way up goes round the banister's end to the
// foot: over the side a walker would straddle two treads, one too high to step.
TEST_F(OpenSidedFlight, TheNavmeshLeadsOntoTheFlightOnlyAtItsFoot) {
    const engine::NavMeshBuildResult built = LevelNavigation::Build(*level_, layout_);
    ASSERT_TRUE(built.ok()) << built.message;
    const engine::NavMeshQuery query(*built.data.mesh());
    const glm::vec3 besideTheLowTreads{4.5f, 0.0f, 3.4f};
    const glm::vec3 landing{2.5f, 3.4f, 9.5f};
    const engine::NavMeshPath path = query.CalculatePath(besideTheLowTreads, landing);
    ASSERT_GE(path.corners.size(), 2u);
    ASSERT_NEAR(path.corners.back().y, landing.y, 0.2f) << "the path does not reach the landing";
    const auto roundTheFoot = std::find_if(path.corners.begin(), path.corners.end(),
                                           [](const glm::vec3& c) { return c.z < kFootEdgeZ; });
    EXPECT_NE(roundTheFoot, path.corners.end()) << "the path climbs on over the side";
}

}  // namespace
}  // namespace game
