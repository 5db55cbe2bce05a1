// The house's wanderers and gates: a gate that moves the player on and does not bounce them,
// and the girl who drifts about the shipped Mansion.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/MeanderGirl.h"
#include "game/enemies/NavHelperBehaviours.h"
#include "game/enemies/RotateAccordingToNavmeshCurvature.h"
#include "game/enemies/Teleport.h"
#include "tests/game/props/ShippedRound.h"
#include "tests/support/LevelTestScene.h"

namespace {

// Two rooms of one floor, each with a gate, far apart.
constexpr const char* kTwoGates = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
X exit
end

floor 0 elevation=0 height=3.2
###############
#.............#
#.............#
#.............#
#X#############
end

objects
PlayerStart 0 1.5 2.5 facing=90
MoneyBag 0 6.5 2.5
StartingPosition 0 7.5 2.5
Teleport 0 3.5 2.5 name=GateWest
Teleport 0 11.5 2.5 name=GateEast
end
)";

// Loads a small level written as text instead of a shipped one, so a test knows where its gates
// stand and how many there are.
class Gates : public testsupport::LevelTestScene {
protected:
    void Load(const std::string& text) {
        // Registration comes before loading, so that the behaviours are known while the level is
        // being built.
        game::NavHelperBehaviours::Register();
        ASSERT_NO_FATAL_FAILURE(LoadLevelScene(LevelFromText(text, "gates.level"), {}, {}));
        player = engine::GameObject::FindWithTag("Player");
        ASSERT_NE(player, nullptr);
        runtime.StepFrames(2);
    }
    void Place(const glm::vec3& feet) {
        // Sets the position directly, then gives the gates two frames to notice the player
        // entering or leaving.
        player->transform().SetPosition(feet);
        runtime.StepFrames(2);
    }
    // A running total, so the tests compare it with the number of jumps expected so far.
    static int Jumps() { return Plays("fx", "teleportJump"); }

    engine::GameObject* player = nullptr;
};

TEST_F(Gates, EachGateHumsAndSendsThePlayerToAGateOnceWithoutBouncing) {
    Load(kTwoGates);
    engine::GameObject* west = Named("GateWest");
    engine::GameObject* east = Named("GateEast");
    ASSERT_NE(west, nullptr);
    ASSERT_NE(east, nullptr);
    EXPECT_EQ(Plays("fx", "teleportLoop"), 2);
    // Two exits for two gates: a gate counts itself among the places it can send the player to.
    EXPECT_EQ(west->GetComponent<game::Teleport>()->exitGates.size(), 2u);

    Place(west->transform().position());
    EXPECT_EQ(Jumps(), 1);
    const glm::vec3 arrived = player->transform().position();
    // Either gate is a valid arrival, since a gate may pick itself. The comparison is exact
    // because the player is put right at the gate's position.
    const bool atAGate =
        arrived == west->transform().position() || arrived == east->transform().position();
    EXPECT_TRUE(atAGate);
    // Standing in the gate it arrived in, the player stays put.
    StepSeconds(3.0f);
    EXPECT_EQ(Jumps(), 1) << "bounced between the gates";
    EXPECT_EQ(player->transform().position(), arrived);

    // Out and in again: sent on once more.
    Place(glm::vec3(7.5f, 0.0f, arrived.z));
    // The stop at x = 7.5 lies midway between the gates at 3.5 and 11.5, so the player has left
    // the gate before coming back. Staying in it would not set off a second jump.
    Place(arrived);
    EXPECT_EQ(Jumps(), 2);
}

TEST_F(Gates, AGateThatIsTheLevelsOnlyGateKeepsThePlayerWithoutBouncing) {
    std::string oneGate = kTwoGates;
    // Cuts the whole GateEast line with its line break. The length is taken from the line written
    // out again here, so a change to that line in the level above has to be made here too.
    oneGate.erase(oneGate.find("Teleport 0 11.5"),
                  std::string("Teleport 0 11.5 2.5 name=GateEast\n").size());
    Load(oneGate);
    engine::GameObject* gate = Named("GateWest");
    ASSERT_NE(gate, nullptr);
    Place(gate->transform().position());
    StepSeconds(3.0f);
    // With itself as the only exit, the gate still makes one jump with its sound, and the player
    // ends where it stood.
    EXPECT_EQ(Jumps(), 1);
    EXPECT_EQ(player->transform().position(), gate->transform().position());
}

class Wanderers : public testsupport::ShippedRound {};

TEST_F(Wanderers, TheGirlDriftsBetweenTheMansionsNodesBobbingAsSheGoes) {
    Open(game::Level::Mansion);
    auto* girl = engine::FindObjectOfType<game::MeanderGirl>();
    ASSERT_NE(girl, nullptr) << "the Mansion has its wandering girl";
    ASSERT_NE(girl->objectToMeander.Get(), nullptr);
    const glm::vec3 from = girl->transform().position();
    // Start values beyond any real height, so the first frame replaces both.
    float lowest = 1e9f;
    float highest = -1e9f;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        runtime.StepFixed();
        // The bob is measured in local space from startingPos, so the girl's travel between the
        // nodes does not enter into it.
        const glm::vec3 bob =
            girl->objectToMeander->transform().localPosition() - girl->startingPos;
        EXPECT_LE(std::abs(bob.x), girl->meanderRadiusSideways + 1e-4f);
        lowest = std::min(lowest, bob.y);
        highest = std::max(highest, bob.y);
    }
    EXPECT_GT(glm::distance(girl->transform().position(), from), 3.0f) << "she wandered off";
    // Lowest to highest is twice the radius: a radius of 0.1 would give 0.2. The twenty seconds
    // must hold a full swing for both ends to be reached.
    EXPECT_NEAR(highest - lowest, 2.0f * girl->meanderRadiusUpDown, 0.02f);
}

}  // namespace

namespace {

class SlopeTilt : public testsupport::ShippedRound {
protected:
    // The pivot's facing rises this much per metre ahead.
    static float Rise(const engine::GameObject& pivot) {
        // The y of a unit vector is the sine of its pitch: 0.3 means about 17 degrees upwards, 0.1
        // about 6 degrees, and a level model gives 0.
        const glm::vec3 forward = pivot.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        return forward.y;
    }
};

// The dog climbs the Mansion's hall stairs: its model leans up the flight and levels out on
// the landing.
TEST_F(SlopeTilt, TheDogsModelLeansUpTheStairsAndLevelsOnTheFloor) {
    Open(game::Level::Mansion, game::Enemy::Dog, game::Mode::STANDARD, game::Difficulty::Casual);
    engine::GameObject* dog = engine::GameObject::Find("Enemy_Dog");
    ASSERT_NE(dog, nullptr);
    auto* tilt = dog->GetComponent<game::RotateAccordingToNavmeshCurvature>();
    ASSERT_NE(tilt, nullptr);
    ASSERT_NE(tilt->monsterT.Get(), nullptr);
    ASSERT_NE(dog->FindChild("DogModel"), nullptr) << "the model still hangs under the dog";
    auto* agent = dog->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->isActiveAndEnabled());

    // The lowest and the highest step of the ground floor's flight.
    glm::vec3 bottom{0.0f, 1e9f, 0.0f};
    glm::vec3 top{0.0f, -1e9f, 0.0f};
    for (engine::GameObject* step : engine::GameObject::FindGameObjectsWithTag("stairs")) {
        const glm::vec3 at = step->transform().position();
        // Leaves out steps higher than 3 m, which are not part of the ground floor's flight, and
        // objects that carry the tag under another name.
        if (at.y > 3.0f || step->name() != "Step")
            continue;
        if (at.y < bottom.y)
            bottom = at;
        if (at.y > top.y)
            top = at;
    }
    // Fails when no step was found, as the start values are then still reversed, and when the
    // steps found are all at one height.
    ASSERT_LT(bottom.y, top.y);
    // The direction of the flight with the height left out, so the points before and beyond the
    // stairs are offset horizontally.
    const glm::vec3 up = glm::normalize(glm::vec3(top.x - bottom.x, 0.0f, top.z - bottom.z));
    ASSERT_TRUE(agent->Warp(bottom - up * 1.5f));
    // At 1.5 m/s the eight seconds below allow up to 12 m of walking.
    agent->speed = 1.5f;
    float steepest = 0.0f;
    for (int frame = 0; frame < 8 * kFramesPerSecond; ++frame) {
        // The destination is given again every 30 frames, so the climb goes on if the path is
        // replaced in between.
        if (frame % 30 == 0)
            agent->SetDestination(top + up * 2.0f + glm::vec3(0.0f, 0.5f, 0.0f));
        runtime.StepFixed();
        // The steepest lean is kept, because the dog is on the flight for just part of the run.
        steepest = std::max(steepest, Rise(*tilt->monsterT));
    }
    EXPECT_GT(steepest, 0.3f) << "leaning up the flight";
    StepSeconds(4.0f);
    EXPECT_LT(std::abs(Rise(*tilt->monsterT)), 0.1f) << "level again on the landing";
}

}  // namespace
