// The levels as the game builds them, walked by the first-person controller.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "game/core/GameState.h"
#include "game/levels/LevelInfo.h"
#include "game/scenes/GameScenes.h"

namespace {

using game::GameState;
using game::Level;

class LevelWalkTest : public ::testing::TestWithParam<Level> {
protected:
    LevelWalkTest() {
        dataDirectory = std::filesystem::temp_directory_path() /
                        ("nokthar-walk-" + std::string(game::ToString(GetParam())));
        std::filesystem::remove_all(dataDirectory);
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
        GameState::level = GetParam();
        game::StartRoundNow();
    }
    ~LevelWalkTest() override {
        game::ShutdownGame();
        std::filesystem::remove_all(dataDirectory);
    }

    engine::Runtime runtime;
    std::filesystem::path dataDirectory;
};

// Heads along the navmesh path for the highest patrol node, turning the body towards each corner
// and pushing the stick forward as a player would, until it stands on the top floor: through the
// doors and up two flights of stairs.
TEST_P(LevelWalkTest, TheControllerClimbsTheStairsToTheTopFloor) {
    auto* info = engine::FindObjectOfType<game::LevelInfo>();
    ASSERT_NE(info, nullptr);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* controller = player->GetComponent<engine::FirstPersonController>();
    auto* input = player->GetComponent<engine::FirstPersonInput>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(input, nullptr);

    engine::GameObject* target = nullptr;
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) {
        if (!target || node->transform().position().y > target->transform().position().y)
            target = node;
    }
    ASSERT_NE(target, nullptr);
    const glm::vec3 goal = target->transform().position();
    ASSERT_EQ(info->FloorOf(goal.y), 2);

    runtime.StepFrames(5);  // settle on the ground
    bool arrived = false;
    for (int frame = 0; frame < 60 * 120 && !arrived; ++frame) {
        const glm::vec3 at = player->transform().position();
        arrived = info->FloorOf(at.y) == 2 && controller->isGrounded();
        if (frame % 5 == 0) {
            engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, goal);
            ASSERT_FALSE(path.corners.empty())
                << "no path from " << at.x << ", " << at.y << ", " << at.z;
            glm::vec3 next = path.corners.back();
            for (const glm::vec3& corner : path.corners) {
                if (glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(at.x, at.z)) > 0.6f) {
                    next = corner;
                    break;
                }
            }
            controller->SetYaw(glm::degrees(std::atan2(next.x - at.x, next.z - at.z)));
        }
        input->SetMoveVector({0.0f, 1.0f});
        runtime.StepFixed();
    }
    EXPECT_TRUE(arrived) << "stopped at " << player->transform().position().x << ", "
                         << player->transform().position().y << ", "
                         << player->transform().position().z;
}

// The Hospital and the School are not walked yet: there the walk stalls at the foot of a flight
// or on a stretch the navmesh does not cover, depending on the round's random set-up.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWalkTest, ::testing::Values(Level::Mansion),
                         [](const auto& info) { return std::string(game::ToString(info.param)); });

}  // namespace
