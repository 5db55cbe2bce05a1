/*
 * Checks how an animator's parameters and triggers drive the motions attached to it. The fixture
 * builds a body with a head, and the tests add motions that move the head, set parameters or
 * triggers, step the runtime and compare the head's pose with its rest pose. Nothing moves until
 * frames are stepped, and the frame counts stand for time at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/anim/BobMotion.h"
#include "engine/anim/LungeMotion.h"
#include "engine/anim/OpenCloseMotion.h"
#include "engine/anim/PulseMotion.h"
#include "engine/anim/TurnMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::Animator;

// A monster made of primitives: a body with a head 1.5 m up, the head turned to face +X.
class AnimatorTest : public ::testing::Test {
protected:
    // The scene callback fills head and animator while LoadSceneNow runs, so both are valid when a
    // test body starts. The rest pose is neither at the origin nor unrotated, which exposes a
    // motion that overwrites it instead of adding to it.
    void SetUp() override {
        runtime.scenes().Register({"Test", [this](engine::Scene&) {
                                       engine::GameObject& body =
                                           engine::GameObject::Create("Monster");
                                       head = &engine::GameObject::Create("Head", &body);
                                       head->transform().SetLocalPosition(kHeadRest);
                                       head->transform().SetLocalRotation(kHeadFacing);
                                       animator = &body.AddComponent<Animator>();
                                   }});
        runtime.scenes().LoadSceneNow("Test");
    }
    glm::vec3 headOffset() const { return head->transform().localPosition() - kHeadRest; }
    // Largest |value| seen over `frames` frames.
    float Peak(int frames, const std::function<float()>& value) {
        // Each frame is stepped before it is sampled, so the pose at the call itself does not
        // count. The frames stay spent: later checks in the test see the advanced clock.
        float peak = 0.0f;
        for (int i = 0; i < frames; ++i) {
            runtime.StepFrames(1);
            peak = std::max(peak, std::abs(value()));
        }
        return peak;
    }

    static constexpr glm::vec3 kHeadRest{0.0f, 1.5f, 0.0f};
    // A quarter turn about +Y carries the forward axis +Z onto +X.
    const glm::quat kHeadFacing = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    engine::Runtime runtime;
    engine::GameObject* head = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ParametersReadBackAndUnknownOnesReadAsUnset) {
    animator->SetBool("open", true);
    animator->SetFloat("agent_speed", 1.25f);
    animator->SetInteger("phase", 3);
    // The second write to the same name must replace 1.25, not add a parameter beside it.
    animator->SetFloat("agent_speed", 2.5f);
    EXPECT_TRUE(animator->GetBool("open"));
    EXPECT_FLOAT_EQ(animator->GetFloat("agent_speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("phase"), 3);
    EXPECT_FALSE(animator->GetBool("missing"));
    EXPECT_FLOAT_EQ(animator->GetFloat("missing"), 0.0f);
    EXPECT_EQ(animator->GetInteger("missing"), 0);
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
}

TEST_F(AnimatorTest, ATriggerStartsItsClipOnceAndIsConsumed) {
    auto& lunge = animator->AddMotion<engine::LungeMotion>(*head);
    lunge.trigger = "attack";
    lunge.distance = 0.4f;
    lunge.duration = 0.5f;
    animator->SetTrigger("attack");
    animator->SetTrigger("attack");  // twice before a frame is still one attack
    runtime.StepFrames(1);
    EXPECT_FALSE(animator->IsTriggerSet("attack"));
    EXPECT_TRUE(lunge.isPlaying());
    // The head thrusts the way it faces (+X), not along the body's +Z.
    float reach = Peak(30, [&] { return headOffset().x; });
    // The 30 frames cover the half-second clip, so the furthest reach falls inside them; the
    // tolerance allows for a top that lies between two samples.
    EXPECT_NEAR(reach, 0.4f, 0.02f);
    EXPECT_LT(Peak(30, [&] { return headOffset().z; }), 1e-4f);
    // Over: back at rest, and it does not play again on its own.
    runtime.StepFrames(5);
    EXPECT_FALSE(lunge.isPlaying());
    EXPECT_LT(Peak(60, [&] { return glm::length(headOffset()); }), 1e-5f);
}

TEST_F(AnimatorTest, EveryMotionBoundToATriggerSeesItButAnUnboundTriggerWaits) {
    // The lunge keeps its default trigger, which has to be "attack" for it to play below.
    auto& lunge = animator->AddMotion<engine::LungeMotion>(*head);
    auto& pulse = animator->AddMotion<engine::PulseMotion>(*head);
    pulse.trigger = "attack";
    animator->SetTrigger("attack");
    animator->SetTrigger("revive");  // nothing here listens for it
    // The first frame takes the trigger and starts the clips at 0; the second moves them on, so
    // the pulse has visibly grown the head.
    runtime.StepFrames(2);
    EXPECT_TRUE(lunge.isPlaying());
    EXPECT_TRUE(pulse.isPlaying());
    EXPECT_GT(head->transform().localScale().x, 1.0f);
    EXPECT_TRUE(animator->IsTriggerSet("revive"));
    // A turn added later takes the trigger that waited.
    auto& turn = animator->AddMotion<engine::TurnMotion>(*head);
    turn.trigger = "revive";
    runtime.StepFrames(1);
    EXPECT_FALSE(animator->IsTriggerSet("revive"));
}

TEST_F(AnimatorTest, AResetTriggerStartsNothing) {
    auto& lunge = animator->AddMotion<engine::LungeMotion>(*head);
    animator->SetTrigger("attack");
    // The reset comes before a frame is stepped, so the motion never gets to see the trigger.
    animator->ResetTrigger("attack");
    runtime.StepFrames(5);
    EXPECT_FALSE(lunge.isPlaying());
    EXPECT_LT(glm::length(headOffset()), 1e-6f);
}

TEST_F(AnimatorTest, ABoolHoldsTheOpenPoseForAsLongAsItIsTrue) {
    auto& lid = animator->AddMotion<engine::OpenCloseMotion>(*head);
    lid.boolParameter = "open";
    lid.openAngles = {-100.0f, 0.0f, 0.0f};
    lid.duration = 0.5f;
    animator->SetBool("open", true);
    runtime.StepFrames(60);
    EXPECT_FLOAT_EQ(lid.openness(), 1.0f);
    // The open angles are multiplied on the right of the rest rotation, so they turn the head
    // about its own axes, not the body's.
    glm::quat open = kHeadFacing * glm::quat(glm::radians(glm::vec3(-100.0f, 0.0f, 0.0f)));
    runtime.StepFrames(3 * 60);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_GT(std::abs(glm::dot(head->transform().localRotation(), open)), 1.0f - 1e-5f);

    animator->SetBool("open", false);
    runtime.StepFrames(15);  // a quarter second: half way back
    // 15 frames are 0.25 s of a 0.5 s clip, which gives 0.5. Reacting one frame late would leave
    // about 0.533, outside the tolerance.
    EXPECT_NEAR(lid.openness(), 0.5f, 0.02f);
    runtime.StepFrames(30);
    EXPECT_GT(std::abs(glm::dot(head->transform().localRotation(), kHeadFacing)), 1.0f - 1e-6f);
}

// No bool is bound here, so the pose has to stay where the last trigger sent it.
TEST_F(AnimatorTest, OpenAndCloseTriggersSwitchThePose) {
    auto& button = animator->AddMotion<engine::OpenCloseMotion>(*head);
    button.openTrigger = "activate";
    button.closeTrigger = "deactivate";
    button.openScale = glm::vec3(1.2f);
    animator->SetTrigger("activate");
    runtime.StepFrames(60);
    EXPECT_NEAR(head->transform().localScale().x, 1.2f, 1e-5f);
    animator->SetTrigger("deactivate");
    runtime.StepFrames(60);
    EXPECT_NEAR(head->transform().localScale().x, 1.0f, 1e-5f);
}

struct SpeedCase {
    // Becomes part of the test's name, so it may hold only letters and digits.
    const char* name;
    float agentSpeed;  ///< [m/s]
    float peakBob;     ///< [m]
};

class BobSpeedTest : public AnimatorTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(BobSpeedTest, TheSpeedFloatDrivesTheBob) {
    auto& gait = animator->AddMotion<engine::BobMotion>(*head);
    gait.height = 0.08f;
    gait.frequency = 2.0f;
    gait.speedParameter = "agent_speed";
    // The bob grows with speed up to this reference and no further: 0.75 / 1.5 gives half of 0.08
    // m, which is 0.04 m, while 3.0 m/s still gives 0.08 m.
    gait.referenceSpeed = 1.5f;
    animator->SetFloat("agent_speed", GetParam().agentSpeed);
    EXPECT_NEAR(Peak(2 * 60, [&] { return headOffset().y; }), GetParam().peakBob, 0.004f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BobSpeedTest,
                         ::testing::Values(SpeedCase{"Standing", 0.0f, 0.0f},
                                           SpeedCase{"Ambling", 0.75f, 0.04f},
                                           SpeedCase{"Patrolling", 1.5f, 0.08f},
                                           SpeedCase{"Chasing", 3.0f, 0.08f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimatorTest, GaitTriggersChangeTheBob) {
    auto& gait = animator->AddMotion<engine::BobMotion>(*head);
    gait.AddGait("walk", 0.03f, 1.0f);
    gait.AddGait("run", 0.1f, 3.0f);
    animator->SetTrigger("run");
    EXPECT_NEAR(Peak(60, [&] { return headOffset().y; }), 0.1f, 0.005f);
    EXPECT_FALSE(animator->IsTriggerSet("run"));
    animator->SetTrigger("walk");
    // This frame takes the trigger before measuring starts, so the change from the larger run bob
    // is not sampled as a walk peak.
    runtime.StepFrames(1);
    EXPECT_NEAR(Peak(60, [&] { return headOffset().y; }), 0.03f, 0.002f);
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndADisabledAnimatorHoldsStill) {
    auto& lunge = animator->AddMotion<engine::LungeMotion>(*head);
    lunge.duration = 1.0f;
    animator->speed = 2.0f;
    animator->SetTrigger("attack");
    // One frame starts the clip and 30 more at double speed play its full second, which makes 31;
    // the 32nd is to spare.
    runtime.StepFrames(32);  // just over half a second: a one-second lunge played twice as fast
    EXPECT_FALSE(lunge.isPlaying());

    animator->speed = 1.0f;
    animator->SetTrigger("attack");
    runtime.StepFrames(10);
    glm::vec3 held = head->transform().localPosition();
    animator->SetEnabled(false);
    runtime.StepFrames(120);
    // Exact equality is meant: a disabled animator must not move the head at all, and the clip is
    // paused in the middle, not ended.
    EXPECT_EQ(head->transform().localPosition(), held);
    EXPECT_TRUE(lunge.isPlaying());
}

TEST_F(AnimatorTest, AFullTurnEndsFacingTheWayItBegan) {
    auto& turn = animator->AddMotion<engine::TurnMotion>(*head);
    turn.trigger = "revive";
    turn.angle = 360.0f;
    turn.duration = 1.0f;
    animator->SetTrigger("revive");
    runtime.StepFrames(31);  // the frame that takes the trigger starts the clip at 0
    // After the starting frame, 30 frames are half of the one-second clip, hence half of 360
    // degrees.
    EXPECT_NEAR(turn.currentAngle(), 180.0f, 0.1f);
    runtime.StepFrames(40);
    // A full turn can come out as the negated quaternion, with a dot product near -1, so the sign
    // has to be dropped.
    EXPECT_GT(std::abs(glm::dot(head->transform().localRotation(), kHeadFacing)), 1.0f - 1e-5f);
}

TEST_F(AnimatorTest, PlaySeeksANamedClipThatHoldsAtSpeedZero) {
    auto& scroll = animator->AddMotion<engine::OpenCloseMotion>(*head, "scroll");
    scroll.openOffset = {0.0f, 0.0f, 2.0f};
    // At speed zero frames do not advance the clip, so the pose seen below comes from the seek in
    // Play alone, yet still has to be applied to the head.
    animator->speed = 0.0f;
    EXPECT_TRUE(animator->Play("scroll", 0.5f));
    // An unknown clip name is reported by the return value and must leave the earlier seek as it
    // was.
    EXPECT_FALSE(animator->Play("missing", 0.5f));
    runtime.StepFrames(10);
    // Half way, eased: the middle of a smooth step is the middle.
    EXPECT_NEAR(glm::length(headOffset()), 1.0f, 1e-4f);
}

}  // namespace
