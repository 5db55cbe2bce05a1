/*
 * Checks the shipped level files themselves, so that an edit to a plan which drops something the
 * game needs fails here and not in play. The fixture loads one level per test through the real
 * loader, and the tests then count its objects by kind, by floor or by index and compare the
 * counts with what the rounds ask for. The shared tests run for the three levels; fixtures derived
 * from the same class add checks for a single level. One test leaves the counting aside and asks
 * the navmesh for paths.
 */
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshQuery.h"
#include "game/core/GameConfig.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelNavigation.h"

namespace game {
namespace {

using PerFloor = std::array<int, 3>;

// The witch totems that may burn at once on each floor at Nightmare, the most of any difficulty.
constexpr PerFloor kNightmareTotems{8, 3, 10};

// The scene picks the file to load and the level picks the bag quotas in GameConfig, so both must
// name the same level.
struct LevelCase {
    const char* scene;
    Level level;
};

// Tests may use level() freely: the fatal assertion in SetUp makes GoogleTest skip the test body
// when the file did not load.
class LevelFiles : public testing::TestWithParam<LevelCase> {
protected:
    void SetUp() override {
        result_ = LoadLevelFile(LevelFilePath(NOKTHAR_CONTENT_DIR, GetParam().scene));
        // The loader's errors are reported one by one ahead of the assertion, so a broken file
        // shows its whole list of mistakes and not just that loading failed.
        for (const LevelError& error : result_.errors)
            ADD_FAILURE() << error.ToString();
        ASSERT_TRUE(result_.ok());
    }

    const LevelData& level() const { return *result_.level; }

    // Objects of a kind per floor, counted by height as the floor manager counts them.
    PerFloor CountPerFloor(const std::string& kind, const std::string& key = {},
                           const std::string& value = {}) const {
        // One slot per floor, so FloorOfHeight must answer 0, 1 or 2 for the objects counted here.
        PerFloor counts{0, 0, 0};
        for (const LevelObject& object : level().objects) {
            // With an empty key only the kind decides. With a key, the object's setting must also
            // equal the value, as when potions are counted apart by id.
            if (object.kind != kind || (!key.empty() && object.Get(key) != value))
                continue;
            // The floor comes from the object's height in the world, not from the floor it was
            // written under. The added 0.01 settles an object that lies exactly on a dividing
            // height, or a rounding error below it, in favour of the upper floor.
            ++counts[level().FloorOfHeight(level().WorldPosition(object).y + 0.01f)];
        }
        return counts;
    }

    int Count(const std::string& kind) const {
        const PerFloor counts = CountPerFloor(kind);
        return counts[0] + counts[1] + counts[2];
    }

    // A set swallows duplicates, and an object without an index shows up as -1. Where two objects
    // must not share an index, check Count as well, as is done for Portrait.
    std::set<int> Indices(const std::string& kind) const {
        std::set<int> indices;
        for (const LevelObject& object : level().objects) {
            if (object.kind == kind)
                indices.insert(object.GetInt("index", -1));
        }
        return indices;
    }

    LevelLoadResult result_;
};

TEST_P(LevelFiles, ThreeFloorsSplitByFloor1AndFloor2) {
    ASSERT_EQ(level().storeys.size(), 3u);
    // Probes 1.6 above each storey's elevation, clear of the floor surface, and expects the
    // storey's own number back.
    for (int floor = 0; floor < 3; ++floor)
        EXPECT_EQ(level().FloorOfHeight(level().storeys[floor].elevation + 1.6f), floor);
    // Several flights leaving the same floor collapse into one entry. The exact comparison also
    // rules out a flight that starts on floor 2.
    std::set<int> climbs;
    for (const LevelStairs& flight : level().stairs)
        climbs.insert(flight.floor);
    EXPECT_EQ(climbs, (std::set<int>{0, 1})) << "stairs from floor 0 and from floor 1";
}

TEST_P(LevelFiles, EveryFloorHasSpareSpotsForTheRandomChoices) {
    // Takes the largest quota for each floor separately, so the three numbers may come from
    // different difficulties.
    PerFloor mostBags{0, 0, 0};
    for (Difficulty difficulty : {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                  Difficulty::Hard, Difficulty::Nightmare}) {
        const BagsPerFloor& quota = GameConfig::GetBagsToActivate(GetParam().level, difficulty);
        for (int floor = 0; floor < 3; ++floor)
            mostBags[floor] = std::max(mostBags[floor], quota[floor]);
    }
    const PerFloor bags = CountPerFloor("MoneyBag");
    const PerFloor eyes = CountPerFloor("Eye");
    const PerFloor nodes = CountPerFloor("Node");
    const PerFloor starts = CountPerFloor("StartingPosition");
    const PerFloor portals = CountPerFloor("Portal");
    const PerFloor meat = CountPerFloor("Meat");
    const PerFloor totems = CountPerFloor("WitchTotem");
    const PerFloor decorations = CountPerFloor("HalloweenProp");
    const PerFloor pumpkins = CountPerFloor("RunningPumpkin");
    // The two potion ids are counted apart, since plenty of one must not hide the lack of the
    // other on a floor.
    const PerFloor potions0 = CountPerFloor("Potion", "id", "0");
    const PerFloor potions1 = CountPerFloor("Potion", "id", "1");
    const PerFloor icons0 = CountPerFloor("PotionIcon0");
    const PerFloor icons1 = CountPerFloor("PotionIcon1");
    const PerFloor lights = CountPerFloor("CeilingLight");
    const PerFloor lamps = CountPerFloor("Lamp");
    const PerFloor wakers = CountPerFloor("ActivateEnemy");
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        // Bags and totems need strictly more spots than are used at once, or the choice among them
        // would be no choice. For totems this means at least 9, 4 and 11 spots on floors 0, 1 and
        // 2.
        EXPECT_GT(bags[floor], mostBags[floor]);
        EXPECT_GE(eyes[floor], 5);
        EXPECT_GE(nodes[floor], 3);
        EXPECT_GE(starts[floor], 3);
        EXPECT_GE(portals[floor], 2);
        EXPECT_GE(meat[floor], 1);
        EXPECT_GT(totems[floor], kNightmareTotems[floor]);
        EXPECT_GE(decorations[floor], 1);
        EXPECT_GE(pumpkins[floor], 1);
        EXPECT_GE(potions0[floor], 1);
        EXPECT_GE(potions1[floor], 1);
        EXPECT_GE(icons0[floor], 1);
        EXPECT_GE(icons1[floor], 1);
        EXPECT_GE(lights[floor], 1);
        EXPECT_GE(lamps[floor], 1);
        EXPECT_GE(wakers[floor], 1);
    }
}

TEST_P(LevelFiles, HoldsEveryFurnitureKindDoorsAndTheExit) {
    // Count adds up the three floors, so one object of the kind anywhere in the level is enough.
    for (const char* kind : {"Cupboard", "Wardrobe", "Toilet", "Freezer", "Drawer", "Suitcase",
                             "Bathroom", "Door", "ExitDoor", "Candle", "JackO"})
        EXPECT_GE(Count(kind), 1) << kind;
    EXPECT_EQ(Count("PlayerStart"), 1);
}

TEST_P(LevelFiles, EveryBagAndTheExitHaveACompletePathFromTheStart) {
    // A second opinion on reachability: real paths, not the loader's flood fill.
    const engine::NavMeshQuery query(*level().navMesh->mesh());
    // The result is dereferenced without a check: the loader refuses a level that does not have
    // exactly one PlayerStart.
    const auto start = std::find_if(level().objects.begin(), level().objects.end(),
                                    [](const LevelObject& o) { return o.kind == "PlayerStart"; });
    const glm::vec3 from = LevelNavigation::ReachPoint(level(), *start);
    for (const LevelObject& object : level().objects) {
        if (object.kind != "MoneyBag" && object.kind != "ExitDoor" &&
            object.kind != "StartingPosition")
            continue;
        // The target is moved onto the mesh first, searching within 1.3 of the object's reach
        // point.
        const glm::vec3 to =
            query.SamplePosition(LevelNavigation::ReachPoint(level(), object), 1.3f).position;
        const engine::NavMeshPath path = query.CalculatePath(from, to);
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete)
            << object.kind << " at line " << object.where.line << ":" << object.where.column;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelFiles,
                         testing::Values(LevelCase{"Mansion", Level::Mansion},
                                         LevelCase{"Hospital", Level::Hospital},
                                         LevelCase{"School", Level::School}),
                         [](const testing::TestParamInfo<LevelCase>& info) {
                             // GoogleTest builds the test name from this, so scene names must be
                             // unique and made of plain letters and digits.
                             return std::string(info.param.scene);
                         });

// A derived fixture has its own parameter list and does not repeat the LevelFiles tests, so the
// checks below run for the Mansion alone.
class MansionFile : public LevelFiles {};

TEST_P(MansionFile, HoldsThePuzzlesAndTheMap) {
    // The sets must match exactly: a missing index, an extra one or an object with no index at all
    // fails.
    EXPECT_EQ(Indices("Portrait"), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Indices("Sketch"), (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(Indices("SketchSlot"), (std::set<int>{0, 1, 2, 3}));
    // Four objects with four different indices leave no room for a duplicate.
    EXPECT_EQ(Count("Portrait"), 4);
    EXPECT_EQ(Count("PortraitsWardrobe"), 1);
    EXPECT_EQ(Count("PortraitsMinigame"), 1);
    EXPECT_EQ(Count("Safe"), 1);
    EXPECT_GE(Count("SafeFragment"), 4) << "the safe draws four of them";
    EXPECT_EQ(Count("BasementDoor"), 1);
    EXPECT_EQ(Count("SecretRoomDoor"), 1);
    EXPECT_GE(Count("Saw"), 1);
    EXPECT_EQ(CountPerFloor("FloorMap"), (PerFloor{1, 1, 1}));
    const PerFloor fragments = CountPerFloor("MapFragment");
    for (int floor = 0; floor < 3; ++floor)
        EXPECT_GE(fragments[floor], 1) << "floor " << floor;
    for (const char* prop : {"Piano", "Phone", "Gramofon", "MusicBox", "Radio", "Globe",
                             "ShakingItem", "EatingRats", "StaticTv", "SoundTrap"})
        EXPECT_GE(Count(prop), 1) << prop;
}

INSTANTIATE_TEST_SUITE_P(Levels, MansionFile,
                         testing::Values(LevelCase{"Mansion", Level::Mansion}));

class SchoolFile : public LevelFiles {};

TEST_P(SchoolFile, HoldsClassroomDoorsAndTheClocksOfTheBell) {
    // Each comparison adds 0 or 1. A door without the classroom setting counts as an ordinary
    // door.
    int classroomDoors = 0;
    for (const LevelObject& object : level().objects)
        classroomDoors += object.kind == "Door" && object.GetBool("classroom", false);
    EXPECT_GE(classroomDoors, 3);
    EXPECT_GE(Count("BreakLessonClock"), 3);
    EXPECT_EQ(Count("LessonBreakManager"), 1);
    EXPECT_EQ(Count("BreakSoundsManager"), 1);
}

INSTANTIATE_TEST_SUITE_P(Levels, SchoolFile, testing::Values(LevelCase{"School", Level::School}));

class HospitalFile : public LevelFiles {};

TEST_P(HospitalFile, HoldsTheWardProps) {
    for (const char* prop : {"Negatoscope", "BlackoutPc", "HospitalBed", "Printer"})
        EXPECT_GE(Count(prop), 1) << prop;
}

INSTANTIATE_TEST_SUITE_P(Levels, HospitalFile,
                         testing::Values(LevelCase{"Hospital", Level::Hospital}));

}  // namespace
}  // namespace game
