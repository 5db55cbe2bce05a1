// The real Mansion: every ordinary door lets a walking player through, both ways, and closes
// behind one who walked straight on without stopping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoorScene.h"
#include "game/levels/LevelObjectSettings.h"

namespace doors_test {
namespace {

constexpr float kApproach = 1.8f;  ///< start and goal, either side of the doorway [m]
constexpr float kThrough = 0.9f;   ///< past the doorway by this much counts as through [m]
constexpr float kClear = 1.4f;     ///< the capsule is out of the door's trigger this far past [m]

class MansionDoorsTest : public DoorScene {};

TEST_F(MansionDoorsTest, APlayerWalksThroughEveryOrdinaryDoorBothWays) {
    LoadMansion();
    std::vector<std::string> stuck;
    int doors = 0;
    for (game::Door* door : engine::FindObjectsOfType<game::Door>()) {
        const auto* settings = door->gameObject().GetComponent<game::LevelObjectSettings>();
        ASSERT_NE(settings, nullptr);
        if ((settings->kind != "Door" && settings->kind != "DoorDouble") || door->isLocked)
            continue;
        ++doors;
        const engine::Transform& frame = door->transform();
        for (const float side : {kApproach, -kApproach}) {
            const glm::vec3 from = frame.position() + frame.forward() * side;
            const glm::vec3 to = frame.position() - frame.forward() * side;
            Place(from);
            // Some doors open onto a strip one cell deep: the goal may lie in the wall beyond.
            WalkTo(to, 4.0f);
            const glm::vec3 at = player->transform().position();
            const float past =
                -glm::dot(at - frame.position(), frame.forward()) * (side > 0 ? 1.0f : -1.0f);
            if (past >= kClear && door->isOpen)
                stuck.push_back(door->gameObject().name() + " from " +
                                (side > 0 ? "front" : "back") + " stayed open behind the player");
            if (past < kThrough)
                stuck.push_back(door->gameObject().name() + " from " +
                                (side > 0 ? "front" : "back") + ", stopped at " +
                                std::to_string(at.x) + "," + std::to_string(at.y) + "," +
                                std::to_string(at.z));
        }
    }
    EXPECT_GT(doors, 10);
    EXPECT_TRUE(stuck.empty()) << [&] {
        std::string all;
        for (const std::string& line : stuck)
            all += line + "\n";
        return all;
    }();
}

}  // namespace
}  // namespace doors_test
