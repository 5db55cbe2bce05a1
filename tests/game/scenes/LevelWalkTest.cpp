// The levels as the game builds them, walked by the first-person controller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/levels/LevelInfo.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"

namespace {

using game::GameState;
using game::Level;

struct Walk {
    Level level;
    std::uint64_t seed;  ///< the round's random set-up: which bags, meat and furniture are out
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << game::ToString(walk.level) << " seed " << walk.seed;
}

class LevelWalkTest : public ::testing::TestWithParam<Walk> {
protected:
    LevelWalkTest() {
        dataDirectory = std::filesystem::temp_directory_path() /
                        ("nokthar-walk-" + std::string(game::ToString(GetParam().level)) + "-" +
                         std::to_string(GetParam().seed) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDirectory);
        engine::Random::Seed(GetParam().seed);
        Bibloteka::Utils::Generator().seed(GetParam().seed);
        game::InstallGame(runtime, {dataDirectory, NOKTHAR_CONTENT_DIR});
        GameState::level = GetParam().level;
        // The walk is about the building: a monster that catches the walker ends the round
        // and its scene, and how soon it does depends on what ran before in the process.
        GameState::enemy = game::Enemy::Sandbox;
        game::StartRoundNow();
    }
    ~LevelWalkTest() override {
        game::ShutdownGame();
        std::filesystem::remove_all(dataDirectory);
    }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    engine::Runtime runtime;
    std::filesystem::path dataDirectory;
};

constexpr float kCornerReached = 0.3f;    ///< a corner this close is behind the walker [m]
constexpr float kLevelTolerance = 0.05f;  ///< feet this close to a floor stand on it [m]

// Where a player following `path` would head from `feet`: the next corner not yet reached, or a
// later one already in plain view. Looking past a corner that is not in view would cut a tight
// turn, such as the one round the end of a banister to the foot of a flight.
glm::vec3 NextCorner(const engine::NavMeshPath& path, const glm::vec3& feet) {
    const auto flatDistance = [&](const glm::vec3& corner) {
        return glm::distance(glm::vec2(corner.x, corner.z), glm::vec2(feet.x, feet.z));
    };
    std::size_t next = 0;
    while (next + 1 < path.corners.size() && flatDistance(path.corners[next]) < kCornerReached)
        ++next;
    while (next + 1 < path.corners.size() &&
           !engine::NavMesh::Raycast(feet, path.corners[next + 1]).hit)
        ++next;
    return path.corners[next];
}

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
        // Off the flight and on the top floor's own level, not on its last treads.
        arrived =
            info->FloorOf(at.y) == 2 && at.y > goal.y - kLevelTolerance && controller->isGrounded();
        if (frame % 5 == 0) {
            engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, goal);
            ASSERT_FALSE(path.corners.empty())
                << "no path from " << at.x << ", " << at.y << ", " << at.z;
            const glm::vec3 next = NextCorner(path, at);
            controller->SetYaw(glm::degrees(std::atan2(next.x - at.x, next.z - at.z)));
        }
        input->SetMoveVector({0.0f, 1.0f});
        runtime.StepFixed();
    }
    EXPECT_TRUE(arrived) << "stopped at " << player->transform().position().x << ", "
                         << player->transform().position().y << ", "
                         << player->transform().position().z;
}

// A few seeds per level: the round's set-up changes what stands in the rooms along the way.
INSTANTIATE_TEST_SUITE_P(EveryLevel, LevelWalkTest,
                         ::testing::Values(Walk{Level::Mansion, 1}, Walk{Level::Mansion, 2},
                                           Walk{Level::Mansion, 3}, Walk{Level::Hospital, 1},
                                           Walk{Level::Hospital, 2}, Walk{Level::Hospital, 3},
                                           Walk{Level::School, 1}, Walk{Level::School, 2},
                                           Walk{Level::School, 3}),
                         [](const auto& info) {
                             return std::string(game::ToString(info.param.level)) + "_seed" +
                                    std::to_string(info.param.seed);
                         });

}  // namespace
