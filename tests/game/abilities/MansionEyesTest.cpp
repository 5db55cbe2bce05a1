/*
 * Runs the eye ability in the Mansion level from the content directory, driven by key presses and
 * stepped frames, and checks apart from it how a level's text settings become eye values. The
 * fixture opens a temporary preference store, loads the level file and registers a scene that
 * builds the level, the enemies and the eyes in that order. The tests then reach the result
 * through tags and the managers' instances. On the way out the scene is replaced before the
 * message tables and the preferences go.
 */
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "game/abilities/EyesBuilder.h"
#include "game/abilities/Vision.h"
#include "game/core/MessageTableRegistry.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"
#include "tests/game/abilities/EyesScene.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

// The shipped Mansion with its monsters and the eye ability, as its level scene sets them up.
class MansionEyes : public ::testing::Test {
protected:
    MansionEyes() {
        EXPECT_TRUE(engine::Preferences::Open(dataDir));
        runtime.AddSystem(std::make_unique<engine::InputSystem>());
        // Input state is static, so a key left over from an earlier test is dropped here.
        engine::Input::Reset();
    }
    ~MansionEyes() override {
        runtime.scenes().Register({"Empty", [](engine::Scene&) {}});
        // Loading an empty scene takes the Mansion's objects down while the message tables and
        // preferences still exist, so whatever they do on their way out finds both.
        runtime.scenes().LoadSceneNow("Empty");
        game::MessageTableRegistry::clearAllTables();
        engine::Preferences::Close();
    }

    // The level is loaded here and not in the constructor because ASSERT_TRUE returns from the
    // function, which needs a void one; a failed load then stops before the level is dereferenced.
    void SetUp() override {
        game::LevelLoadResult result =
            game::LoadLevelFile(game::LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion"));
        ASSERT_TRUE(result.ok());
        level = result.level;
        runtime.scenes().Register(
            {"Mansion", [this](engine::Scene& scene) {
                 scene.CreateObject("Cleaner").AddComponent<game::MessageTablesCleaner>();
                 // The log is created ahead of the level, the enemies and the eyes, so it is in
                 // place before they are.
                 log = &scene.CreateObject("BusLog").AddComponent<eyes_test::BusLog>();
                 game::BuildLevelScene(scene, *level);
                 auto& floors = game::FloorManager::Instance();
                 // The floor heights are set before the enemies and eyes are built, so these
                 // already find the level's own values.
                 floors.floor1 = level->floor1;
                 floors.floor2 = level->floor2;
                 game::BuildEnemies(scene);
                 game::BuildEyes(scene, game::EyesLevelValues::FromSettings(level->settings));
             }});
        runtime.scenes().LoadSceneNow("Mansion");
        runtime.StepFrames(2);
    }

    void PressEnemyVisionKey() {
        // Press and release go into separate frames so that the key is seen held for one frame;
        // releasing it lets a later call count as a new press.
        engine::Input::QueueKey(engine::Key::Q, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(engine::Key::Q, false);
        runtime.StepFrames(1);
    }

    // Members are initialised in the order of declaration, so the directory must stand above the
    // path taken from it. It is also destroyed after the runtime.
    testsupport::TemporaryDataDirectory dataDirectory_{"nokthar_mansion_eyes"};
    std::filesystem::path dataDir = dataDirectory_.path();
    engine::Runtime runtime;
    testsupport::GameTestEnvironment environment;  ///< after the runtime: reset once it stands
    std::shared_ptr<game::LevelData> level;
    eyes_test::BusLog* log = nullptr;
};

TEST_F(MansionEyes, TwelveEyesLieFourToAFloorAndOneIsInHand) {
    std::array<int, 3> perFloor{};
    auto& floors = game::FloorManager::Instance();
    for (engine::GameObject* eye : engine::GameObject::FindGameObjectsWithTag("eyes")) {
        // Stops at a tagged object without an Eye before it can spoil the count.
        ASSERT_NE(eye->GetComponent<game::Eye>(), nullptr);
        ++perFloor[floors.GetFloor(eye->transform().position())];
    }
    EXPECT_EQ(perFloor, (std::array<int, 3>{4, 4, 4}));
    EXPECT_EQ(game::EyesManager::Instance().GetAvailableEyes(), 1);
}

TEST_F(MansionEyes, AnEyeLooksThroughTheWokenKrasueForFourSeconds) {
    game::EnemyParent* krasue = game::EnemyManager::Instance().CurrentEnemy();
    ASSERT_NE(krasue, nullptr);
    engine::Camera* eyeCamera = krasue->enemyCamera.Get();
    ASSERT_NE(eyeCamera, nullptr);
    engine::Camera* playerCamera =
        engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
    EXPECT_FALSE(eyeCamera->enabled());

    PressEnemyVisionKey();
    EXPECT_TRUE(krasue->isActive) << "looking wakes a monster still asleep";
    EXPECT_TRUE(eyeCamera->enabled());
    EXPECT_FALSE(playerCamera->enabled());
    EXPECT_EQ(game::EyesManager::Instance().GetAvailableEyes(), 0);

    // At 60 frames a second this is 240 frames, on top of those the key helper ran, so the four
    // seconds are over.
    runtime.StepFrames(4 * 60);
    EXPECT_FALSE(eyeCamera->enabled());
    EXPECT_TRUE(playerCamera->enabled());
}

TEST(EyesLevelValues, ReadsTheLevelsSettingsAndKeepsDefaultsForUnreadableOnes) {
    using Values = game::EyesLevelValues;
    const Values read = Values::FromSettings({{"eyesAvailable", "2"}, {"eyesToCollect", "9"}});
    EXPECT_EQ(read.eyesAvailable, 2);
    EXPECT_EQ(read.eyesToCollect, 9);
    const Values bad = Values::FromSettings({{"eyesAvailable", "two"}, {"eyesToCollect", "-3"}});
    // The two fallbacks differ: the unreadable "two" leaves 0 in hand, while the negative "-3"
    // leaves the full 12 to collect.
    EXPECT_EQ(bad.eyesAvailable, 0);
    EXPECT_EQ(bad.eyesToCollect, 12);
}

}  // namespace
