/*
 * Checks how the lights, the upper lamps and a computer screen react when the monster shares the
 * player's floor. The fixture builds a three-floor house in which a SwitchLog records the "on" and
 * "off" calls; tests move the player or the monster, wait for the floor manager to notice, then
 * read the log over a stretch of play. Some tests skip the floor manager and post the message, or
 * call the component, directly to see the immediate effect.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HouseScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/BlackoutIfSameFloor.h"
#include "game/house/BlackoutManager.h"
#include "game/house/BlackoutPc.h"
#include "game/house/FloorManager.h"
#include "game/house/Lamp.h"

namespace {

using game::BlackoutManager;
using game::FloorManager;
using game::Messages;
using game::Messenger;
using house_test::HouseScene;
using house_test::SwitchLog;

// Floors cut at 3 m and 6 m, the light switch with one logged handler, the player standing on
// `playerFloor` and the Krasue hunting on the floor above (or below, from the top floor).
class FlickerTest : public HouseScene {
protected:
    // Runs `build` last, when the floors, the switch, the player and the monster are in place.
    // Heights follow from the floor number: on floor 1 the player is at 0.9 + 3 = 3.9 m, between
    // the cuts at 3 m and 6 m.
    void LoadHouse(int playerFloor, const std::function<void()>& build) {
        Load([&] {
            floors = &engine::GameObject::Create("Floors").AddComponent<FloorManager>();
            lights = &engine::GameObject::Create("Lights").AddComponent<SwitchLog>();
            engine::GameObject::Create("Switch").AddComponent<BlackoutManager>();
            player->transform().SetPosition({0.0f, 0.9f + 3.0f * playerFloor, 0.0f});
            krasue = &engine::GameObject::Create("Enemy_Krasue");
            // Starts the monster on a different floor from the player: players on 0, 1 and 2 get
            // it on 1, 2 and 1, at 4, 7 and 4 m.
            krasue->transform().SetPosition(
                {20.0f, 1.0f + 3.0f * (playerFloor == 2 ? 1 : playerFloor + 1), 0.0f});
            floors->krasueT = krasue;
            build();
        });
        Seconds(1.0f);  // the floor manager has looked where the player is
        ASSERT_EQ(floors->GetPlayerFloor(), playerFloor);
        // Drops whatever was switched while the house was settling, so a test starts with an empty
        // log.
        lights->calls.clear();
    }

    // Moves the monster and waits for the floor manager's news (up to 2.5 s late).
    void MonsterOn(int floor) {
        krasue->transform().SetPosition({20.0f, 1.0f + 3.0f * floor, 0.0f});
        Seconds(2.6f);
    }
    void StandOn(int floor) {
        player->transform().SetPosition({0.0f, 0.9f + 3.0f * floor, 0.0f});
        Seconds(1.1f);
        ASSERT_EQ(floors->GetPlayerFloor(), floor);
    }

    // Switches seen over `seconds` of play.
    std::vector<std::string> Watch(float seconds) {
        // Cleared first, so the result holds only this stretch; the log itself keeps the same
        // calls until something clears it.
        lights->calls.clear();
        Seconds(seconds);
        return lights->calls;
    }
    // Needs both words as well as the number: twenty times "on" is no stutter. Over a one-second
    // watch, 20 calls mean a switch every 50 ms on average.
    static bool Stutters(const std::vector<std::string>& calls) {
        return calls.size() >= 20 && std::count(calls.begin(), calls.end(), "off") > 0 &&
               std::count(calls.begin(), calls.end(), "on") > 0;
    }

    FloorManager* floors = nullptr;
    SwitchLog* lights = nullptr;
    engine::GameObject* krasue = nullptr;
};

TEST_F(FlickerTest, LightsStutterWhileTheMonsterSharesTheFloorAndComeBackWhenItLeaves) {
    game::BlackoutIfSameFloor* flicker = nullptr;
    LoadHouse(0, [&] {
        flicker = &engine::GameObject::Create("Flicker").AddComponent<game::BlackoutIfSameFloor>();
    });
    EXPECT_TRUE(Watch(1.0f).empty());
    MonsterOn(0);
    EXPECT_TRUE(flicker->isEnemyOnTheSameFloor);
    EXPECT_TRUE(Stutters(Watch(1.0f)));

    MonsterOn(1);
    EXPECT_FALSE(flicker->isEnemyOnTheSameFloor);
    // The lights came back on during the wait in MonsterOn, and Watch cleared that call, so a
    // quiet second is expected here.
    EXPECT_EQ(Watch(1.0f), std::vector<std::string>{}) << "left on";
    EXPECT_EQ(lights->calls, std::vector<std::string>{});

    // The news of its leaving lights everything at once, before the next frame.
    flicker->EnemyOnTheSameFloor(true);
    // Puts the lights out by hand and forgets that call, so the "on" below can only come from the
    // news that the monster has left.
    BlackoutManager::Instance().Off();
    lights->calls.clear();
    flicker->EnemyOnTheSameFloor(false);
    EXPECT_EQ(lights->calls, std::vector<std::string>{"on"});
}

TEST_F(FlickerTest, UpperFloorLampsStutterOnlyWithThePlayerUpThere) {
    game::Lamp* lamp = nullptr;
    LoadHouse(2, [&] { lamp = &engine::GameObject::Create("Lamp").AddComponent<game::Lamp>(); });
    MonsterOn(2);
    EXPECT_TRUE(lamp->isEnemyOnTheSameFloor);
    EXPECT_TRUE(Stutters(Watch(1.0f)));

    // Both on the middle floor: the upper lamps have nothing to do with it.
    StandOn(1);
    // Going by the ground floor keeps the two apart for 2.6 s before the monster joins the player
    // on floor 1.
    MonsterOn(0);
    MonsterOn(1);
    EXPECT_FALSE(lamp->isEnemyOnTheSameFloor);
    EXPECT_TRUE(Watch(1.0f).empty());
}

TEST_F(FlickerTest, OneComponentsFalseTurnsTheLightsOnWhileAnotherStillFlickers) {
    game::Lamp* lamp = nullptr;
    LoadHouse(0, [&] {
        engine::GameObject::Create("Flicker").AddComponent<game::BlackoutIfSameFloor>();
        lamp = &engine::GameObject::Create("Lamp").AddComponent<game::Lamp>();
    });
    MonsterOn(0);
    EXPECT_TRUE(Stutters(Watch(1.0f)));
    // The lamp heard the same news, but the player is downstairs: it lights everything up.
    BlackoutManager::Instance().Off();
    // No frame is stepped between clearing the log and reading it, so the other component cannot
    // add a switch and the single "on" is the lamp's.
    lights->calls.clear();
    lamp->EnemyOnTheSameFloor(true);
    EXPECT_EQ(lights->calls, std::vector<std::string>{"on"});
    EXPECT_TRUE(Stutters(Watch(1.0f))) << "the other one goes on stuttering";
}

// Adds a monitor to the house. The two materials share a shader, so the tests tell blue from black
// by comparing pointers.
class ComputerTest : public FlickerTest {
protected:
    void LoadOffice(int playerFloor) {
        LoadHouse(playerFloor, [this] {
            auto& monitor =
                engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube, "Monitor");
            screen = &monitor;
            pc = &monitor.gameObject().AddComponent<game::BlackoutPc>();
            pc->blueScreen = blue;
            pc->blackScreen = black;
        });
    }
    std::shared_ptr<engine::Material> blue = std::make_shared<engine::Material>("Unlit/Color");
    std::shared_ptr<engine::Material> black = std::make_shared<engine::Material>("Unlit/Color");
    engine::MeshRenderer* screen = nullptr;
    game::BlackoutPc* pc = nullptr;
};

TEST_F(ComputerTest, ScreenFlashesBlueInStepWithTheBlackoutOnTheMiddleFloor) {
    LoadOffice(1);
    // Posted by hand, with the monster still on floor 2. The handler runs inside the call, which
    // is why the flag can be checked before any frame.
    Messenger::post(Messages::ENEMY_ON_THE_SAME_FLOOR, true);
    EXPECT_TRUE(pc->isBlueScreenOn);
    int blueFrames = 0;
    int blackFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        lights->calls.clear();
        runtime.StepFrames(1);
        // The log is emptied before each frame, so its last entry is the state that frame ended
        // in. Frames without a switch say nothing new and are skipped.
        if (lights->calls.empty())
            continue;
        const bool dark = lights->calls.back() == "off";
        EXPECT_EQ(screen->sharedMaterial(), dark ? blue.get() : black.get());
        ++(dark ? blueFrames : blackFrames);
    }
    // Both colours must have turned up; otherwise the loop could pass without having compared
    // anything.
    EXPECT_GT(blueFrames, 0);
    EXPECT_GT(blackFrames, 0);

    Messenger::post(Messages::ENEMY_ON_THE_SAME_FLOOR, false);
    EXPECT_FALSE(pc->isBlueScreenOn);
    EXPECT_EQ(screen->sharedMaterial(), black.get());
    EXPECT_EQ(lights->calls.back(), "on");
    EXPECT_TRUE(Watch(1.0f).empty());
}

TEST_F(ComputerTest, StaysBlackWithThePlayerOnAnotherFloor) {
    LoadOffice(2);
    // The message alone is not enough: with the player on floor 2 the computer neither turns blue
    // nor touches the lights.
    Messenger::post(Messages::ENEMY_ON_THE_SAME_FLOOR, true);
    EXPECT_FALSE(pc->isBlueScreenOn);
    EXPECT_EQ(screen->sharedMaterial(), black.get());
    EXPECT_TRUE(Watch(1.0f).empty());
}

}  // namespace
