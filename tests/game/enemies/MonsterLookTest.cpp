/*
 * Checks how the monsters look and sound: attack and eat clips, the Witch's spin, the dog's legs,
 * the Krasue's facing, breathing and voice. Each test loads a level with the enemy it needs, steps
 * frames, and samples transforms, motion parameters or recorded sounds along the way. Motion is
 * mostly judged by its peak over many frames, since one sample could fall where a swing passes
 * through rest. The sound tests depend on the floor manager's decision whether the enemy shares
 * the player's floor, so they step past that decision first.
 */
#include <string>
#include <vector>

#include "EnemyScene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BobMotion.h"
#include "engine/audio/AudioEvent.h"
#include "game/house/Blink.h"
#include "game/house/FloorManager.h"
#include "tests/support/RecordedSounds.h"

namespace enemies_test {
namespace {

using game::Enemy;
using game::GameState;
using game::Messages;
using game::Messenger;

using testsupport::RecordedSounds;

// Names the path from monster to model to moving part, the trigger to set, and the expected peaks.
// A dip of zero means that the drop is not checked, not that it must be zero.
struct MoveCase {
    const char* name;
    Enemy enemy;
    const char* monster;
    const char* model;
    const char* part;  ///< the pivot the clip moves
    const char* trigger;
    float reach;  ///< peak forward move [m]
    float dip;    ///< peak drop [m]
};

class TriggerMoves : public EnemyScene, public ::testing::WithParamInterface<MoveCase> {};

// A clip moves its pivot off its rest place along the pivot's own axes; the looping motions on
// the same pivots only turn them or bob them, so forward and down are the clip's alone.
TEST_P(TriggerMoves, TheTriggerPlaysItsClipOnTheModelOnce) {
    const MoveCase& c = GetParam();
    GameState::enemy = c.enemy;
    LoadHall();
    engine::GameObject* monster = Named(c.monster);
    ASSERT_NE(monster, nullptr);
    engine::GameObject* model = monster->FindChild(c.model);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->activeInHierarchy());
    auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    engine::GameObject* part = model->FindChild(c.part);
    ASSERT_NE(part, nullptr);
    StepSeconds(0.5f);
    // Taken after half a second of running, as the reference for the measurements below.
    const glm::vec3 rest = part->transform().localPosition();
    // Steps the given time and returns the largest forward and downward offsets from rest. The two
    // are kept separately, so they may come from different frames, and as they start at zero a
    // move backward or upward reads as 0.
    auto peaks = [&](float seconds) {
        glm::vec2 peak{0.0f};  // forward, down
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            runtime.StepFixed();
            const glm::vec3 moved = part->transform().localPosition() - rest;
            peak = glm::max(peak, glm::vec2(moved.z, -moved.y));
        }
        return peak;
    };
    // A second without the trigger shows that the looping motions do not push the part forward, so
    // the reach measured next belongs to the clip.
    const glm::vec2 untriggered = peaks(1.0f);
    EXPECT_LT(untriggered.x, 0.01f);

    animator->SetTrigger(c.trigger);
    const glm::vec2 played = peaks(1.2f);
    // A cleared trigger shows that the animator took it, which is also why the clip does not start
    // over in the last measurement.
    EXPECT_FALSE(animator->IsTriggerSet(c.trigger));
    EXPECT_NEAR(played.x, c.reach, 0.03f);
    if (c.dip > 0.0f) {  // a hovering part's own bob also drops it
        EXPECT_NEAR(played.y, c.dip, 0.03f);
    }
    // Over, and not again by itself.
    EXPECT_LT(peaks(1.0f).x, 0.01f);
}

// The two dog cases move the same head with different triggers: the bite reaches 0.35 m forward,
// while the gnaw goes only 0.1 m forward but drops 0.25 m.
INSTANTIATE_TEST_SUITE_P(
    Monsters, TriggerMoves,
    ::testing::Values(
        MoveCase{"KrasueHeadLunges", Enemy::Krasue, "Enemy_Krasue", "KrasueModel", "Head", "attack",
                 0.35f, 0.0f},
        MoveCase{"WitchBends", Enemy::Witch, "Enemy_Krasue", "WitchModel", "Upper", "attack", 0.3f,
                 0.0f},
        MoveCase{"CharlieStoops", Enemy::Charlie, "Enemy_Charlie", "CharlieModel", "Upper",
                 "attack", 0.5f, 0.3f},
        MoveCase{"DogBites", Enemy::Dog, "Enemy_Dog", "DogModel", "Head", "attack", 0.35f, 0.0f},
        MoveCase{"DogGnaws", Enemy::Dog, "Enemy_Dog", "DogModel", "Head", "eat", 0.1f, 0.25f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyScene, TheWitchSpinsBackToLifeAndTheKrasueSettlesAfterTheKill) {
    GameState::enemy = Enemy::Witch;
    LoadHall();
    auto* witch = krasue->witchModel->GetComponent<engine::Animator>();
    // In her rounds the manager's animator must be the Witch's own, or the manager's triggers
    // would go to the model that is not shown.
    ASSERT_EQ(krasue->anim.Get(), witch);
    // Her shuffle hears the agent's speed, not only the hidden Krasue model's.
    krasue->agent->speed = 1.25f;
    runtime.StepFixed();
    EXPECT_FLOAT_EQ(witch->GetFloat("agent_speed"), 1.25f);
    const glm::vec3 forward = krasue->witchModel->transform().forward();
    witch->SetTrigger("revive");
    StepSeconds(0.6f);  // half of the spin
    // Half of a 1.2 s turn is 180 degrees, where the dot product is -1; -0.9 leaves about 26
    // degrees of slack.
    EXPECT_LT(glm::dot(krasue->witchModel->transform().forward(), forward), -0.9f);
    // Brings the total to 1.6 s, past the end of the spin, so she must face her first direction
    // again to within about 8 degrees.
    StepSeconds(1.0f);
    EXPECT_GT(glm::dot(krasue->witchModel->transform().forward(), forward), 0.99f);

    // The Krasue's hover trembles while it kills and calms on "idle".
    auto* model = krasue->krasueModel->GetComponent<engine::Animator>();
    auto* hover = dynamic_cast<engine::BobMotion*>(model->FindMotion("hover"));
    ASSERT_NE(hover, nullptr);
    const float calm = hover->frequency;
    model->SetTrigger("attack");
    // The Krasue model is hidden in a Witch round, so its animator is advanced by hand, by one
    // frame, to take the trigger.
    model->Advance(1.0f / 60.0f);
    EXPECT_GT(hover->frequency, 5.0f * calm);
    model->SetTrigger("idle");
    model->Advance(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(hover->frequency, calm);
}

TEST_F(EnemyScene, TheDogTrotsOnDiagonalPairsOnlyWhileItsAgentWalks) {
    GameState::enemy = Enemy::Dog;
    LoadHall();
    engine::GameObject* dog = Named("Enemy_Dog");
    auto* agent = dog->GetComponent<engine::NavMeshAgent>();
    // Reads a leg's swing as the x angle of its local rotation, in degrees, so the dog's own
    // heading does not enter into it.
    auto pitch = [&](const char* leg) {
        return glm::degrees(glm::eulerAngles(dog->FindChild(leg)->transform().localRotation()).x);
    };
    agent->speed = 0.0f;
    float still = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.StepFixed();
        // Keeps the largest angle over the second, since a swinging leg is also near zero at
        // moments.
        still = std::max(still, std::abs(pitch("FrontLeftLeg")));
    }
    EXPECT_LT(still, 0.01f);

    agent->speed = 1.5f;
    float swing = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.StepFixed();
        swing = std::max(swing, std::abs(pitch("FrontLeftLeg")));
        // Checked on each frame, not just at the peak: with the front left leg at 20 degrees, the
        // back right must be at 20 and the front right at -20.
        EXPECT_NEAR(pitch("FrontLeftLeg"), pitch("BackRightLeg"), 0.01f);
        EXPECT_NEAR(pitch("FrontLeftLeg"), -pitch("FrontRightLeg"), 0.01f);
    }
    EXPECT_NEAR(swing, 25.0f, 1.0f);
}

TEST_F(EnemyScene, TheKrasueFacesTheWayItFloatsOnceItHasTurned) {
    LoadHall();
    // Cloaked before it wakes, so it does not see the player and keeps to its patrol.
    Messenger::post(Messages::CLOAK_EFFECT, true);
    Wake();
    constexpr int kTurnFrames = 30;  // half a second holding a heading is time enough to turn
    int moving = 0;
    int steady = 0;
    glm::vec2 heading{0.0f};
    for (int frame = 0; frame < 8 * 60; ++frame) {
        runtime.StepFixed();
        const glm::vec3 velocity = krasue->agent->velocity();
        glm::vec2 flat{velocity.x, velocity.z};
        // Below 0.4 m/s the direction of travel says little, so the frame is skipped and the count
        // of steady frames starts again.
        if (glm::length(flat) < 0.4f) {
            steady = 0;
            continue;
        }
        flat = glm::normalize(flat);
        // Compares with the heading stored at the last reset, not with the previous frame, so a
        // slow curve also ends the run once it has drifted about 6 degrees. The zero starting
        // vector gives a dot product of 0, which makes the first moving frame store its heading.
        steady = glm::dot(flat, heading) > 0.995f ? steady + 1 : 0;
        if (steady == 0)
            heading = flat;
        if (steady < kTurnFrames)
            continue;
        ++moving;
        const glm::vec3 facing = krasue->transform().forward();
        ASSERT_GT(glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), glm::normalize(flat)),
                  0.9f)
            << "frame " << frame;
    }
    // At least a quarter of the 480 frames must have reached the facing check; otherwise a Krasue
    // that hardly moved would pass without being tested.
    EXPECT_GT(moving, 2 * 60);
}

struct BreathCase {
    const char* name;
    float distance;  ///< player's feet from the monster's, along the hall [m]
    bool breathes;
};

class Breathing : public EnemyScene, public ::testing::WithParamInterface<BreathCase> {};

// The monster is not woken here, so the position read at the start still serves for the voice
// check at the end.
TEST_P(Breathing, QuickensWithinTwelveMetresWhileTheVoiceSoundsAtTheMonster) {
    LoadHall();
    const glm::vec3 monster = krasue->transform().position();
    PlacePlayer(monster + glm::vec3(GetParam().distance, 0.0f, 0.0f));
    StepSeconds(12.0f);
    ASSERT_TRUE(game::FloorManager::Instance().IsEnemyOnTheFloor());

    const auto breaths = RecordedSounds::PlaysOf("breathe");
    if (GetParam().breathes) {
        ASSERT_GE(breaths.size(), 4u);
        // Breaths come 2 s apart, give or take one and a half frames. Twelve seconds leave room
        // for the four required even if the first starts late.
        for (std::size_t i = 1; i < breaths.size(); ++i)
            EXPECT_NEAR(breaths[i].time - breaths[i - 1].time, 2.0, 1.5 / 60.0);
        // Breathing sounds at the player's heart, unlike the voice, which is checked at the
        // monster below.
        const glm::vec3 heart = krasue->playerHeart->transform().position();
        EXPECT_TRUE(breaths.back().spatial);
        EXPECT_LT(glm::distance(breaths.back().position, heart), 1e-3f);
        // The blink interval follows the same distance: 0.25 s when the monster is near, against
        // 0.5 s when it is beyond reach.
        EXPECT_FLOAT_EQ(game::Blink::Instance().blinkingInterval, 0.25f);
    } else {
        EXPECT_TRUE(breaths.empty());
        EXPECT_FLOAT_EQ(game::Blink::Instance().blinkingInterval, 0.5f);
    }
    // The voice sounds on the player's floor at any distance, in 3-D where the monster is.
    const auto voices = RecordedSounds::PlaysOf("mmm");
    ASSERT_GE(voices.size(), 2u);
    EXPECT_TRUE(voices.back().spatial);
    EXPECT_LT(glm::distance(voices.back().position, monster), 1e-3f);
}

// The middle two cases bracket the twelve-metre limit at 11.5 m and 12.5 m; the outer two show
// that nothing else changes close by or far away.
INSTANTIATE_TEST_SUITE_P(Distances, Breathing,
                         ::testing::Values(BreathCase{"AtArmsLength", 1.5f, true},
                                           BreathCase{"AcrossARoom", 11.5f, true},
                                           BreathCase{"JustBeyond", 12.5f, false},
                                           BreathCase{"FarDownTheHall", 25.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemyScene, TheVoiceIsSilentFromAnotherFloorOfTheMansion) {
    LoadMansion();
    auto& floors = game::FloorManager::Instance();
    StepSeconds(2.0f);
    engine::GameObject* above = nullptr;
    // Any node off the player's floor will do; the loop simply ends with the last one found.
    for (engine::GameObject* node : engine::GameObject::FindGameObjectsWithTag("node")) {
        if (floors.GetFloor(node->transform().position()) != floors.GetPlayerFloor())
            above = node;
    }
    ASSERT_NE(above, nullptr);
    krasue->agent->Warp(above->transform().position());
    StepSeconds(2.0f);  // the next same-floor decision
    ASSERT_FALSE(floors.IsEnemyOnTheFloor());
    // Counted only after the floor manager has placed the enemy elsewhere, as sounds made before
    // that are allowed. Both counts must then stand still for 11 s, longer than the voice's own
    // pause.
    const std::size_t before = RecordedSounds::PlaysOf("mmm").size();
    const std::size_t breaths = RecordedSounds::PlaysOf("breathe").size();
    StepSeconds(11.0f);
    EXPECT_EQ(RecordedSounds::PlaysOf("mmm").size(), before);
    EXPECT_EQ(RecordedSounds::PlaysOf("breathe").size(), breaths);

    // Brought back to 1 m from the player to show that the silence came from the floor and not
    // from a voice that had stopped for good.
    krasue->agent->Warp(player->transform().position() + glm::vec3(1.0f, 0.0f, 0.0f));
    Messenger::post(Messages::CLOAK_EFFECT, true);
    StepSeconds(7.0f);
    EXPECT_TRUE(floors.IsEnemyOnTheFloor());
    EXPECT_GT(RecordedSounds::PlaysOf("mmm").size(), before);
}

}  // namespace
}  // namespace enemies_test
