/*
 * Loads each level named at the end from its content file, builds it as a scene and checks the
 * furniture found there. Objects are recognised by the kind in their LevelObjectSettings; the kind
 * decides which child must exist, which component is expected and which of its references must be
 * set. Nothing is tapped here: the wiring is tested, not the movement.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"
#include "game/house/furniture/Bathroom.h"
#include "game/house/furniture/FurnitureBehaviours.h"
#include "game/house/furniture/OpeningFurniture.h"
#include "game/house/furniture/Toilet.h"
#include "game/house/furniture/Wardrobe.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/levels/LevelSceneBuilder.h"
#include "tests/support/GameTestEnvironment.h"

namespace {

using engine::GameObject;

// Every piece of furniture drawn in the shipped levels gets its behaviour on the part that
// moves, with the pose it opens to and the body that carries it.
class ShippedLevelsTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs before the test body, so the behaviours are registered by the time BuildLevelScene is
    // called.
    void SetUp() override { game::FurnitureBehaviours::Register(); }

    testsupport::GameTestEnvironment environment;
};

TEST_P(ShippedLevelsTest, EveryPieceHasItsBehaviourOnThePartThatMoves) {
    game::LevelLoadResult loaded =
        game::LoadLevelFile(game::LevelFilePath(NOKTHAR_CONTENT_DIR, GetParam()));
    ASSERT_TRUE(loaded.ok());
    engine::Runtime runtime;
    // The callback keeps a reference to `loaded`, which therefore has to be declared before the
    // runtime and outlive it.
    runtime.scenes().Register(
        {"Level", [&](engine::Scene& scene) { game::BuildLevelScene(scene, *loaded.level); }});
    engine::Scene* scene = runtime.scenes().LoadSceneNow("Level");
    ASSERT_NE(scene, nullptr);
    runtime.StepFrames(2);

    // Kinds whose moving child must carry an OpeningFurniture; a Cupboard, for example, is
    // searched for its `door`. Wardrobe and Bathroom use other components and have branches of
    // their own.
    const std::map<std::string, std::string> movingPart{{"Cupboard", "door"},
                                                        {"Toilet", "door"},
                                                        {"Freezer", "lid"},
                                                        {"Drawer", "drawer"},
                                                        {"Suitcase", "lid"}};
    std::map<std::string, int> seen;
    for (const auto& object : scene->objects()) {
        const auto* settings = object->GetComponent<game::LevelObjectSettings>();
        if (!settings)
            continue;
        const std::string& kind = settings->kind;
        SCOPED_TRACE(object->name());
        if (auto part = movingPart.find(kind); part != movingPart.end()) {
            ++seen[kind];
            GameObject* moving = object->FindChild(part->second);
            // An ASSERT ends the test for this level at the first piece without its part, because
            // the checks below dereference it.
            ASSERT_NE(moving, nullptr);
            auto* furniture = moving->GetComponent<game::OpeningFurniture>();
            ASSERT_NE(furniture, nullptr);
            EXPECT_NE(furniture->endTransform.Get(), nullptr);
            EXPECT_EQ(furniture->furnitureCollider.Get(), moving->GetComponent<engine::Collider>());
            ASSERT_NE(furniture->rigidb.Get(), nullptr);
            EXPECT_TRUE(furniture->rigidb->isKinematic());
            EXPECT_EQ(moving->layer(), engine::Layers::NameToLayer("Interactable"));
            if (kind == "Toilet") {
                EXPECT_NE(dynamic_cast<game::Toilet*>(furniture)->enemyDetectorCollider.Get(),
                          nullptr);
            }
        } else if (kind == "Wardrobe") {
            ++seen[kind];
            GameObject* door = object->FindChild("door");
            ASSERT_NE(door, nullptr);
            EXPECT_NE(door->GetComponent<game::Wardrobe>(), nullptr);
        } else if (kind == "Bathroom") {
            ++seen[kind];
            auto* lightSwitch = object->GetComponent<game::Bathroom>();
            ASSERT_NE(lightSwitch, nullptr);
            EXPECT_NE(lightSwitch->coll.Get(), nullptr);
            EXPECT_NE(lightSwitch->sparks.Get(), nullptr);
        }
    }
    // Indexing gives 0 for a kind that was not met, so a level without cupboards fails here. The
    // other counts are not checked, so a level may lack those kinds.
    EXPECT_GT(seen["Cupboard"], 0) << "the levels hide the player in cupboards";
}

// GetParam() passes each name to LevelFilePath, so a further level is covered by adding its name
// here.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsTest,
                         ::testing::Values("Mansion", "Hospital", "School"));

}  // namespace
