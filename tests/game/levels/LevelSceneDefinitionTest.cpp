/*
 * Builds complete scenes from the shipped level files in a fresh engine runtime and inspects the
 * objects that result. The Mansion fixture loads the file, registers a scene whose callback builds
 * the level, loads that scene and steps the engine; its tests then compare the scene with the
 * counts taken from the file. Separate tests cover behaviours registered per kind, and scene
 * definitions that read their own file, including one whose level is refused. In all of them
 * registration has to come before the scene is loaded, because loading is what runs the build.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/levels/LevelSceneBuilder.h"
#include "game/levels/LevelSceneDefinition.h"

namespace game {
namespace {

using engine::GameObject;

// The Mansion built into a fresh runtime, as its level scene would be.
class MansionScene : public testing::Test {
protected:
    void SetUp() override {
        LevelLoadResult result = LoadLevelFile(LevelFilePath(NOKTHAR_CONTENT_DIR, "Mansion"));
        ASSERT_TRUE(result.ok());
        level_ = result.level;
        // The counts from the file are the expected values that tests hold against the built
        // scene.
        for (const LevelObject& object : level_->objects)
            ++kinds_[object.kind];
        // The callback reads level_ while the scene is being loaded, so level_ has to be set by
        // then.
        runtime_.scenes().Register(
            {"Mansion", [this](engine::Scene& scene) { BuildLevelScene(scene, *level_); }});
        scene_ = runtime_.scenes().LoadSceneNow("Mansion");
        ASSERT_NE(scene_, nullptr);
        // The tests look at the scene after two frames, not straight after the build.
        runtime_.StepFrames(2);
    }

    // Objects switched off are skipped by the engine's Find; look through the scene instead.
    GameObject* Named(const std::string& name) const {
        // Returns the first object of that name, or null. The scene keeps ownership.
        for (const auto& object : scene_->objects()) {
            if (object->name() == name)
                return object.get();
        }
        return nullptr;
    }

    // Walks the scene's own list like Named, so objects that are switched off are counted too.
    int Tagged(const std::string& tag) const {
        int count = 0;
        for (const auto& object : scene_->objects())
            count += object->CompareTag(tag);
        return count;
    }

    engine::Runtime runtime_;
    std::shared_ptr<LevelData> level_;
    std::map<std::string, int> kinds_;
    engine::Scene* scene_ = nullptr;
};

TEST_F(MansionScene, ThePlayerHasItsBodyHeartAndCamera) {
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // FindWithTag hands back a single object and would not reveal a second player, hence the
    // count.
    EXPECT_EQ(Tagged("Player"), 1);
    EXPECT_EQ(player->layer(), engine::Layers::NameToLayer("LocalPlayer"));
    ASSERT_NE(player->GetComponent<engine::CapsuleCollider>(), nullptr);

    GameObject* heart = GameObject::FindWithTag("Heart");
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->parent(), player);
    // Heights are compared as differences from the player, so the check holds wherever the level
    // puts its start.
    EXPECT_NEAR(heart->transform().position().y - player->transform().position().y, 1.3f, 1e-4f);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera that the engine calls main must hang directly under the player, not merely stand
    // near it.
    EXPECT_EQ(&camera->gameObject().transform().parent()->gameObject(), player);
    EXPECT_NEAR(camera->transform().position().y - player->transform().position().y, 1.6f, 1e-4f);
}

TEST_F(MansionScene, TheThreeMonstersWaitSwitchedOffWithTheirPoints) {
    for (const char* name : {"Enemy_Krasue", "Enemy_Charlie", "Enemy_Dog"}) {
        SCOPED_TRACE(name);
        // Looked up with Named because the monsters are switched off at this point.
        GameObject* monster = Named(name);
        ASSERT_NE(monster, nullptr);
        EXPECT_FALSE(monster->activeSelf());
        EXPECT_EQ(monster->tag(), "Enemy");
        EXPECT_EQ(monster->layer(), engine::Layers::NameToLayer("Enemy"));
        EXPECT_NE(monster->GetComponent<engine::NavMeshAgent>(), nullptr);
        for (const char* point : {"raycastOrigin", "monsterFaceZoomPoint"})
            EXPECT_NE(monster->FindChild(point), nullptr) << point;
        // The camera objects must exist from the start, but with the camera component itself
        // disabled.
        for (const char* camera : {"EnemyCamera", "MonsterOverlayCamera"}) {
            GameObject* holder = monster->FindChild(camera);
            ASSERT_NE(holder, nullptr) << camera;
            ASSERT_NE(holder->GetComponent<engine::Camera>(), nullptr) << camera;
            EXPECT_FALSE(holder->GetComponent<engine::Camera>()->enabled()) << camera;
        }
    }
    // Cannot be null here: the fatal assertion in the loop has already left the test if this
    // monster is missing.
    GameObject* krasue = Named("Enemy_Krasue");
    ASSERT_NE(krasue->FindChild("KrasueModel"), nullptr);
    ASSERT_NE(krasue->FindChild("WitchModel"), nullptr);
    // activeSelf is the object's own switch and does not depend on its parent, so this model reads
    // as on while the monster around it is off. Switching the monster on therefore shows this
    // model and not the other.
    EXPECT_TRUE(krasue->FindChild("KrasueModel")->activeSelf());
    EXPECT_FALSE(krasue->FindChild("WitchModel")->activeSelf());
    EXPECT_NE(krasue->FindChild("chinaFaceZoomPoint"), nullptr);
}

TEST_F(MansionScene, ASwitchedOnMonsterStandsOnTheNavmesh) {
    ASSERT_TRUE(engine::NavMesh::Current().isLoaded());
    GameObject* dog = Named("Enemy_Dog");
    dog->SetActive(true);
    // The agent is asked for its place on the navmesh only after the monster has been on for two
    // frames.
    runtime_.StepFrames(2);
    auto* agent = dog->GetComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(agent->isOnNavMesh());
    GameObject* exit = GameObject::FindWithTag("ExitDoor");
    ASSERT_NE(exit, nullptr);
    // The path ends one unit in front of the exit, on the side the door faces, not at the door
    // itself. Only a complete path counts; one that stops short of the goal fails.
    const engine::NavMeshPath path = engine::NavMesh::CalculatePath(
        dog->transform().position(), exit->transform().position() + exit->transform().forward());
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete);
}

TEST_F(MansionScene, EveryPlacedObjectKeepsItsTagLayerAndSettings) {
    // Equal counts check both directions: no placed object lost its tag, and nothing else carries
    // it. Tags are not always the kind's name: Eye becomes "eyes" and Node becomes "node", and
    // code that searches by tag depends on that spelling.
    EXPECT_EQ(Tagged("MoneyBag"), kinds_["MoneyBag"]);
    EXPECT_EQ(Tagged("eyes"), kinds_["Eye"]);
    EXPECT_EQ(Tagged("node"), kinds_["Node"]);
    EXPECT_EQ(Tagged("StartingPosition"), kinds_["StartingPosition"]);
    EXPECT_EQ(Tagged("SafeFragment"), kinds_["SafeFragment"]);
    EXPECT_EQ(Tagged("Saw"), kinds_["Saw"]);
    EXPECT_EQ(Tagged("ExitDoor"), kinds_["ExitDoor"]);

    const int interactable = engine::Layers::NameToLayer("Interactable");
    for (GameObject* bag : GameObject::FindGameObjectsWithTag("MoneyBag")) {
        EXPECT_EQ(bag->layer(), interactable);
        ASSERT_NE(bag->GetComponent<engine::BoxCollider>(), nullptr);
        // The treats are part of the bag from the start but switched off.
        ASSERT_NE(bag->FindChild("treats"), nullptr);
        EXPECT_FALSE(bag->FindChild("treats")->activeSelf());
    }
    GameObject* safe = GameObject::Find("Safe_1");
    ASSERT_NE(safe, nullptr);
    EXPECT_NE(safe->FindChild("BasementKey"), nullptr);
}

// Kinds the game has no behaviour for are read from the file but not built: the scene shows
// none of them rather than shapes that do nothing.
TEST_F(MansionScene, ThingsWithoutTheirBehaviourAreLeftOutAndEveryOtherPlacedThingIsBuilt) {
    // A built object carries a LevelObjectSettings whose kind matches the name in the file, which
    // allows the two counts to be compared kind by kind.
    std::map<std::string, int> built;
    for (auto* settings : engine::FindObjectsOfType<game::LevelObjectSettings>(true))
        ++built[settings->kind];
    for (const game::LevelKind& kind : game::LevelKinds::All()) {
        // Kinds that the Mansion does not contain are passed over, as their absence from the scene
        // would prove nothing.
        if (kind.leftOutOfScenes && kinds_[kind.name] > 0) {
            EXPECT_EQ(built[kind.name], 0) << kind.name << " is built";
        }
    }
    // The witch's totems, the Halloween things, the props and the portraits puzzle are built,
    // whatever the round.
    for (const char* kind :
         {"WitchTotem", "RunningPumpkin", "JackO", "HalloweenProp", "Piano", "MusicBox", "Gramofon",
          "Radio", "Globe", "Phone", "ShakingItem", "EatingRats", "StaticTv", "Portrait", "Sketch",
          "SketchSlot", "PortraitsWardrobe", "PortraitsMinigame"}) {
        // Checked first, because with none in the file the comparison below would pass as 0 equal
        // to 0.
        EXPECT_GT(kinds_[kind], 0) << kind << " is in the file";
        EXPECT_EQ(built[kind], kinds_[kind]) << kind;
    }
}

TEST_F(MansionScene, StairsAreTaggedAndDrawn) {
    // Tagged steps without a MeshRenderer add nothing, so the total covers visible steps only.
    int drawnSteps = 0;
    for (GameObject* step : GameObject::FindGameObjectsWithTag("stairs"))
        drawnSteps += step->GetComponent<engine::MeshRenderer>() != nullptr;
    EXPECT_GT(drawnSteps, 2 * 10) << "two flights of more than ten steps";
}

TEST_F(MansionScene, WallsAndFloorsAreSolidOnTheirLayer) {
    GameObject* player = GameObject::FindWithTag("Player");
    // Both rays start 1.3 above the player's position, inside its body. The layer masks leave out
    // LocalPlayer, so the player's own collider cannot be what they hit.
    const glm::vec3 chest = player->transform().position() + glm::vec3(0.0f, 1.3f, 0.0f);
    const auto floor = engine::Physics::Raycast(chest, {0.0f, -1.0f, 0.0f}, 5.0f,
                                                engine::LayerMask::GetMask({"Walls"}));
    ASSERT_TRUE(floor.has_value());
    // The solid surface of the ground floor has to lie at height 0, within a millimetre if units
    // are metres.
    EXPECT_NEAR(floor->point.y, 0.0f, 1e-3f);
    // The exit wall stands behind the start.
    const auto wall = engine::Physics::Raycast(
        chest, {0.0f, 0.0f, -1.0f}, 5.0f, engine::LayerMask::GetMask({"Walls", "Interactable"}));
    ASSERT_TRUE(wall.has_value());
    // Something on the Walls or the Interactable layer must be less than one unit behind the
    // start; the ray itself would reach five.
    EXPECT_LT(wall->distance, 1.0f);

    GameObject* root = GameObject::Find("Level");
    ASSERT_NE(root, nullptr);
    auto* info = root->GetComponent<LevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->levelName, "Mansion");
    // 3.4 + 1.6 is 5.0, a height that must fall between the two dividing heights of the level.
    EXPECT_EQ(info->FloorOf(3.4f + 1.6f), 1);
}

// A kind's behaviour, registered by the folder that writes it, goes on every object of the kind.
class TaggedBehaviour : public engine::Component {
public:
    // Filled in by the registered callback from the LevelObject it is given, so a test can tell
    // whether the callback got the right source object and not just that it ran.
    std::string floorSeen;
};

TEST(LevelBehaviours, ARegisteredBehaviourGoesOnEveryObjectOfItsKind) {
    engine::Runtime runtime;
    LevelLoadResult result = LoadLevelFile(LevelFilePath(NOKTHAR_CONTENT_DIR, "School"));
    ASSERT_TRUE(result.ok());
    std::shared_ptr<LevelData> level = result.level;
    // Must be registered before the scene loads, since the callback runs while the level is being
    // built.
    LevelBehaviours::Register(
        "BreakLessonClock", [](GameObject& object, const LevelObject& source) {
            object.AddComponent<TaggedBehaviour>().floorSeen = std::to_string(source.floor);
        });
    // The callback holds its own shared pointer, so the level data lives as long as the scene
    // registration does.
    runtime.scenes().Register(
        {"School", [level](engine::Scene& scene) { BuildLevelScene(scene, *level); }});
    engine::Scene* scene = runtime.scenes().LoadSceneNow("School");
    // The registry is reached through static functions and is not tied to this runtime. Clearing
    // it straight after the load, ahead of the checks, keeps the callback out of later tests even
    // when a check fails.
    LevelBehaviours::Clear();
    int clocks = 0;
    int withBehaviour = 0;
    for (const auto& object : scene->objects()) {
        auto* settings = object->GetComponent<LevelObjectSettings>();
        if (!settings || settings->kind != "BreakLessonClock")
            continue;
        ++clocks;
        auto* behaviour = object->GetComponent<TaggedBehaviour>();
        // Adds 1 only if the behaviour is there and its text matches the floor in the settings: a
        // clock on floor 1 must have seen "1".
        withBehaviour += behaviour && behaviour->floorSeen == std::to_string(settings->floor);
        EXPECT_NE(object->FindChild("clockHand"), nullptr);
        EXPECT_NE(object->FindChild("clockHand2"), nullptr);
    }
    // Makes sure there are clocks at all, as the next line would also accept 0 equal to 0.
    EXPECT_GE(clocks, 3);
    EXPECT_EQ(withBehaviour, clocks);
    // rfind with position 0 looks at the beginning of the name only, so this counts names that
    // start with the prefix.
    int classroomDoors = 0;
    for (const auto& object : scene->objects())
        classroomDoors += object->name().rfind("ClassroomDoor_", 0) == 0;
    EXPECT_GE(classroomDoors, 3);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

TEST(LevelSceneDefinition, PreparesTheFileAndBuildsTheLevel) {
    engine::Runtime runtime;
    runtime.scenes().Register(LevelSceneDefinition("Hospital", NOKTHAR_CONTENT_DIR));
    // An asynchronous load advances as frames are stepped. The loop stops as soon as it is done
    // and gives up after 20 frames, so a load that never finishes fails the test and does not hang
    // it.
    auto load = runtime.scenes().LoadSceneAsync("Hospital");
    for (int frame = 0; frame < 20 && !load->isDone(); ++frame)
        runtime.StepFrames(1);
    ASSERT_TRUE(load->isDone());
    EXPECT_NE(engine::GameObject::FindWithTag("Player"), nullptr);
    EXPECT_TRUE(engine::NavMesh::Current().isLoaded());
}

TEST(LevelSceneDefinition, ALevelThatFailsTheCheckLeavesTheSceneEmpty) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's files.
    const std::filesystem::path content = std::filesystem::temp_directory_path() /
                                          ("nokthar-level-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(content / "levels");
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the scene loads. "zero" is not a number the cell header accepts.
    std::ofstream(content / "levels" / "broken.level") << "level Broken\ncell zero\n";
    engine::Runtime runtime;
    runtime.scenes().Register(LevelSceneDefinition("Broken", content));
    // A refused level does not stop the load: the scene still arrives, with no objects in it.
    engine::Scene* scene = runtime.scenes().LoadSceneNow("Broken");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->objectCount(), 0u);
    std::filesystem::remove_all(content);
}

}  // namespace
}  // namespace game
