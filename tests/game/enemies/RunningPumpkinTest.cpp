// A running pumpkin on small levels built from text: where it runs to when no node lies on
// another floor, and that the frames go on.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/core/GameState.h"
#include "game/enemies/HalloweenBuilder.h"
#include "game/enemies/RunningPumpkinFSM.h"
#include "tests/support/LevelTestScene.h"

namespace {

using game::RunningPumpkinFSM;
using State = RunningPumpkinFSM::State;

// One floor, 20 m long: the player in the middle, the pumpkin beside them, nodes at the ends
// when asked for.
std::string OneFloorHall(bool withNodes) {
    const char node = withNodes ? 'n' : '.';
    std::string level = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
X exit
n Node
s StartingPosition
r RunningPumpkin
end

floor 0 elevation=0 height=3.2
######################
#s..................@#
#..r.................#
#@...................#
#########X############
end

objects
PlayerStart 0 11.5 2.5 facing=0
MoneyBag 0 18.5 3.5
end
)";
    for (char& c : level)
        if (c == '@')
            c = node;
    return level;
}

struct HallCase {
    const char* name;
    bool withNodes;
};

class OneFloorPumpkin : public testsupport::LevelTestScene,
                        public ::testing::WithParamInterface<HallCase> {};

TEST_P(OneFloorPumpkin, RunsSitsAndTheFramesGoOn) {
    game::GameState::mode = game::Mode::HALLOWEEN;
    game::RegisterHalloweenBehaviours();
    ASSERT_NO_FATAL_FAILURE(
        LoadLevelScene(LevelFromText(OneFloorHall(GetParam().withNodes), "hall.level"), {}, {}));
    runtime.StepFixed();
    auto* pumpkin = engine::FindObjectOfType<RunningPumpkinFSM>();
    ASSERT_NE(pumpkin, nullptr);
    EXPECT_EQ(pumpkin->CurrentState(), State::WaitingForPlayer);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    // The player steps up to it: it sets off, and a goal drawn in vain does not stall the frame.
    player->transform().SetPosition(pumpkin->transform().position() + glm::vec3(1.0f, 0, 0));
    ASSERT_TRUE(
        StepUntil([&] { return pumpkin->CurrentState() != State::WaitingForPlayer; }, 1.0f));
    if (GetParam().withNodes) {
        // With no node on another floor the goal is still a node: the farthest one.
        const glm::vec3 goal = pumpkin->agent->destination();
        bool onANode = false;
        for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node"))
            onANode |= glm::distance(glm::vec2(goal.x, goal.z),
                                     glm::vec2(node->transform().position().x,
                                               node->transform().position().z)) < 0.5f;
        EXPECT_TRUE(onANode);
    }
    EXPECT_TRUE(StepUntil([&] { return pumpkin->CurrentState() == State::Sitting; }, 20.0f))
        << "it reaches its goal (or stays where it is with no node) and sits";
}

INSTANTIATE_TEST_SUITE_P(Hall, OneFloorPumpkin,
                         ::testing::Values(HallCase{"NodesOnlyOnTheOneFloor", true},
                                           HallCase{"NoNodes", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
