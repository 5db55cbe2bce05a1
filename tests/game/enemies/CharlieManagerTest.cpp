/*
 * Plays out Charlie's rounds in a hall whose north wall holds portals, and checks his travel
 * between them, his patrol when there is no pair, and the timing of his kill. HallWithPortals
 * writes the level text, and LoadCharlie sets the round's choices before the scene is built from
 * it. The tests then cloak the player where a sighting would spoil the run, wake the monster, step
 * the runtime and read the manager's fields, the message log and the recorded sounds.
 */
#include <string>
#include <vector>

#include "EnemyScene.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "game/enemies/CharlieManager.h"
#include "game/enemies/CharliePortal.h"
#include "game/round/ScreenFader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordedSounds.h"

namespace enemies_test {
namespace {

using game::CharlieManager;
using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Messages;
using game::Messenger;
using CharlieState = CharlieManager::State;

// The hall of the Krasue's tests with portals against its north wall: `portals` of them, from
// the west end.
std::string HallWithPortals(int portals) {
    std::string level = kHallLevel;
    // Has to match the top row of kHallLevel character for character. If the search misses,
    // replace gets npos and throws std::out_of_range.
    const std::string row = "#s............................n#";
    std::string withPortals = row;
    // Columns of plain floor in that row, between the 's' at 1 and the 'n' at 30, so a portal
    // displaces neither the starting point nor the node. There are three, so `portals` may be 0 to
    // 3; two portals stand at columns 6 and 16.
    const int columns[] = {6, 16, 26};
    for (int i = 0; i < portals; ++i)
        withPortals[static_cast<std::size_t>(columns[i])] = 'P';
    level.replace(level.find(row), row.size(), withPortals);
    // The portal's letter goes in right behind this entry, which keeps it ahead of the legend's
    // closing "end".
    const std::string legendEnd = "s StartingPosition\n";
    level.replace(level.find(legendEnd), legendEnd.size(), legendEnd + "P Portal\n");
    return level;
}

// Passed to LoadCharlie as `extra`, so it runs when the player and camera exist but the monsters
// have not been built yet.
void GivePlayerAController() {
    engine::GameObject* root = engine::GameObject::FindWithTag("Player");
    root->AddComponent<engine::FirstPersonController>();
    engine::GameObject::FindWithTag("MainCamera")->AddComponent<engine::FirstPersonCamera>();
}

class CharlieScene : public EnemyScene {
protected:
    void LoadCharlie(int portals, const std::function<void()>& extra = {}) {
        GameState::enemy = Enemy::Charlie;
        GameState::difficulty = Difficulty::Casual;
        LoadLevel(LevelFromText(HallWithPortals(portals), "hall.level"), extra);
        charlie = engine::FindObjectOfType<CharlieManager>();
        ASSERT_NE(charlie, nullptr);
    }
    // The base scene's StateOf() and Eye() read the Krasue's manager, so Charlie's tests use these
    // two instead.
    CharlieState StateOfCharlie() const { return charlie->CurrentState(); }
    glm::vec3 CharlieEye() const { return charlie->raycastOrigin->transform().position(); }

    CharlieManager* charlie = nullptr;
};

TEST_F(CharlieScene, FadesIntoOnePortalAndOutOfAnotherSeeingNothingOnTheWay) {
    LoadCharlie(3);
    EXPECT_FLOAT_EQ(charlie->Opacity(), charlie->baseTransparency) << "fully there at the start";
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    // The agent's speed acts at once, while patrolSpeed is what a later leg would hand back to the
    // agent, so both are raised. At 4 m/s the 30 m hall takes under 8 s, well inside the 30 s
    // limit.
    charlie->patrolSpeed = charlie->agent->speed = 4.0f;
    ASSERT_TRUE(StepUntil([&] { return charlie->IsTravelling(); }, 30.0f));
    // Kept as plain pointers to compare with the manager's fields once the trip is over.
    const engine::GameObject* walk = charlie->targetWalkingPortal.Get();
    const engine::GameObject* out = charlie->targetTeleportingPortal.Get();
    ASSERT_NE(walk, out);
    EXPECT_TRUE(charlie->chPortals.at(out)->isNextPortal);
    EXPECT_FALSE(charlie->chPortals.at(walk)->isNextPortal);

    // Mid-travel the player stands in plain sight before him: he does not look.
    StepSeconds(1.0f);
    Messenger::post(Messages::CLOAK_EFFECT, false);
    const glm::vec3 at = charlie->transform().position();
    // The portals stand at the north wall, where z is high, so 2 m less z puts the player inside
    // the hall in front of him.
    PlacePlayer({at.x, player->transform().position().y, at.z - 2.0f});
    std::vector<float> opacity;
    // At about 50 fixed steps a second, 600 samples are some 12 s. The cap ends the loop if he
    // stays in travel for good.
    while (charlie->IsTravelling() && opacity.size() < 600) {
        runtime.StepFixed();
        opacity.push_back(charlie->Opacity());
    }
    EXPECT_TRUE(log->chase.empty()) << "no sight test while travelling";
    EXPECT_EQ(log->deaths, 0);
    ASSERT_GT(opacity.size(), 250u) << "about five seconds of travel left";
    // Down to nothing in the first portal, back up to full out of the second.
    const auto lowest = std::min_element(opacity.begin(), opacity.end());
    EXPECT_LT(*lowest, 0.02f);
    // Shows that sampling began while he was still fading, so the way down is really covered.
    EXPECT_GT(opacity.front(), *lowest + 0.2f);
    // min_element gives the first of equal minima, so the step onto it counts as falling and a
    // flat stretch after it as rising. Both branches accept equal values, with 1e-5 for rounding.
    for (auto at = opacity.begin() + 1; at != opacity.end(); ++at) {
        if (at <= lowest)
            EXPECT_LE(*at, *(at - 1) + 1e-5f);
        else
            EXPECT_GE(*at, *(at - 1) - 1e-5f);
    }
    EXPECT_NEAR(opacity.back(), charlie->baseTransparency, 0.02f);
    EXPECT_EQ(charlie->previousTeleportingPortal.Get(), out);
    EXPECT_TRUE(charlie->agent->enabled());
    // Out of the portal he stands at its entry point.
    EXPECT_LT(
        FlatDistance(charlie->transform().position(), charlie->chPortals.at(out)->EntryPosition()),
        0.3f);
}

TEST_F(CharlieScene, WithTwoPortalsHeNeverWalksBackIntoTheOneHeLeft) {
    LoadCharlie(2);
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    charlie->patrolSpeed = charlie->agent->speed = 5.0f;
    // The second leg is the telling one. If he first walks into A and comes out of B, B is the
    // portal he left, so he must walk to A again and come out of B again.
    for (int leg = 0; leg < 2; ++leg) {
        const engine::GameObject* left = charlie->previousTeleportingPortal.Get();
        ASSERT_TRUE(StepUntil([&] { return charlie->IsTravelling(); }, 30.0f));
        EXPECT_NE(charlie->targetWalkingPortal.Get(), left);
        EXPECT_NE(charlie->targetTeleportingPortal.Get(), charlie->targetWalkingPortal.Get());
        ASSERT_TRUE(StepUntil([&] { return !charlie->IsTravelling(); }, 7.0f));
    }
}

// One portal gives no pair: he walks the patrol nodes and the round goes on. The level check
// refuses such a file, so the second portal of a good one is taken away before he starts.
TEST_F(CharlieScene, WithOnePortalHeWalksTheNodesAndFramesGoOn) {
    // Has to exist before the load, because the message is written while the monsters are set up.
    testsupport::LogCapture logs;
    LoadCharlie(2, [] {
        engine::GameObject::FindGameObjectsWithTag(CharlieManager::kPortalTag)
            .back()
            ->SetTag("Untagged");
    });
    EXPECT_TRUE(logs.Contains("Charlie needs two portals and the level has 1"));
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    charlie->patrolSpeed = charlie->agent->speed = 4.0f;
    const glm::vec3 start = charlie->transform().position();
    // The clock must move on with the steps; a search for a second portal that never gave up would
    // hang the frame. The 4.9 leaves 0.1 s for rounding to whole steps.
    const double before = engine::Time::time();
    StepSeconds(5.0f);
    EXPECT_GT(engine::Time::time(), before + 4.9);
    EXPECT_FALSE(charlie->IsTravelling());
    EXPECT_EQ(StateOfCharlie(), CharlieState::Patrolling);
    EXPECT_GT(FlatDistance(charlie->transform().position(), start), 2.0f);
    ASSERT_TRUE(charlie->target);
    EXPECT_EQ(charlie->target->tag(), "node");
}

TEST_F(CharlieScene, KillShoutsFadesAndEndsOnCharliesTimes) {
    LoadCharlie(3, [] { GivePlayerAController(); });
    Wake();
    // With both speeds at zero he stays put, so the eye position read next still holds when the
    // player is placed 0.9 m from it.
    charlie->patrolSpeed = 0.0f;
    charlie->agent->speed = 0.0f;
    const glm::vec3 eye = CharlieEye();
    PlacePlayer({eye.x + 0.9f, player->transform().position().y, eye.z});
    ASSERT_TRUE(StepUntil([&] { return log->deaths == 1; }, 1.0f));
    // Taken from the log, which notes the time as DEATH arrives, so the checks below don't depend
    // on when StepUntil returns.
    const double killedAt = log->lastDeathTime;
    auto elapsed = [&] { return static_cast<float>(engine::Time::time() - killedAt); };
    EXPECT_EQ(StateOfCharlie(), CharlieState::Inactive) << "from the start of the kill";
    EXPECT_TRUE(charlie->haveIKilledThePlayer);
    EXPECT_EQ(testsupport::RecordedSounds::Plays("Enemy", "charlieShout"), 0) << "not at once";
    ASSERT_TRUE(StepUntil(
        [&] { return testsupport::RecordedSounds::Plays("Enemy", "charlieShout") == 1; }, 1.0f));
    EXPECT_NEAR(elapsed(), 0.3f, 0.05f);
    // Brings the clock to about 0.8 s after the kill, by when the zoom must have reached 40
    // degrees. The fade then follows at 2.3 s and the end of the kill 2 s later, at 4.3 s.
    StepSeconds(0.5f);
    EXPECT_NEAR(charlie->playerCameraComponent->fieldOfView, 40.0f, 0.01f);
    auto& fader = game::ScreenFader::Instance();
    ASSERT_TRUE(StepUntil([&] { return !fader.fadeIn; }, 2.5f));
    EXPECT_NEAR(elapsed(), 2.3f, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return !charlie->IsKilling(); }, 3.0f));
    EXPECT_NEAR(elapsed(), 4.3f, 0.05f);
}

}  // namespace
}  // namespace enemies_test
