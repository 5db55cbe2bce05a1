/*
 * Runs a FloorManager in a small simulated house and checks which floor a height belongs to, when
 * a change of shared floor is announced, and which monster counts as close. Tests move the
 * monsters directly, step time with Seconds, then read the manager's answers and the bools a
 * listener collected. GameState::enemy decides which monster matters, so the sandbox and
 * double-mode tests set it before loading. Stairs are checked in a level of their own, without
 * monsters.
 */
#include <gtest/gtest.h>

#include "HouseScene.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/FloorManager.h"

namespace {

using game::Enemy;
using game::FloorManager;
using game::GameState;
using game::Messages;
using house_test::BoolListener;
using house_test::HouseScene;

// A three-floor house cut at 3 m and 6 m with both monsters placed by the test.
class FloorTest : public HouseScene {
protected:
    // Both monsters start 20 m to the side and above the 3 m cut, so neither is close to the
    // player or on the ground floor until a test moves it.
    void LoadHouse() {
        Load([this] {
            floors = &engine::GameObject::Create("Floors").AddComponent<FloorManager>();
            floors->floor1 = 3.0f;
            floors->floor2 = 6.0f;
            krasue = &engine::GameObject::Create("Enemy_Krasue");
            charlie = &engine::GameObject::Create("Enemy_Charlie");
            floors->krasueT = krasue;
            floors->charlieT = charlie;
            krasue->transform().SetPosition({20.0f, 4.0f, 0.0f});   // floor 1
            charlie->transform().SetPosition({20.0f, 7.0f, 0.0f});  // floor 2
            heard = &engine::GameObject::Create("Ears").AddComponent<BoolListener>(
                Messages::ENEMY_ON_THE_SAME_FLOOR);
        });
    }

    FloorManager* floors = nullptr;
    engine::GameObject* krasue = nullptr;
    engine::GameObject* charlie = nullptr;
    BoolListener* heard = nullptr;
};

TEST_F(FloorTest, OnlyTheHeightCountsAndEachCutBelongsToTheFloorAbove) {
    LoadHouse();
    struct Case {
        float height;  ///< [m]
        int floor;
    };
    const Case cases[] = {{-1.0f, 0},  {0.0f, 0}, {2.999f, 0}, {3.0f, 1},
                          {5.999f, 1}, {6.0f, 2}, {40.0f, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(floors->GetFloor({-50.0f, c.height, 99.0f}), c.floor);
    }
}

TEST_F(FloorTest, AnnouncesEachChangeOfTheMonsterSharingThePlayersFloor) {
    LoadHouse();
    EXPECT_EQ(floors->playerT.Get(), &camera->gameObject()) << "found by its tag";
    Seconds(3.0f);
    EXPECT_TRUE(heard->values.empty()) << "nothing to say while it stays upstairs";

    krasue->transform().SetPosition({5.0f, 1.0f, 0.0f});
    // In the worst case a move waits 1 s for the next look and 1.5 s more for the decision, 2.5 s
    // in all, so 2.6 s is enough to catch it.
    Seconds(2.6f);  // floors are looked at each second, the decision each 1.5 s
    EXPECT_EQ(heard->values, std::vector<bool>{true});
    EXPECT_TRUE(floors->IsEnemyOnTheFloor());
    EXPECT_EQ(floors->GetPlayerFloor(), 0);

    Seconds(3.0f);
    EXPECT_EQ(heard->values.size(), 1u) << "no repeats while nothing changes";
    krasue->transform().SetPosition({5.0f, 7.0f, 0.0f});
    Seconds(2.6f);
    EXPECT_EQ(heard->values, (std::vector<bool>{true, false}));
}

TEST_F(FloorTest, SandboxRoundNeverUpdatesNorAnnounces) {
    GameState::enemy = Enemy::Sandbox;
    LoadHouse();
    krasue->transform().SetPosition({1.0f, 1.0f, 0.0f});
    charlie->transform().SetPosition({1.0f, 1.0f, 0.0f});
    Seconds(5.0f);
    EXPECT_TRUE(heard->values.empty());
    EXPECT_EQ(floors->krasueFloor, 0);
    EXPECT_EQ(floors->charlieFloor, 0);
    // At a height of 1 m the monsters are on floor 0 anyway, so it is the untouched lastCheckTime
    // that shows no look was taken. Both stand about 1.2 m from the eyes, yet neither counts as
    // close.
    EXPECT_EQ(floors->lastCheckTime, 0.0f);
    EXPECT_FALSE(floors->IsEnemyClose());
}

TEST_F(FloorTest, EitherMonsterCountsInDoubleMode) {
    GameState::enemy = Enemy::Double;
    LoadHouse();
    charlie->transform().SetPosition({0.0f, 1.0f, 10.0f});  // downstairs with the player
    Seconds(2.6f);
    EXPECT_EQ(heard->values, std::vector<bool>{true});
    EXPECT_TRUE(floors->IsEnemyClose());

    // Both moves happen between two frames, so no check can find the ground floor empty and the
    // state stays true without a second message.
    charlie->transform().SetPosition({0.0f, 7.0f, 30.0f});
    krasue->transform().SetPosition({0.0f, 1.0f, 11.0f});
    Seconds(2.6f);
    EXPECT_EQ(heard->values, std::vector<bool>{true}) << "the Krasue took Charlie's place";
    EXPECT_TRUE(floors->IsEnemyClose());
}

TEST_F(FloorTest, ClosenessFollowsTheRoundsMonster) {
    LoadHouse();
    auto& dog = engine::GameObject::Create("Enemy_Dog");
    floors->dogT = &dog;
    const glm::vec3 eyes = camera->transform().position();
    struct Case {
        Enemy enemy;
        float krasueAway, charlieAway, dogAway;  ///< from the player's eyes [m]
        bool close;
    };
    // The limit lies between 11.9 m and 12.1 m. Several rows put a monster that must not count at
    // 1 m, so picking the wrong one for the round flips the result.
    const Case cases[] = {
        {Enemy::Krasue, 11.9f, 50.0f, 50.0f, true}, {Enemy::Krasue, 12.1f, 1.0f, 1.0f, false},
        {Enemy::Custom, 11.9f, 50.0f, 50.0f, true}, {Enemy::Witch, 11.9f, 50.0f, 50.0f, true},
        {Enemy::Charlie, 1.0f, 12.1f, 1.0f, false}, {Enemy::Charlie, 50.0f, 11.9f, 50.0f, true},
        {Enemy::Dog, 50.0f, 50.0f, 11.9f, true},    {Enemy::Dog, 1.0f, 1.0f, 12.1f, false},
        {Enemy::Double, 11.9f, 50.0f, 50.0f, true}, {Enemy::Double, 50.0f, 11.9f, 50.0f, true},
        {Enemy::Double, 12.1f, 12.1f, 1.0f, false}, {Enemy::Sandbox, 1.0f, 1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.enemy)) + " " + std::to_string(c.krasueAway));
        GameState::enemy = c.enemy;
        krasue->transform().SetPosition(eyes + glm::vec3(c.krasueAway, 0.0f, 0.0f));
        charlie->transform().SetPosition(eyes + glm::vec3(0.0f, 0.0f, c.charlieAway));
        dog.transform().SetPosition(eyes + glm::vec3(0.0f, 0.0f, -c.dogAway));
        // No frame runs between the moves and this query, so the answer must come from the current
        // positions and not from the timed floor checks.
        EXPECT_EQ(floors->IsEnemyClose(), c.close);
    }
}

TEST_F(FloorTest, StairsAreTheBoxesOfTheRenderersTaggedStairs) {
    Load([this] {
        auto& flight = engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Stairs");
        flight.gameObject().SetTag("stairs");
        flight.transform().SetPosition({4.0f, 1.5f, 4.0f});
        // Around the centre (4, 1.5, 4) this size spans x 3 to 5, y 0 to 3 and z 2 to 6. The
        // corner (5, 3, 6) still counts, while x = 5.1 is outside.
        flight.transform().SetLocalScale({2.0f, 3.0f, 4.0f});
        auto& rug = engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Rug");
        rug.transform().SetPosition({0.0f, 0.0f, 0.0f});
        floors = &engine::GameObject::Create("Floors").AddComponent<FloorManager>();
    });
    ASSERT_EQ(floors->stairs.size(), 1u);
    EXPECT_TRUE(floors->IsOnStairs({4.0f, 1.0f, 4.0f}));
    EXPECT_TRUE(floors->IsOnStairs({5.0f, 3.0f, 6.0f}));  // on the box's corner
    EXPECT_FALSE(floors->IsOnStairs({5.1f, 1.0f, 4.0f}));
    EXPECT_FALSE(floors->IsOnStairs({0.0f, 0.0f, 0.0f}));  // the rug is no stairs
}

}  // namespace
