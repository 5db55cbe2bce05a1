/*
 * Plays whole encounters against the enemy manager on test levels: chase, lost sight, door, totem,
 * kill and revive. A test sets the enemy and difficulty it needs in GameState, loads a level,
 * wakes or provokes the monster, moves the player, and steps frames until a state or count is
 * reached. Results are read from the manager's own fields, its nav agent, and a log of the
 * messages it sends for chase, death and input. Setting the agent's speed to zero pins the
 * monster, so that a placed distance or a timing is the one thing that varies.
 */
#include <string>

#include "EnemyScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LungeMotion.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/render/Camera.h"
#include "game/enemies/EnemyCameraSettings.h"
#include "game/house/FloorManager.h"
#include "game/round/ScreenFader.h"

namespace enemies_test {
namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Messages;
using game::Messenger;

// A Casual Krasue that has seen the player and stands still, so distances stay as placed.
class StandingChase : public EnemyScene {
protected:
    // Leaves the enemy in Chasing with the player's heart 6 m away, well outside the 1.4 m that
    // kills, so a test can start from a running chase and no death.
    void StartChase() {
        GameState::difficulty = Difficulty::Casual;
        LoadHall();
        Wake();
        krasue->patrolSpeed = 0.0f;
        krasue->agent->speed = 0.0f;
        PlacePlayerHeartAt(6.0f);
        ASSERT_TRUE(StepUntil([&] { return StateOf() == State::Chasing; }, 1.0f));
        // Zeroed a second time, now that the chase is on: a speed set on the way into Chasing
        // would otherwise carry the enemy forward and change the distances the tests place.
        krasue->agent->speed = 0.0f;
    }
};

struct AttackCase {
    const char* name;
    float heartDistance;  ///< eye to heart [m]
    bool attacks;
};

class AttackDistance : public StandingChase, public ::testing::WithParamInterface<AttackCase> {};

// The player is moved only once the chase runs, and the enemy cannot move, so the distance alone
// decides between a kill and a chase that goes on.
TEST_P(AttackDistance, AttacksWithinAboutOnePointFourOneMetres) {
    StartChase();
    PlacePlayerHeartAt(GetParam().heartDistance);
    StepSeconds(0.5f);
    if (GetParam().attacks) {
        // Exactly one death in half a second: an attack that reported the kill again on later
        // frames would fail here.
        EXPECT_EQ(log->deaths, 1);
        EXPECT_TRUE(krasue->isPlayerDead);
    } else {
        // Staying in Chasing matters as much as the missing death, since an enemy that had lost
        // the player would not attack either.
        EXPECT_EQ(StateOf(), State::Chasing);
        EXPECT_EQ(log->deaths, 0);
    }
}

// The two distances bracket the limit from either side: 1.4 m must kill and 1.5 m must not, so a
// change of reach beyond that 10 cm window shows up.
INSTANTIATE_TEST_SUITE_P(Reach, AttackDistance,
                         ::testing::Values(AttackCase{"ArmsLength", 1.4f, true},
                                           AttackCase{"JustOutOfReach", 1.5f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one lost chase to its end: sight is blocked, the enemy heads for the place where the
// player now hides, arrives, and goes back to patrolling.
TEST_F(StandingChase, LostSightSendsItWhereThePlayerIsNowThenBackToPatrol) {
    StartChase();
    ASSERT_EQ(log->chase, std::vector<bool>{true});
    // The player slips behind a cupboard farther down the hall.
    Furniture({10.0f, 1.0f, 2.5f}, {0.4f, 2.0f, 2.0f});
    const glm::vec3 hiding{12.0f, player->transform().position().y, 2.5f};
    PlacePlayer(hiding);
    ASSERT_TRUE(StepUntil([&] { return StateOf() == State::CheckLastKnownLocation; }, 0.3f));
    EXPECT_EQ(log->chase, (std::vector<bool>{true, false}));
    // The goal is compared with the hiding place, not with the spot 6 m away where the enemy last
    // saw the player. Height is left out of the distance.
    EXPECT_LT(FlatDistance(krasue->agent->destination(), hiding), 0.5f);

    // It arrives without seeing them (cloaked) and walks a new leg.
    Messenger::post(Messages::CLOAK_EFFECT, true);
    // StartChase left the agent at zero speed, so it needs one to get there. At 3 m/s the
    // ten-second limit below covers at most 30 m of path.
    krasue->agent->speed = 3.0f;
    ASSERT_TRUE(StepUntil([&] { return StateOf() == State::Patrolling; }, 10.0f));
    // Patrolling must begin at the hiding place; giving up the check halfway would reach the same
    // state but fail this distance.
    EXPECT_LT(FlatDistance(krasue->transform().position(), hiding), 1.0f);
}

TEST_F(StandingChase, ADoorEndsTheChaseAndStartsANewLeg) {
    StartChase();
    Messenger::post(Messages::DOOR_DETECTED, "Enemy_Krasue");
    // The log already holds the true from the start of the chase, so a second entry is the sign
    // that the door was handled. The state and flag are read only after that.
    ASSERT_TRUE(StepUntil([&] { return log->chase.size() == 2; }, 0.3f));
    EXPECT_FALSE(log->chase.back());
    // The flag must be cleared once it has been acted on, or the same door would count again in
    // the next chase.
    EXPECT_FALSE(krasue->isDoorDetected);
    EXPECT_EQ(StateOf(), State::Patrolling);
}

TEST_F(EnemyScene, TotemSendsTheWitchToThePlayersNewestPosition) {
    GameState::enemy = Enemy::Witch;
    GameState::difficulty = Difficulty::Casual;
    LoadHall();
    EXPECT_TRUE(krasue->witchModel->activeSelf());
    EXPECT_FALSE(krasue->krasueModel->activeSelf());
    Messenger::post(Messages::CLOAK_EFFECT, true);

    // The first totem also wakes her.
    Messenger::post(Messages::WITCH_TRAP_ACTIVATED, 3, 1.0f);
    // No frame is stepped between the post and this check, so the message handler itself has to
    // wake her, not a later update.
    EXPECT_TRUE(krasue->isActive);
    ASSERT_TRUE(StepUntil([&] { return StateOf() == State::CheckLastKnownLocation; }, 0.5f));
    const glm::vec3 first = player->transform().position();
    EXPECT_LT(FlatDistance(krasue->agent->destination(), first), 0.5f);

    // Far from the first position, so that a destination left over from the first totem cannot
    // pass for the new one.
    const glm::vec3 moved{25.0f, first.y, 2.0f};
    PlacePlayer(moved);
    Messenger::post(Messages::WITCH_TRAP_ACTIVATED, 3, 1.0f);
    // Waits on the destination because the state is no help here: she is already in
    // CheckLastKnownLocation from the first totem, and a wait for that state would end at once.
    ASSERT_TRUE(
        StepUntil([&] { return FlatDistance(krasue->agent->destination(), moved) < 0.5f; }, 0.6f));
    EXPECT_EQ(StateOf(), State::CheckLastKnownLocation);
    // The request must be used up by the new destination; left set, it would send her to the
    // player again without a totem.
    EXPECT_FALSE(krasue->forceCheckPlayerPosition);
}

// Relies on the enemy being something other than the Witch when the level loads, as it does not
// choose one itself. Both the waking and the forced check must stay off.
TEST_F(EnemyScene, ATotemOutsideWitchRoundsIsIgnored) {
    GameState::difficulty = Difficulty::Casual;
    LoadHall();
    Messenger::post(Messages::WITCH_TRAP_ACTIVATED, 3, 1.0f);
    EXPECT_FALSE(krasue->isActive);
    EXPECT_FALSE(krasue->forceCheckPlayerPosition);
}

// Both times count from the kill, so endAfter includes fadeAfter. The Witch fades at 4 s and is
// Inactive at 6 s, which leaves the same 2 s after the fade as the others' 2 s and 4 s.
struct KillCase {
    const char* name;
    Enemy enemy;
    float fadeAfter;  ///< from the kill to the fade-out [s]
    float endAfter;   ///< from the kill to Inactive [s]
    const char* shout;
};

// The player as the game has it: a first-person controller with its camera.
void GivePlayerAController() {
    // Both objects are found by tag, so the player and main camera must already be in the scene
    // when this runs.
    engine::GameObject* root = engine::GameObject::FindWithTag("Player");
    root->AddComponent<engine::FirstPersonController>();
    engine::GameObject::FindWithTag("MainCamera")->AddComponent<engine::FirstPersonCamera>();
}

class Kill : public EnemyScene, public ::testing::WithParamInterface<KillCase> {};

// Checks one kill in time order: what holds as soon as the death is logged, the camera view 0.7 s
// later, then the fade-out and the end.
TEST_P(Kill, TurnsTheViewToTheFaceFreezesThePlayerAndFadesOnTime) {
    const KillCase& c = GetParam();
    GameState::enemy = c.enemy;
    GameState::difficulty = Difficulty::Casual;
    LoadHall([&] { GivePlayerAController(); });
    Wake();
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    PlacePlayerHeartAt(1.2f);
    ASSERT_TRUE(StepUntil([&] { return log->deaths == 1; }, 1.0f));
    // The logged time of death is the zero point for the timings below, so frames spent in the
    // wait above do not shift them.
    const double killedAt = log->lastDeathTime;
    EXPECT_EQ(log->inputOff, 1);
    EXPECT_TRUE(krasue->haveIKilledThePlayer);
    EXPECT_TRUE(krasue->firstPersonController->IsStateOn("Freeze"));
    EXPECT_FALSE(krasue->firstPersonCamera->enabled());
    EXPECT_FALSE(krasue->agent->enabled());
    // The model's attack took the trigger the frame it was set and is under way.
    const auto* attack = dynamic_cast<engine::LungeMotion*>(krasue->anim->FindMotion("attack"));
    ASSERT_NE(attack, nullptr);
    EXPECT_TRUE(attack->isPlaying());
    EXPECT_FALSE(krasue->anim->IsTriggerSet("attack"));
    const auto* audio = engine::AudioManager::Current().nullDevice();
    ASSERT_NE(audio, nullptr);
    // The attack's shout is looked for in the events the null audio device recorded. Group and
    // variation must match in the same event, so another sound from the enemy does not count.
    bool shouted = false;
    for (const engine::AudioEvent& event : audio->events())
        shouted |= event.group == "Enemy" && event.variation == c.shout;
    EXPECT_TRUE(shouted);

    auto& fader = game::ScreenFader::Instance();
    auto elapsed = [&] { return static_cast<float>(engine::Time::time() - killedAt); };
    // Time for the zoom to settle: the field of view has to be at 50 by now, well before the
    // earliest fade at 2 s.
    StepSeconds(0.7f);
    EXPECT_NEAR(krasue->playerCameraComponent->fieldOfView, 50.0f, 0.01f);
    EXPECT_TRUE(krasue->monsterOverlayCamera->enabled());
    // The face hangs a metre before the camera and the camera looks at it.
    const glm::vec3 camera = krasue->playerCamera->transform().position();
    const glm::vec3 face = krasue->monsterFaceZoomPoint->transform().position();
    EXPECT_NEAR(glm::distance(camera, face), 1.0f, 0.05f);
    // A dot product above 0.95 allows the view to be about 18 degrees off the face.
    EXPECT_GT(glm::dot(krasue->playerCamera->transform().forward(), glm::normalize(face - camera)),
              0.95f);

    // The limit runs from here, 0.7 s after the kill, so a 2 s fade may take until about 3.2 s
    // before the wait gives up. The check after it is the strict one, at 0.05 s or three frames.
    ASSERT_TRUE(StepUntil([&] { return !fader.fadeIn; }, c.fadeAfter + 0.5f));
    EXPECT_NEAR(elapsed(), c.fadeAfter, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return StateOf() == State::Inactive; }, 3.0f));
    EXPECT_NEAR(elapsed(), c.endAfter, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Monsters, Kill,
                         ::testing::Values(KillCase{"Krasue", Enemy::Krasue, 2.0f, 4.0f, "shout"},
                                           KillCase{"Custom", Enemy::Custom, 2.0f, 4.0f, "shout"},
                                           KillCase{"Witch", Enemy::Witch, 4.0f, 6.0f,
                                                    "witchShout"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Kills the player, lets the kill finish, revives, and compares the enemy's new place with a
// search over the level's nodes done by the test itself.
TEST_F(EnemyScene, ReviveOnTheMansionPutsItOnTheFarthestNodeOfAnotherFloor) {
    GameState::difficulty = Difficulty::Casual;
    LoadMansion();
    Wake();
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    // Kill at arm's length, wherever it started.
    krasue->agent->Warp(player->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    StepSeconds(1.5f);  // the floor manager has placed the player by now
    ASSERT_TRUE(StepUntil([&] { return log->deaths == 1; }, 2.0f));
    // Longer than the 4 s that a kill lasts outside the Witch's rounds, so the enemy is at rest
    // before the revive.
    StepSeconds(4.5f);
    ASSERT_EQ(StateOf(), State::Inactive);

    Messenger::post(Messages::REVIVE);
    auto& floors = game::FloorManager::Instance();
    // Both positions are read right after the post with no frame between, so the enemy must be
    // moved while the message is handled.
    const glm::vec3 feet = player->transform().position();
    const glm::vec3 at = krasue->transform().position();
    EXPECT_NE(floors.GetFloor(at), floors.GetPlayerFloor());
    // Works out the expected distance by taking the largest over nodes off the player's floor. A
    // node on the player's own floor is skipped even if it lies farther away.
    float farthest = 0.0f;
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) {
        const glm::vec3 p = node->transform().position();
        if (floors.GetFloor(p) != floors.GetPlayerFloor())
            farthest = std::max(farthest, glm::distance(p, feet));
    }
    // Distances are compared, not nodes, so two nodes equally far away are both accepted.
    EXPECT_NEAR(glm::distance(at, feet), farthest, 0.3f);
    EXPECT_EQ(StateOf(), State::Patrolling);
    EXPECT_FALSE(krasue->isPlayerDead);
    EXPECT_FALSE(krasue->haveIKilledThePlayer);
    EXPECT_TRUE(krasue->agent->enabled());
    EXPECT_FALSE(krasue->monsterOverlayCamera->enabled());
    EXPECT_FLOAT_EQ(krasue->playerCameraComponent->fieldOfView,
                    krasue->initialValuePlayerCameraFoV);
    EXPECT_TRUE(game::ScreenFader::Instance().fadeIn);
    EXPECT_EQ(log->inputOn, 1);
    EXPECT_FALSE(log->chase.back());
    // The trigger is still set because no frame has run since the revive to let the animator take
    // it.
    EXPECT_TRUE(krasue->anim->IsTriggerSet("idle"));

    // And it hunts again from there.
    krasue->patrolSpeed = 1.0f;
    // The patrol speed was zeroed for the kill, so it is restored first. At 1 m/s two seconds
    // allow up to 2 m, and 0.3 m is enough to show that it moves.
    StepSeconds(2.0f);
    EXPECT_GT(glm::distance(krasue->transform().position(), at), 0.3f);
}

// The revive offer comes before the Witch's 6 s kill has played out: the kill's end must not
// put her back to rest once she hunts again.
TEST_F(EnemyScene, ARevivedWitchHuntsOnAfterHerKillWouldHaveEnded) {
    GameState::enemy = Enemy::Witch;
    GameState::difficulty = Difficulty::Casual;
    LoadHall([&] { GivePlayerAController(); });
    Wake();
    krasue->patrolSpeed = 0.0f;
    krasue->agent->speed = 0.0f;
    PlacePlayerHeartAt(1.2f);
    ASSERT_TRUE(StepUntil([&] { return log->deaths == 1; }, 1.0f));
    // Five seconds lies between her fade at 4 s and her end at 6 s, so the old kill would finish
    // about 1 s after the revive, inside the 4 s watched below.
    StepSeconds(5.0f);  // the offer is up, her kill still runs
    Messenger::post(Messages::REVIVE);
    EXPECT_EQ(StateOf(), State::Patrolling);
    int inactiveFrames = 0;
    for (int frame = 0; frame < 4 * 60; ++frame) {
        runtime.StepFixed();
        // Frames are counted instead of reading the last state, so even a single frame of Inactive
        // that is then left again fails the test.
        inactiveFrames += StateOf() == State::Inactive ? 1 : 0;
    }
    EXPECT_EQ(inactiveFrames, 0);
}

// Each round looks through one pair of eyes: the Witch's in her rounds, the Krasue's otherwise.
class EyeCamera : public EnemyScene, public ::testing::WithParamInterface<Enemy> {};

TEST_P(EyeCamera, TheEyeViewSwitchesOnOneEyeCamera) {
    GameState::enemy = GetParam();
    LoadHall();
    Wake();
    runtime.StepFrames(2);  // her model is out, its eyes ready
    Messenger::post(Messages::GHOST_VISION, true);
    std::vector<std::string> live;
    for (game::EnemyCameraSettings* eye :
         engine::FindObjectsOfType<game::EnemyCameraSettings>(true)) {
        // Climbs to the topmost parent, so that eye cameras belonging to other monsters in the
        // level are left out.
        const engine::GameObject* root = &eye->gameObject();
        while (root->parent())
            root = root->parent();
        if (root == &krasue->gameObject() && eye->cam && eye->cam->enabled())
            live.push_back(eye->gameObject().name());
    }
    // Comparing the whole list checks two things at once: the right eye is on, and no second one
    // is on beside it.
    EXPECT_EQ(live, std::vector<std::string>{GetParam() == Enemy::Witch ? "chinaEnemyCamera"
                                                                        : "EnemyCamera"});
}

INSTANTIATE_TEST_SUITE_P(Rounds, EyeCamera, ::testing::Values(Enemy::Krasue, Enemy::Witch),
                         [](const auto& info) { return std::string(game::ToString(info.param)); });

// Revives without a kill before it. The hall has one floor, so no node lies on another one, and
// the choice must fall back to the farthest node there is.
TEST_F(EnemyScene, ReviveOnOneFloorTakesTheFarthestNodeNotTheOrigin) {
    GameState::difficulty = Difficulty::Casual;
    LoadHall();
    PlacePlayer({3.0f, player->transform().position().y, 2.5f});
    Wake();
    Messenger::post(Messages::REVIVE);
    // The east node is the one far from a player at the west end.
    EXPECT_LT(FlatDistance(krasue->transform().position(), {30.5f, 0.0f, 4.5f}), 0.3f);
}

}  // namespace
}  // namespace enemies_test
