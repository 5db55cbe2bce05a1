// Doors that open for the player, and only for the player.
#include <gtest/gtest.h>

#include <string>

#include "DoorScene.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/KrasueManager.h"
#include "game/house/doors/DoorDouble.h"

namespace doors_test {
namespace {

using game::Door;

// Two rooms side by side (x 1..4 and 5..8) with the doorway between them at column 4; the door's
// legend line is the test's.
std::string TwoRooms(const std::string& doorLegend) {
    return "level Mansion\ncell 1\nfloor1 3.0\nfloor2 6.4\n\nlegend\n# wall\n. floor\n" +
           doorLegend +
           "\nX exit\nend\n\n"
           "floor 0 elevation=0 height=3.2\n"
           "#########\n"
           "#...#...#\n"
           "#...+...#\n"
           "#...#...#\n"
           "#X#######\n"
           "end\n\nobjects\nPlayerStart 0 2.5 2.5 facing=90\n"
           "MoneyBag 0 7.5 3.5\nStartingPosition 0 7.5 1.5\nend\n";
}

class DoorTest : public DoorScene {
protected:
    void LoadDoor(const std::string& doorLegend, bool withMonsters = false) {
        LoadText(TwoRooms(doorLegend), [withMonsters](engine::Scene& scene) {
            if (withMonsters)
                game::BuildEnemies(scene);
        });
        door = engine::FindObjectOfType<game::Door>();
        ASSERT_NE(door, nullptr);
        ASSERT_TRUE(door->doorCollider);
        ASSERT_TRUE(door->doorMesh);
    }
    // A standing spot `metres` in front of the door (behind it when negative), on the floor.
    glm::vec3 Front(float metres) const {
        glm::vec3 at = door->transform().position() + door->transform().forward() * metres;
        at.y = 0.0f;
        return at;
    }
    float FrontDistance(const glm::vec3& at) const {
        return glm::dot(at - door->transform().position(), door->transform().forward());
    }

    game::Door* door = nullptr;
};

// The player walks from one room to the other, from either side: the door opens as they come,
// swinging away from them, lets them through and closes behind them.
TEST_F(DoorTest, OpensAwayFromThePlayerLetsThemThroughAndClosesBehind) {
    LoadDoor("+ door");
    struct Case {
        float from;  ///< start, in front of the door [m]
        int swing;   ///< expected turn of the leaf [degrees]
    };
    for (const Case& c : {Case{1.8f, 90}, Case{-1.8f, -90}}) {
        SCOPED_TRACE(c.from);
        Place(Front(c.from));
        Sounds().ClearEvents();
        ASSERT_FALSE(door->isOpen);
        ASSERT_TRUE(WalkTo(Front(c.from * 0.3f), 3.0f));
        EXPECT_TRUE(door->isOpen);
        EXPECT_FALSE(door->doorCollider->activeSelf());
        EXPECT_EQ(door->rotation, c.swing);
        EXPECT_EQ(Plays("door"), 1);
        StepSeconds(Door::kOpenTime + 0.1f);
        EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation + c.swing, 0.5f);

        ASSERT_TRUE(WalkTo(Front(-c.from), 4.0f)) << "the player did not pass the doorway";
        EXPECT_LT(FrontDistance(player->transform().position()) * c.from, 0.0f);
        EXPECT_FALSE(door->isOpen);
        EXPECT_TRUE(door->doorCollider->activeSelf());
        EXPECT_EQ(Plays("door"), 2);  // the closing's own group is "door" too
        StepSeconds(game::Door::kCloseTime + 0.1f);
        EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation, 0.5f);
    }
}

TEST_F(DoorTest, ALockedDoorStaysShutAndBarsTheWay) {
    LoadDoor("+ door locked=true");
    EXPECT_TRUE(door->isLocked);
    Place(Front(1.8f));
    EXPECT_FALSE(WalkTo(Front(-1.8f), 4.0f));
    EXPECT_GT(FrontDistance(player->transform().position()), 0.0f);
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->doorCollider->activeSelf());
    EXPECT_EQ(Plays("door"), 0);
}

TEST_F(DoorTest, TheLevelsAngleSetsTheSwing) {
    LoadDoor("+ door angle=60");
    Place(Front(-1.8f));
    ASSERT_TRUE(WalkTo(Front(-0.5f), 3.0f));
    EXPECT_EQ(door->rotation, -60);
    StepSeconds(Door::kOpenTime + 0.1f);
    EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation - 60.0f, 0.5f);
}

// Leaving mid-opening: the leaf turns back from where it got to, and ends at rest.
TEST_F(DoorTest, LeavingWhileItOpensSwingsItBackToRest) {
    LoadDoor("+ door");
    Place(Front(1.8f));
    ASSERT_TRUE(WalkTo(Front(0.8f), 3.0f));
    ASSERT_TRUE(door->isOpen);
    StepSeconds(0.2f);
    const float partWay = YawOf(*door->doorMesh);
    EXPECT_GT(partWay, door->baseRotation + 1.0f);
    EXPECT_LT(partWay, door->baseRotation + 89.0f);
    Place(Front(1.8f));
    EXPECT_FALSE(door->isOpen);
    StepSeconds(Door::kCloseTime + 0.1f);
    EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation, 0.5f);
}

struct DoubleDoorCase {
    const char* legend;
    int secondLeafTurn;  ///< for a player coming from the front [degrees]
};

class DoubleDoorTest : public DoorTest, public ::testing::WithParamInterface<DoubleDoorCase> {};

TEST_P(DoubleDoorTest, TheSecondLeafTurnsAsTheLevelSays) {
    LoadDoor(GetParam().legend);
    auto* pair = dynamic_cast<game::DoorDouble*>(door);
    ASSERT_NE(pair, nullptr);
    ASSERT_TRUE(pair->doorMesh2);
    Place(Front(1.8f));
    ASSERT_TRUE(WalkTo(Front(0.5f), 3.0f));
    StepSeconds(Door::kOpenTime + 0.1f);
    EXPECT_NEAR(YawOf(*pair->doorMesh), pair->baseRotation + 90.0f, 0.5f);
    EXPECT_NEAR(YawOf(*pair->doorMesh2), pair->baseRotation2 + GetParam().secondLeafTurn, 0.5f);
    Place(Front(1.8f));
    StepSeconds(Door::kCloseTime + 0.1f);
    EXPECT_NEAR(YawOf(*pair->doorMesh), pair->baseRotation, 0.5f);
    EXPECT_NEAR(YawOf(*pair->doorMesh2), pair->baseRotation2, 0.5f);
}

// By default the leaves turn opposite ways, so both swing away from the player.
INSTANTIATE_TEST_SUITE_P(Pairs, DoubleDoorTest,
                         ::testing::Values(DoubleDoorCase{"+ door type=DoorDouble", -90},
                                           DoubleDoorCase{
                                               "+ door type=DoorDouble reverseAngle=false", 90}));

// A monster in the doorway is told to stop, by name; the door does not move for it.
TEST_F(DoorTest, AMonsterInTheDoorwayIsStoppedByNameAndTheDoorStaysShut) {
    LoadDoor("+ door", true);
    auto* krasue = engine::FindObjectOfType<game::KrasueManager>();
    ASSERT_NE(krasue, nullptr);
    engine::GameObject& monster = krasue->gameObject();
    ASSERT_TRUE(monster.activeInHierarchy());
    StepSeconds(0.5f);
    log->doorDetected.clear();

    // The player crossing the monsters' trigger posts nothing.
    Place(Front(1.8f));
    ASSERT_TRUE(WalkTo(Front(-1.8f), 4.0f));
    EXPECT_TRUE(log->doorDetected.empty());
    StepSeconds(Door::kCloseTime + 0.1f);

    if (auto* agent = monster.GetComponent<engine::NavMeshAgent>(); agent && agent->enabled())
        agent->Warp(Front(0.0f));
    else
        monster.transform().SetPosition(Front(0.0f));
    StepSeconds(0.2f);
    ASSERT_FALSE(log->doorDetected.empty());
    for (const std::string& name : log->doorDetected)
        EXPECT_EQ(name, "Enemy_Krasue");
    EXPECT_TRUE(krasue->isDoorDetected);
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->doorCollider->activeSelf());
    EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation, 0.5f);
}

// The school bell: a break leaves a classroom door standing open even when the player walks
// away; the next lesson shuts it, and then it answers the player again.
TEST_F(DoorTest, TheBellHoldsClassroomDoorsOpenForBreaksAndShutsThemForLessons) {
    LoadDoor("+ door classroom=true");
    EXPECT_EQ(door->gameObject().name().rfind("ClassroomDoor_", 0), 0u);
    Place(Front(1.8f));
    game::Messenger::post(game::Messages::BREAK_STARTED);
    runtime.StepFixed();
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->doorCollider->activeSelf());
    ASSERT_TRUE(WalkTo(Front(-0.2f), 3.0f));
    ASSERT_TRUE(WalkTo(Front(-1.8f), 3.0f));
    EXPECT_TRUE(door->isOpen) << "closed behind the player during the break";

    game::Messenger::post(game::Messages::LESSON_STARTED);
    runtime.StepFixed();
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->doorCollider->activeSelf());
    ASSERT_TRUE(WalkTo(Front(-0.5f), 3.0f));
    EXPECT_TRUE(door->isOpen) << "the door no longer answers the player after the lesson bell";

    // The bell rings while the player stands in the doorway: still open after the break.
    game::Messenger::post(game::Messages::BREAK_STARTED);
    runtime.StepFrames(3);
    EXPECT_TRUE(door->isOpen);
}

// The bell is not only the classrooms': every door of the school shuts for lessons and stands
// open for breaks.
TEST_F(DoorTest, AnOrdinaryDoorFollowsTheBellToo) {
    LoadDoor("+ door");
    Place(Front(1.8f));
    game::Messenger::post(game::Messages::BREAK_STARTED);
    runtime.StepFixed();
    EXPECT_TRUE(door->isOpen);
    EXPECT_FALSE(door->doorCollider->activeSelf());
    game::Messenger::post(game::Messages::LESSON_STARTED);
    runtime.StepFixed();
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(door->doorCollider->activeSelf());
    ASSERT_TRUE(WalkTo(Front(-1.8f), 4.0f)) << "after the lesson bell it answers the player";
}

}  // namespace
}  // namespace doors_test
