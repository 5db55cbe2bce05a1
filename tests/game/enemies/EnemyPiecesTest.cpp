/*
 * Checks the pieces around the monsters' managers: which monsters a round switches on, their
 * voices and breathing, the eye cameras, the volume that wakes them and the walk animation. The
 * round's enemy is set before LoadHall, because it decides what is switched on and which voice and
 * camera are used. Objects that must be there before the monsters are built, such as the voice
 * holder or the wake volume, are made in LoadHall's `extra` hook. The rest is messages, steps and
 * reading components.
 */
#include <string>

#include "EnemyScene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "game/enemies/ActivateEnemy.h"
#include "game/enemies/EnemyCameraSettings.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/PassSpeedToAnimator.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"
#include "game/house/Blink.h"
#include "game/house/FloorManager.h"

namespace enemies_test {
namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Messages;
using game::Messenger;

// Stands in for the recorded voice's player, which only has to be switched on.
class CustomVoice : public engine::Component {};

// What a round's enemy should leave active among the three monster objects in the scene.
struct ChoiceCase {
    Enemy enemy;
    bool krasue;
    bool charlie;
    bool dog;
};

class MonsterChoice : public EnemyScene, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MonsterChoice, SwitchesOnTheRoundsMonstersOnly) {
    const ChoiceCase& c = GetParam();
    GameState::enemy = c.enemy;
    LoadHall();
    // All three objects exist in every round and the choice just switches them, so activeSelf can
    // be read for the absent ones too.
    EXPECT_EQ(Named("Enemy_Krasue")->activeSelf(), c.krasue);
    EXPECT_EQ(Named("Enemy_Charlie")->activeSelf(), c.charlie);
    EXPECT_EQ(Named("Enemy_Dog")->activeSelf(), c.dog);
    auto* current = game::EnemyManager::Instance().CurrentEnemy();
    // The Krasue's object also serves the Custom and Witch rounds, and in Double it is the Krasue,
    // not Charlie, that counts as the current enemy.
    if (c.krasue) {
        EXPECT_EQ(current, krasue);
    }
    if (c.enemy == Enemy::Sandbox) {
        EXPECT_EQ(current, nullptr);
    }
}

// Cases take their names from the enemy, so an enemy may appear once in this table; GoogleTest
// refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Enemies, MonsterChoice,
                         ::testing::Values(ChoiceCase{Enemy::Krasue, true, false, false},
                                           ChoiceCase{Enemy::Custom, true, false, false},
                                           ChoiceCase{Enemy::Witch, true, false, false},
                                           ChoiceCase{Enemy::Charlie, false, true, false},
                                           ChoiceCase{Enemy::Dog, false, false, true},
                                           ChoiceCase{Enemy::Double, true, true, false},
                                           ChoiceCase{Enemy::Sandbox, false, false, false}),
                         [](const auto& info) {
                             return std::string(game::ToString(info.param.enemy));
                         });

struct VoiceCase {
    Enemy enemy;
    const char* group;
    float interval;  ///< [s]
};

class Voice : public EnemyScene, public ::testing::WithParamInterface<VoiceCase> {};

// The three forms share the Krasue's object and its EnemySounds; what differs is the sound group
// and the pause between plays.
TEST_P(Voice, KrasueVoiceFollowsTheForm) {
    GameState::enemy = GetParam().enemy;
    LoadHall();
    auto* sounds = krasue->gameObject().GetComponent<game::EnemySounds>();
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->soundVariationName, GetParam().group);
    EXPECT_FLOAT_EQ(sounds->interval, GetParam().interval);
}

INSTANTIATE_TEST_SUITE_P(Forms, Voice,
                         ::testing::Values(VoiceCase{Enemy::Krasue, "mmm", 5.0f},
                                           VoiceCase{Enemy::Witch, "Witch", 2.8f},
                                           VoiceCase{Enemy::Custom, "CustomKrasue", 3.0f}),
                         [](const auto& info) {
                             return std::string(game::ToString(info.param.enemy));
                         });

TEST_F(EnemyScene, VoiceOnTheSameFloorBreathingWhenCloseSilenceWhenDead) {
    LoadHall();
    Messenger::post(Messages::CLOAK_EFFECT, true);
    // There is no Wake() in this test: the voice and the breathing are heard with the monster
    // still asleep.
    PlacePlayer({5.0f, player->transform().position().y, 3.0f});
    auto& floors = game::FloorManager::Instance();
    StepSeconds(1.7f);  // the floor manager's first same-floor decision
    ASSERT_TRUE(floors.IsEnemyOnTheFloor());
    ASSERT_TRUE(floors.IsEnemyClose());
    // About 12.2 s have now passed, room for two voices 5 s apart but not a third. Breaths 2 s
    // apart give five or six, depending on when the count starts, hence the looser check.
    StepSeconds(10.5f);
    EXPECT_EQ(Plays("mmm"), 2) << "every 5 s";
    EXPECT_GE(Plays("breathe"), 5) << "every 2 s while close";
    EXPECT_FLOAT_EQ(game::Blink::Instance().blinkingInterval, 0.25f);

    Messenger::post(Messages::DEATH);
    // Counted after DEATH, so sounds from before it don't matter. The 6 s that follow outlast the
    // 5 s voice interval, so a voice still running would be caught.
    const int voices = Plays("mmm");
    const int breaths = Plays("breathe");
    StepSeconds(6.0f);
    EXPECT_EQ(Plays("mmm"), voices);
    EXPECT_EQ(Plays("breathe"), breaths);
    Messenger::post(Messages::REVIVE);
    StepSeconds(6.0f);
    EXPECT_GT(Plays("mmm"), voices);
}

TEST_F(EnemyScene, ARecordedVoiceHandsTheCustomMonsterToItsOwnSounds) {
    GameState::enemy = Enemy::Custom;
    engine::Component* custom = nullptr;
    LoadHall([&] {
        // Creates the holder during the load, so that it has started, and cleared itself, before
        // the recording is stored below.
        game::PersistentCustomKrasueAudio::Instance();
        custom = &engine::GameObject::Create("CustomVoice").AddComponent<CustomVoice>();
        // Starts switched off, so finding it enabled at the end proves the hand-over.
        custom->SetEnabled(false);
    });
    // Recorded after the holder started (it clears itself when it starts).
    game::PersistentCustomKrasueAudio::Instance().SetCustomKrasueSound(
        std::make_shared<engine::AudioClip>());
    // The holder clears itself as it starts; a sounds component starting after the recording
    // hands over.
    auto& fresh = krasue->gameObject().AddComponent<game::EnemySounds>();
    // Has to be set before the step, since that is when the new component starts and decides
    // whether to hand over.
    fresh.enemyCustomSounds = custom;
    runtime.StepFixed();
    EXPECT_FALSE(fresh.enabled());
    EXPECT_TRUE(custom->enabled());
}

TEST_F(EnemyScene, EyeCamerasShowOnlyDuringTheViewAndSitSideBySideInDouble) {
    GameState::enemy = Enemy::Double;
    LoadHall();
    auto* krasueEyes = krasue->enemyCamera.Get();
    auto* charlieEyes =
        Named("Enemy_Charlie")->FindChild("EnemyCamera")->GetComponent<engine::Camera>();
    // Read before the view begins: the camera must be off by default and not merely switched off
    // by the message's `false`.
    EXPECT_FALSE(krasueEyes->enabled());
    Messenger::post(Messages::GHOST_VISION, true);
    EXPECT_TRUE(krasueEyes->enabled());
    EXPECT_TRUE(charlieEyes->enabled());
    // The viewport's left edge decides the order: the Krasue's view lies to the left of Charlie's.
    EXPECT_LT(krasueEyes->rect.x, charlieEyes->rect.x);
    Messenger::post(Messages::GHOST_VISION, false);
    EXPECT_FALSE(krasueEyes->enabled());
    EXPECT_FALSE(charlieEyes->enabled());
}

TEST_F(EnemyScene, TheWitchLooksThroughHerOwnEyeCameraFullScreen) {
    GameState::enemy = Enemy::Witch;
    LoadHall();
    // The manager's working pointers are switched to the witch's cameras, so code that goes
    // through enemyCamera needs no case for her.
    EXPECT_EQ(krasue->enemyCamera.Get(), krasue->chinaEnemyCamera.Get());
    EXPECT_EQ(krasue->monsterOverlayCamera.Get(), krasue->chinaOverlayCamera.Get());
    EXPECT_EQ(krasue->monsterFaceZoomPoint->name(), "chinaFaceZoomPoint");
    EXPECT_FLOAT_EQ(krasue->enemyCamera->rect.x, 0.0f);
    // The Krasue's own eye camera was cut to 18 m before the witch's took over.
    auto* krasueEyes =
        krasue->gameObject().FindChild("EnemyCamera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(krasueEyes->farClipPlane, 18.0f);
    // The replacement shader must end up on the camera in use after the switch, or her view would
    // lack the effect.
    EXPECT_EQ(krasue->enemyCamera->replacementTag(), "RenderType");
    EXPECT_NE(krasue->enemyCamera->replacementShader(), nullptr);
}

TEST_F(EnemyScene, OnlyThePlayerWalkingIntoTheVolumeWakesTheMonster) {
    engine::GameObject* volume = nullptr;
    engine::GameObject* crate = nullptr;
    LoadHall([&] {
        volume = &engine::GameObject::Create("Wake");
        // With 2 m sides the volume covers x 24 to 26, well away from the player's start at x 15.5
        // and the crate's at x 10, so neither is inside when the scene begins.
        volume->transform().SetPosition({25.0f, 1.0f, 3.0f});
        volume->AddComponent<engine::BoxCollider>().SetSize(glm::vec3(2.0f));
        volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        volume->AddComponent<game::ActivateEnemy>();
        crate = &engine::GameObject::Create("Crate");
        crate->transform().SetPosition({10.0f, 0.5f, 3.0f});
        crate->AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.5f));
    });
    // Moved in after the load, so the crate enters the volume just as the player does later; a
    // monster still asleep shows that the volume tells them apart.
    crate->transform().SetPosition({25.0f, 0.5f, 3.0f});
    StepSeconds(0.2f);
    EXPECT_FALSE(krasue->isActive);
    PlacePlayer({25.0f, 0.0f, 3.0f});
    // Several fixed steps, to give the physics time to report the overlap.
    StepSeconds(0.2f);
    EXPECT_TRUE(krasue->isActive);
}

TEST_F(EnemyScene, WalkAnimationFollowsTheAgentSpeed) {
    GameState::difficulty = Difficulty::Casual;
    LoadHall();
    auto* speed = krasue->gameObject().GetComponent<game::PassSpeedToAnimator>();
    ASSERT_NE(speed, nullptr);
    ASSERT_TRUE(speed->animator);
    runtime.StepFixed();
    // 0.5 m/s is the Casual patrol speed, and the agent has it even before waking.
    EXPECT_FLOAT_EQ(speed->animator->GetFloat("agent_speed"), 0.5f);
    // Set on the agent and not in patrolSpeed, which shows that the animation follows the agent's
    // actual setting.
    krasue->agent->speed = 1.25f;
    runtime.StepFixed();
    EXPECT_FLOAT_EQ(speed->animator->GetFloat("agent_speed"), 1.25f);
}

}  // namespace
}  // namespace enemies_test
