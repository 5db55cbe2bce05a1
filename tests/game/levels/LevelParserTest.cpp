/*
 * Feeds small level texts to the loader and checks either the level that comes out or the errors
 * with their file, line and column. The bad cases start from one good text and change a single
 * spot with Edit, so the expected positions can be counted off that text. The later tests do the
 * same with a two-floor text for stairs, and with extra legend symbols for the way objects face.
 * The good texts must keep loading, or the cases built on them prove nothing.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/LevelLoader.h"

namespace game {
namespace {

// Two rooms joined by a door, a bag and a node in the far room, the exit below the near one.
// Line numbers of the cases below count from the first line of this text.
const std::string kTiny = R"(level Tiny
cell 1
floor1 3.0
floor2 6.4
legend
# wall
. floor
+ door
$ MoneyBag
n Node
X exit
end
floor 0 elevation=0 height=3.2
#########
#...#.n.#
#...+...#
#...#..$#
##X######
end
objects
PlayerStart 0 1.5 1.5
StartingPosition 0 2.5 3.5
end
)";

// Replaces only the first match and works on its own copy, so the shared texts stay as they are.
// When the pattern is not found, the calling test fails and the text comes back unchanged, which
// points to a base text that was edited without its cases.
std::string Edit(std::string text, const std::string& find, const std::string& replace) {
    const std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos)
        text.replace(at, find.size(), replace);
    return text;
}

// The starting point for the error table: this text must load without errors, so that an error in
// a case below comes from that case's edit.
TEST(LevelParser, TheTinyLevelLoads) {
    const LevelLoadResult result = LoadLevelText(kTiny, "tiny.level");
    for (const LevelError& error : result.errors)
        ADD_FAILURE() << error.ToString();
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.level->name, "Tiny");
    EXPECT_EQ(result.level->columns, 9);
    EXPECT_EQ(result.level->rows, 5);
    ASSERT_TRUE(result.level->navMesh);
}

// One edit of kTiny and the error it must cause. Lines and columns count from 1; 0 and 0 stand for
// an error about the level as a whole, which has no place in the text. The message is a fragment
// that must occur in the error's text, not the whole of it.
struct BadLevel {
    const char* name;
    std::string find;
    std::string replace;
    int line;
    int column;
    std::string message;
};

class LevelParserErrors : public testing::TestWithParam<BadLevel> {};

TEST_P(LevelParserErrors, NameFileLineColumnAndWhatIsWrong) {
    const BadLevel& bad = GetParam();
    const LevelLoadResult result = LoadLevelText(Edit(kTiny, bad.find, bad.replace), "tiny.level");
    EXPECT_FALSE(result.ok());
    // Searches the whole list, because one edit can cause several errors. Walling up the door of
    // kTiny cuts off both the node at 15:7 and the bag at 17:8, and two cases each look for their
    // own.
    const auto found =
        std::find_if(result.errors.begin(), result.errors.end(), [&](const LevelError& error) {
            return error.line == bad.line && error.column == bad.column &&
                   error.message.find(bad.message) != std::string::npos;
        });
    // Collects what was reported, so that a failing case shows the real positions beside the
    // expected one.
    std::string all;
    for (const LevelError& error : result.errors)
        all += "\n  " + error.ToString();
    // Must be fatal: the check after it reads through the iterator.
    ASSERT_NE(found, result.errors.end())
        << "expected " << bad.line << ":" << bad.column << " " << bad.message << ", got:" << all;
    EXPECT_EQ(found->file, "tiny.level");
}

const std::string kStart = "PlayerStart 0 1.5 1.5\n";

INSTANTIATE_TEST_SUITE_P(
    Table, LevelParserErrors,
    testing::Values(
        BadLevel{"UnknownSymbol", "#...#.n.#", "#...#.Q.#", 15, 7, "unknown symbol 'Q'"},
        BadLevel{"UnknownLegendKind", "n Node", "n Nodd", 10, 3, "unknown kind 'Nodd'"},
        BadLevel{"UnknownObjectKind", kStart, kStart + "Barrel 0 2.5 2.5\n", 22, 1,
                 "unknown kind 'Barrel'"},
        BadLevel{"UnknownSection", "cell 1", "cel 1", 2, 1, "unknown section 'cel'"},
        BadLevel{"BadHeaderNumber", "cell 1", "cell one", 2, 6, "bad number 'one' for cell"},
        BadLevel{"BadObjectNumber", kStart, "PlayerStart 0 1,5 1.5\n", 21, 15,
                 "bad number '1,5' for column"},
        BadLevel{"BadSettingNumber", kStart, kStart + "Node 0 2.5 2.5 h=high\n", 22, 16,
                 "bad number 'high' for h"},
        BadLevel{"NotKeyValue", kStart, kStart + "Node 0 2.5 2.5 loud\n", 22, 16,
                 "expected key=value"},
        BadLevel{"SettingOutOfRange", kStart, kStart + "Potion 0 2.5 2.5 id=3\n", 22, 18,
                 "id must be from 0 to 1, found 3"},
        BadLevel{"MissingRequiredSetting", kStart, kStart + "Potion 0 2.5 2.5\n", 22, 1,
                 "Potion needs the setting 'id'"},
        BadLevel{"DuplicateSymbol", "$ MoneyBag\n", "$ MoneyBag\n$ Eye\n", 10, 1,
                 "legend symbol '$' given twice"},
        BadLevel{"DoorwayInTheObjectList", kStart, kStart + "Door 0 2.5 2.5\n", 22, 1,
                 "drawn in the plan"},
        BadLevel{"OutsideTheMap", kStart, kStart + "Node 0 12.5 2.5\n", 22, 1,
                 "Node is outside the map"},
        BadLevel{"InsideAWall", kStart, kStart + "Node 0 4.5 1.5\n", 22, 1,
                 "Node is inside a wall at column 5, row 2"},
        BadLevel{"OnAFloorItIsNotOn", kStart, kStart + "Node 0 2.5 2.5 h=3.5\n", 22, 1,
                 "counts as floor 1"},
        BadLevel{"MissingFloor", kStart, kStart + "Node 2 2.5 2.5\n", 22, 1,
                 "which the level does not have"},
        BadLevel{"DoorWithoutWalls", "#...+...#", "#..+....#", 16, 4,
                 "needs walls on two opposite sides"},
        BadLevel{"UnreachableNode", "#...+...#", "#...#...#", 15, 7,
                 "Node cannot be reached from the PlayerStart"},
        BadLevel{"UnreachableBag", "#...+...#", "#...#...#", 17, 8,
                 "MoneyBag cannot be reached from the PlayerStart"},
        BadLevel{"NoPlayerStart", kStart, "", 0, 0, "exactly one PlayerStart, found 0"},
        BadLevel{"TwoPlayerStarts", kStart, kStart + kStart, 0, 0,
                 "exactly one PlayerStart, found 2"},
        BadLevel{"NoExit", "##X######", "#########", 0, 0, "the level has no exit"},
        BadLevel{"OnePortalForCharlie", kStart, kStart + "Portal 0 2.5 2.5\n", 22, 1,
                 "needs at least two for Charlie, found 1"},
        BadLevel{"MissingEnd", "StartingPosition 0 2.5 3.5\nend\n", "StartingPosition 0 2.5 3.5\n",
                 23, 0, "'end' is missing"},
        BadLevel{"TabInPlan", "#...#..$#", "#...#\t.$#", 17, 6, "tab in a plan"},
        BadLevel{"FloorOutOfOrder", "floor 0 elevation", "floor 1 elevation", 13, 7,
                 "expected floor 0, found floor 1"}),
    [](const testing::TestParamInfo<BadLevel>& info) { return std::string(info.param.name); });

TEST(LevelParser, OneRunReportsEveryBadLine) {
    std::string text = Edit(kTiny, "cell 1", "cell one");
    text = Edit(text, "n Node", "n Nodd");
    text = Edit(text, kStart, kStart + "Barrel 0 1 1\n");
    const LevelErrors errors = LoadLevelText(text, "tiny.level").errors;
    for (int line : {2, 10, 22}) {
        EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                                [line](const LevelError& error) { return error.line == line; }))
            << "no error on line " << line;
    }
}

TEST(LevelParser, AMissingFileIsNamed) {
    const LevelErrors errors = CheckLevelFile("/nonexistent/nowhere.level");
    // Fatal, because the next check reads the first element.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].ToString(),
              "/nonexistent/nowhere.level: cannot open the file: No such file or directory");
}

TEST(LevelParser, ErrorTextNamesFileLineAndColumn) {
    EXPECT_EQ((LevelError{"a.level", 12, 7, "unknown symbol 'Q'"}).ToString(),
              "a.level:12:7: unknown symbol 'Q'");
    EXPECT_EQ((LevelError{"a.level", 0, 0, "the level has no exit"}).ToString(),
              "a.level: the level has no exit");
}

// Two floors joined by one flight; the upper room is reached only by climbing it.
const std::string kTwoFloors = R"(level Stairs
cell 1
floor1 3.0
floor2 6.4
legend
# wall
. floor
^ stairs dir=north
n Node
X exit
end
floor 0 elevation=0 height=3.2
#####
#...#
#.^.#
#.^.#
#.^.#
#.^.#
#.^.#
#.^.#
#...#
##X##
end
floor 1 elevation=3.4 height=3.2
#####
#.n.#
## ##
## ##
## ##
## ##
## ##
## ##
#####
#####
end
objects
PlayerStart 0 2.5 8.5
MoneyBag 0 1.5 1.5
StartingPosition 0 3.5 1.5
end
)";

TEST(LevelStairs, ClimbToTheNextFloor) {
    const LevelLoadResult result = LoadLevelText(kTwoFloors, "stairs.level");
    for (const LevelError& error : result.errors)
        ADD_FAILURE() << error.ToString();
    ASSERT_TRUE(result.ok());
    // The six '^' cells in a column make one flight, not six. That the level loads also shows the
    // climb connects the floors, since the node upstairs would otherwise be refused as
    // unreachable.
    ASSERT_EQ(result.level->stairs.size(), 1u);
    EXPECT_EQ(result.level->stairs[0].climb, PlanDirection::North);
}

TEST(LevelStairs, StairsIntoAWallAreRefused) {
    // This row is the landing on the upper floor; the edit puts a wall where the top of the flight
    // arrives.
    const std::string text = Edit(kTwoFloors, "#.n.#", "#####");
    const LevelErrors errors = LoadLevelText(text, "stairs.level").errors;
    ASSERT_FALSE(errors.empty());
    // Reads the first error only, so the complaint about the flight has to come ahead of others
    // the edit may cause.
    EXPECT_NE(errors[0].message.find("must arrive on floor 1"), std::string::npos)
        << errors[0].ToString();
}

TEST(LevelStairs, AFloorOverTheStairsIsRefused) {
    std::string text = kTwoFloors;
    // The search starts at the upper floor's header, so the edit falls in that plan. The first
    // match is row 3, directly over the top cell of the flight, where the blank for an open hole
    // becomes a floor cell.
    const std::size_t upper = text.find("floor 1 elevation");
    text.replace(text.find("## ##", upper), 5, "##.##");
    const LevelErrors errors = LoadLevelText(text, "stairs.level").errors;
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].message.find("must be left open"), std::string::npos)
        << errors[0].ToString();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Where an object faces: a legend symbol turns its back to the wall beside it unless told.
TEST(LevelFacing, LegendObjectsBackOntoTheirWallUnlessTold) {
    // The cupboard goes into a corner with walls to its north and west, so the expected 180 also
    // fixes that the north wall wins. The wardrobe has its wall to the south and would face north,
    // at 0, without its setting; 90 can only come from the legend line.
    std::string text = Edit(kTiny, "n Node\n", "n Node\nc Cupboard\nw Wardrobe facing=90\n");
    text = Edit(text, "#...#.n.#", "#c..#.n.#");
    text = Edit(text, "#...#..$#", "#...#.w$#");
    const LevelLoadResult result = LoadLevelText(text, "tiny.level");
    for (const LevelError& error : result.errors)
        ADD_FAILURE() << error.ToString();
    ASSERT_TRUE(result.ok());
    // Keeps the last object of each kind, which is enough here because the kinds checked below
    // occur once in the text.
    std::map<std::string, float> facing;
    for (const LevelObject& object : result.level->objects)
        facing[object.kind] = object.facing;
    EXPECT_FLOAT_EQ(facing["Cupboard"], 180.0f) << "wall to the north: faces south";
    EXPECT_FLOAT_EQ(facing["Wardrobe"], 90.0f);
    EXPECT_FLOAT_EQ(facing["Door"], 90.0f) << "walls north and south: swings across east-west";
    EXPECT_FLOAT_EQ(facing["ExitDoor"], 0.0f) << "opens onto the floor to its north";
}

}  // namespace
}  // namespace game
