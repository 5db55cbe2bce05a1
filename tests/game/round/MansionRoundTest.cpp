/*
 * Plays whole rounds in the real Mansion with the game installed but no window. The constructor
 * installs the game into a private data directory and registers a scene made of the level plus the
 * round; Start sets the round's options, loads that scene and finds the player. The tests then
 * place the player, turn the view and queue taps at screen points, so input, camera, physics and
 * round logic are all exercised together. What happened is read from the message log, the game
 * state, the active scene and the files written.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "RoundFixture.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/text/Localization.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/MyScenes.h"
#include "game/house/FloorManager.h"
#include "game/levels/LevelSceneDefinition.h"
#include "game/round/ExitDoor.h"
#include "game/round/MoneyBag.h"
#include "game/round/MoneyBagsManager.h"
#include "game/round/ScreenFader.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/RoundBuilder.h"
#include "game/services/RemoteConfigInit.h"

namespace {

using game::GameState;
using game::MyScenes;

// The whole game installed headless, with the Mansion built by the level loader and the round
// put into it. The player is moved next to each thing and taps it on the screen.
class MansionRoundTest : public RoundFixture {
protected:
    MansionRoundTest() {
        // The test name and the process number keep tests that run at the same time from sharing
        // stored data.
        dataDirectory =
            std::filesystem::temp_directory_path() /
            ("nokthar-round-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
             std::to_string(::getpid()));
        // A process number can come round again, so leftovers of an earlier run are cleared before
        // the game reads the directory.
        std::filesystem::remove_all(dataDirectory);
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
        log.Listen();  // installing read the texts; the bus is still ours
        engine::SceneDefinition level = game::LevelSceneDefinition("Mansion", NOKTHAR_CONTENT_DIR);
        runtime.scenes().Register({"MansionRound",
                                   [build = level.build](engine::Scene& scene) {
                                       // The cleaner comes first, ahead of the objects that the
                                       // level and the round create, and BuildRound comes last
                                       // because it works on the finished level.
                                       scene.CreateObject("MessageTablesCleaner")
                                           .AddComponent<game::MessageTablesCleaner>();
                                       build(scene);
                                       game::BuildRound(scene);
                                   },
                                   level.prepare});
    }
    ~MansionRoundTest() override {
        // The game is shut down before its directory is deleted, so it is not still using files
        // there.
        game::ShutdownGame();
        std::filesystem::remove_all(dataDirectory);
    }

    // The options are written before the load, since the scene is built from them. Stored
    // preferences that matter to a round have to be set before this call as well.
    void Start() {
        GameState::level = game::Level::Mansion;
        GameState::difficulty = game::Difficulty::Casual;
        GameState::enemy = game::Enemy::Krasue;
        GameState::mode = game::Mode::STANDARD;
        ASSERT_NE(runtime.scenes().LoadSceneNow("MansionRound"), nullptr);
        runtime.StepFrames(3 * 60);  // the fade-in is over
        player = engine::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        controller = player->GetComponent<engine::FirstPersonController>();
        eyes = engine::FindObjectOfType<engine::FirstPersonCamera>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(eyes, nullptr);
    }

    // Stands the player `distance` away from `point` on the side with room to stand, looking at
    // it, and taps where it shows on the screen.
    void Tap(const glm::vec3& point, const glm::vec3& standOn, float distance) {
        // Stays the choice when all four directions are blocked, so the player is then placed
        // there anyway.
        glm::vec3 side{0.0f, 0.0f, 1.0f};
        for (const glm::vec3 direction :
             {glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), glm::vec3(0, 0, -1), glm::vec3(-1, 0, 0)}) {
            // Looks from 1 m above the ground, 0.4 m further than the player will stand, to leave
            // room for the body. For a bag at 0.6 m the ray is 1 m long. The first free direction
            // wins.
            const auto wall = engine::Physics::Raycast(
                standOn + glm::vec3(0.0f, 1.0f, 0.0f), direction, distance + 0.4f,
                engine::LayerMask::GetMask({"Walls", "Furniture", "Doors"}));
            if (!wall) {
                side = direction;
                break;
            }
        }
        player->transform().SetPosition(standOn + side * distance);
        // The player looks back along the side, and yaw 0 faces +z. Standing on the +x side
        // therefore gives atan2(-1, 0), or -90 degrees.
        controller->SetYaw(glm::degrees(std::atan2(-side.x, -side.z)));
        const glm::vec3 camera = standOn + side * distance + glm::vec3(0.0f, 1.6f, 0.0f);
        const glm::vec3 toPoint = point - camera;
        // Negative pitch looks down. For a bag the point is 1.35 m below the eyes and 0.6 m ahead,
        // which gives about -66 degrees.
        eyes->SetPitch(
            glm::degrees(std::atan2(toPoint.y, glm::length(glm::vec2(toPoint.x, toPoint.z)))));
        // The new position and angles have to reach the camera before the point is projected, or
        // the tap would land where the point was seen earlier.
        runtime.StepFrames(2);
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(point);
        engine::Input::QueueTap({screen.x, screen.y});
        runtime.StepFrames(20);  // past the tap guard
    }
    // Aims a quarter of a metre above the bag's origin, so the tap meets its body and not the
    // floor under it.
    void TapBag(game::MoneyBag& bag) {
        const glm::vec3 at = bag.transform().position();
        Tap(at + glm::vec3(0.0f, 0.25f, 0.0f), at, 0.6f);
    }
    // Needs no search for a free side: the door's forward axis gives the way into the house. The
    // pitch is fixed and need not centre the door, because the tap goes to wherever the point
    // shows on the screen.
    void TapDoor() {
        engine::GameObject* door = engine::GameObject::FindWithTag("ExitDoor");
        ASSERT_NE(door, nullptr);
        const glm::vec3 at = door->transform().position();
        const glm::vec3 inward = door->transform().forward();
        player->transform().SetPosition(at + inward * 0.9f);
        controller->SetYaw(glm::degrees(std::atan2(-inward.x, -inward.z)));
        eyes->SetPitch(-15.0f);
        runtime.StepFrames(2);
        const glm::vec3 screen =
            engine::Camera::main()->WorldToScreenPoint(at + glm::vec3(0, 1.1f, 0));
        engine::Input::QueueTap({screen.x, screen.y});
        runtime.StepFrames(20);
    }
    std::vector<game::MoneyBag*> ActiveBags() {
        return engine::FindObjectsOfType<game::MoneyBag>();
    }
    std::string ActiveScene() { return runtime.scenes().GetActiveScene()->name(); }

    std::filesystem::path dataDirectory;
    engine::GameObject* player = nullptr;
    engine::FirstPersonController* controller = nullptr;
    engine::FirstPersonCamera* eyes = nullptr;
};

TEST_F(MansionRoundTest, CasualRoundFromTheFirstBagToTheOutro) {
    Start();
    // 30 bags of the level's spots: 12, 6 and 12 per floor; 6 to take.
    std::array<int, 3> perFloor{};
    game::FloorManager& floors = game::FloorManager::Instance();
    // Fetched once, so the indices stay put while bags are taken; each tap below uses a bag not
    // used before.
    std::vector<game::MoneyBag*> bags = ActiveBags();
    for (game::MoneyBag* bag : bags)
        ++perFloor[floors.GetFloor(bag->transform().position())];
    EXPECT_EQ(perFloor, (std::array<int, 3>{12, 6, 12}));
    ASSERT_FALSE(log.objectives.empty());
    EXPECT_EQ(log.objectives.front(), "0/6");

    for (int taken = 0; taken < 5; ++taken) {
        TapBag(*bags[taken]);
        EXPECT_EQ(log.bagsFound, taken + 1) << "bag " << taken + 1;
        // The monster wakes with the third bag, and the count staying at 1 shows that later bags
        // do not wake it again.
        EXPECT_EQ(log.monsterActivated, taken >= 2 ? 1 : 0) << "bag " << taken + 1;
    }
    // Five of six bags are taken, so the door must still refuse. Its text is the first feedback of
    // the round, which means that taking bags posted none.
    TapDoor();
    ASSERT_EQ(log.feedback.size(), 1u);
    EXPECT_EQ(log.feedback.back(), engine::Tr("QuitCondition"));
    EXPECT_EQ(log.wins, 0);

    TapBag(*bags[5]);
    EXPECT_EQ(log.bagsFound, 6);
    EXPECT_EQ(log.objectives.back(), engine::Tr("FindTheExitAndEscape"));
    // With the goal reached, a seventh bag is refused: it stays where it is and the count does not
    // move.
    TapBag(*bags[6]);
    EXPECT_EQ(log.bagsFound, 6);
    EXPECT_TRUE(bags[6]->gameObject().activeSelf());
    EXPECT_EQ(log.feedback.back(), engine::Tr("YouHaveEnough"));

    const double before = engine::Time::timeSinceLevelLoad();
    TapDoor();
    EXPECT_EQ(log.wins, 1);
    EXPECT_EQ(log.monsterActivated, 1);
    EXPECT_TRUE(GameState::exitedThroughDoor);
    // Strictly greater, because TapDoor steps frames before its tap is handled.
    EXPECT_GT(GameState::roundTime, before);
    EXPECT_EQ(GameState::bagsCollected, 6);
    GameState::skipTipsAndChats = false;  // a person reads the outro
    // TapDoor has already stepped 20 frames after queuing the tap, so about two and a half seconds
    // pass in all.
    runtime.StepFrames(130);
    EXPECT_EQ(ActiveScene(), MyScenes::OUTRO);
}

TEST_F(MansionRoundTest, SkippedOutroLeadsToThePostGameScene) {
    engine::Preferences::SetInt("SKIP_OUTRO_MANSION", 1);
    Start();
    // Opens the door without collecting any bags, since only the way out matters here.
    game::MoneyBagsManager::Instance().canEscape = true;
    std::vector<std::string> opened;
    // Set after Start, so the load of the round itself is not recorded and the first entry is the
    // scene the door leads to.
    runtime.scenes().onSceneLoaded = [&opened](engine::Scene& scene) {
        opened.push_back(scene.name());
    };
    TapDoor();
    EXPECT_EQ(log.wins, 1);
    runtime.StepFrames(130);
    // Straight past the outro; the post-round scene then moves on by its own rules.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL);
    // Searches the whole list, as the outro must not turn up later either.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), std::string(MyScenes::OUTRO)), 0);
}

// The analytics file of a headless round: the start and the end, with the round's parameters.
TEST_F(MansionRoundTest, TheAnalyticsFileHoldsTheRoundsStartAndEnd) {
    engine::GameObject& services = engine::GameObject::Create("RemoteConfig");
    services.AddComponent<game::RemoteConfigInit>();
    // Start loads another scene, and the service object has to survive that to record the round.
    engine::DontDestroyOnLoad(services);
    // Each turn waits for the background work and then steps the game once, so that finished
    // results can be taken up. The limit of 60 turns makes a service that never gets ready fail
    // the check below and not hang the test.
    for (int frame = 0; frame < 60 && !GameState::remoteServiceReady; ++frame) {
        engine::BackgroundWork::WaitIdle(std::chrono::seconds(5));
        runtime.StepFixed();
    }
    ASSERT_TRUE(GameState::remoteServiceReady);
    Start();
    game::MoneyBagsManager::Instance().canEscape = true;
    TapDoor();
    ASSERT_EQ(log.wins, 1);

    // Read while the game is still installed, so both events must have reached the disk by the
    // time the door tap is done.
    std::ifstream file(dataDirectory / "analytics.jsonl");
    ASSERT_TRUE(file.is_open());
    std::map<std::string, nlohmann::json> events;
    // The file holds one JSON object per line. Events are keyed by name, so if a name occurs twice
    // the later one is kept.
    for (std::string line; std::getline(file, line);) {
        nlohmann::json event = nlohmann::json::parse(line);
        events[event["name"].get<std::string>()] = event["params"];
    }
    ASSERT_TRUE(events.contains("level_start"));
    ASSERT_TRUE(events.contains("level_end"));
    const nlohmann::json expected = {{"location", "Mansion"},
                                     {"opponent", "Krasue"},
                                     {"mode", "STANDARD"},
                                     {"difficulty", "Casual"}};
    // The start and the end must carry the same four values, so that the two events of a round can
    // be matched.
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(events["level_start"][key], value) << key;
        EXPECT_EQ(events["level_end"][key], value) << key;
    }
    EXPECT_EQ(events["level_end"]["result"], "WIN");
    // The key really contains a space; only its presence is checked, not its value.
    EXPECT_TRUE(events["level_start"].contains("expert mode"));
}

}  // namespace
