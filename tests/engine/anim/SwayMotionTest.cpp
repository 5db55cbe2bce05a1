#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/SwayMotion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace {

using engine::SwayMotion;

// A floating head with entrails hanging below it, both rocked by the head's animator.
class SwayMotionTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime.scenes().Register({"Test", [this](engine::Scene&) {
                                       auto& model = engine::GameObject::Create("Model");
                                       head = &engine::GameObject::Create("Head", &model);
                                       head->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
                                       entrails = &engine::GameObject::Create("Entrails", &model);
                                       entrails->transform().SetLocalPosition({0.0f, 1.1f, 0.0f});
                                       animator = &model.AddComponent<engine::Animator>();
                                   }});
        runtime.scenes().LoadSceneNow("Test");
    }
    static float RollOf(const engine::GameObject& part) {
        return glm::degrees(glm::eulerAngles(part.transform().localRotation()).z);
    }
    static float PitchOf(const engine::GameObject& part) {
        return glm::degrees(glm::eulerAngles(part.transform().localRotation()).x);
    }
    SwayMotion& Sway(engine::GameObject& part, glm::vec3 angles, float lag) {
        auto& sway = animator->AddMotion<SwayMotion>(part);
        sway.angles = angles;
        sway.frequency = 0.5f;  // one sway in two seconds
        sway.lag = lag;
        return sway;
    }

    engine::Runtime runtime;
    engine::GameObject* head = nullptr;
    engine::GameObject* entrails = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(SwayMotionTest, ATrailingPartRocksAQuarterSwayBehindItsLeader) {
    Sway(*head, {4.0f, 0.0f, 10.0f}, 0.0f);
    Sway(*entrails, {0.0f, 0.0f, 10.0f}, 0.25f).drift = {0.05f, 0.0f, 0.0f};
    runtime.StepFrames(30);  // a quarter sway: the head at its widest
    EXPECT_NEAR(RollOf(*head), 10.0f, 0.1f);
    EXPECT_NEAR(RollOf(*entrails), 0.0f, 0.1f);
    EXPECT_NEAR(entrails->transform().localPosition().x, 0.0f, 1e-3f);
    // The head nods twice per sway: level again at the widest roll, down at an eighth.
    EXPECT_NEAR(PitchOf(*head), 0.0f, 0.1f);
    runtime.StepFrames(30);  // half a sway: the head upright, the entrails at their widest
    EXPECT_NEAR(RollOf(*head), 0.0f, 0.1f);
    EXPECT_NEAR(RollOf(*entrails), 10.0f, 0.1f);
    EXPECT_NEAR(entrails->transform().localPosition().x, 0.05f, 1e-3f);
    // The sway is about the rest pose: the head never leaves its height.
    EXPECT_FLOAT_EQ(head->transform().localPosition().y, 1.6f);
}

struct SwaySpeedCase {
    const char* name;
    float agentSpeed;  ///< [m/s]
    float peakRoll;    ///< [degrees]
    int swaysIn3s;     ///< full sways completed in three seconds
};

class SwaySpeedTest : public SwayMotionTest, public ::testing::WithParamInterface<SwaySpeedCase> {};

TEST_P(SwaySpeedTest, TheSpeedFloatSizesAndPacesTheLurch) {
    auto& lurch = Sway(*head, {0.0f, 0.0f, 8.0f}, 0.0f);
    lurch.speedParameter = "agent_speed";
    lurch.referenceSpeed = 1.0f;
    lurch.restShare = 0.25f;
    animator->SetFloat("agent_speed", GetParam().agentSpeed);
    float peak = 0.0f;
    int wraps = 0;
    float previous = lurch.phase();
    for (int frame = 0; frame < 3 * 60; ++frame) {
        runtime.StepFrames(1);
        peak = std::max(peak, std::abs(RollOf(*head)));
        wraps += lurch.phase() < previous;
        previous = lurch.phase();
    }
    EXPECT_NEAR(peak, GetParam().peakRoll, 0.1f);
    EXPECT_EQ(wraps, GetParam().swaysIn3s);
}

INSTANTIATE_TEST_SUITE_P(
    Speeds, SwaySpeedTest,
    ::testing::Values(SwaySpeedCase{"StandingKeepsItsRestShare", 0.0f, 2.0f, 0},
                      SwaySpeedCase{"Walking", 1.0f, 8.0f, 1},
                      SwaySpeedCase{"ChasingQuickensButGrowsNoWider", 3.0f, 8.0f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
