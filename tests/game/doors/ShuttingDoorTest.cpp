// The door that creaks open by itself and slams, when the monster is elsewhere.
#include <gtest/gtest.h>

#include "DoorScene.h"
#include "game/house/FloorManager.h"
#include "game/house/doors/ShuttingDoor.h"

namespace doors_test {
namespace {

constexpr const char* kHall = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
X exit
end

floor 0 elevation=0 height=3.2
#######
#.....#
#.....#
#.....#
#.....#
#X#####
end

objects
PlayerStart 0 3.5 4.5 facing=0
ShuttingDoor 0 3.5 1.5 facing=180 rotation=70
MoneyBag 0 1.5 4.5
StartingPosition 0 5.5 4.5
end
)";

class ShuttingDoorTest : public DoorScene {
protected:
    void SetUp() override {
        DoorScene::SetUp();
        LoadText(kHall);
        door = engine::FindObjectOfType<game::ShuttingDoor>();
        ASSERT_NE(door, nullptr);
        ASSERT_TRUE(door->doorMesh);
        // The floors are the test's to say.
        floors = &game::FloorManager::Instance();
        floors->SetEnabled(false);
        floors->isEnemyOnTheSameFloor = false;
    }
    // The player steps into the door's volume and out again.
    void PassBy() {
        glm::vec3 at = door->transform().position();
        at.y = 0.0f;
        Place(at);
        Place(at + glm::vec3(0.0f, 0.0f, -3.0f));
    }

    game::ShuttingDoor* door = nullptr;
    game::FloorManager* floors = nullptr;
};

TEST_F(ShuttingDoorTest, NeverMovesWhileTheMonsterIsOnThePlayersFloor) {
    floors->isEnemyOnTheSameFloor = true;
    for (int i = 0; i < 200; ++i)
        PassBy();
    StepSeconds(2.0f);
    EXPECT_EQ(Plays("door"), 0);
    EXPECT_NEAR(YawOf(*door->doorMesh), door->baseRotation, 0.01f);
}

// About one pass in seven creaks it open; each one slams shut.
TEST_F(ShuttingDoorTest, NowAndThenCreaksOpenAndSlamsShut) {
    EXPECT_EQ(door->rotation, 70);
    // Passes far enough apart that every creak and slam is heard on its own.
    constexpr int kPasses = 150;
    for (int i = 0; i < kPasses; ++i) {
        PassBy();
        StepSeconds(2.5f);
    }
    const int creaks = Plays("door");
    EXPECT_GT(creaks, kPasses * 8 / 100);
    EXPECT_LT(creaks, kPasses * 22 / 100);
    EXPECT_EQ(Plays("fx", "doorSlam"), creaks);

    // One creak, timed.
    Sounds().ClearEvents();
    while (Plays("door") == 0)
        PassBy();
    const float base = door->baseRotation;
    StepSeconds(1.3f);
    EXPECT_GT(YawOf(*door->doorMesh), base + 60.0f) << "not creaking open";
    EXPECT_EQ(Plays("fx", "doorSlam"), 0);
    StepSeconds(0.3f);
    EXPECT_EQ(Plays("fx", "doorSlam"), 1);
    StepSeconds(0.6f);
    EXPECT_NEAR(YawOf(*door->doorMesh), base, 0.5f);
}

}  // namespace
}  // namespace doors_test
