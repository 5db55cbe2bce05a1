#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "CharacterScene.h"
#include "engine/character/CapsuleSweeper.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"

namespace {

using engine::CapsuleSweeper;

// A capsule standing 2 m left of a wall whose near face is at x = 2.5, swept 4 m to the right.
class CapsuleSweeperTest : public CharacterScene {
protected:
    static constexpr glm::vec3 kCentre{0.0f, 2.0f, 0.0f};
    static constexpr glm::vec3 kMotion{4.0f, 0.0f, 0.0f};
    static constexpr float kReach = 3.5f;  ///< [m]

    void SetUp() override {
        CharacterScene::SetUp();
        Load([this](engine::Scene&) {
            wall = &Box("Wall", {3.0f, 2.0f, 0.0f}, {1.0f, 4.0f, 4.0f});
        });
        sweeper.SetShape(0.5f, 2.0f);
    }

    std::optional<float> SweepDistance() {
        sweeper.Gather(kCentre + kMotion * 0.5f, kReach);
        auto hit = sweeper.Sweep(kCentre, kMotion);
        return hit ? std::optional<float>(hit->distance) : std::nullopt;
    }

    engine::BoxCollider* wall = nullptr;
    CapsuleSweeper sweeper;
};

// Each change to the wall after it was first swept against must show in the next sweep: the
// sweeper keeps the shapes it built, and a kept shape must never outlive what it was built from.
struct WallChange {
    std::string name;
    std::function<void(engine::BoxCollider& wall)> change;
    std::optional<float> distance;  ///< where the capsule's centre stops; none: nothing struck [m]
};

void PrintTo(const WallChange& change, std::ostream* out) {
    *out << change.name;
}

class CapsuleSweeperChangeTest : public CapsuleSweeperTest,
                                 public ::testing::WithParamInterface<WallChange> {};

TEST_P(CapsuleSweeperChangeTest, TheNextSweepSeesTheWallAsItIsNow) {
    auto before = SweepDistance();
    ASSERT_TRUE(before.has_value());
    EXPECT_NEAR(*before, 2.0f, 0.02f);

    GetParam().change(*wall);
    runtime.StepFrames(1);  // destruction happens at the end of a frame

    auto after = SweepDistance();
    ASSERT_EQ(after.has_value(), GetParam().distance.has_value());
    if (after) {
        EXPECT_NEAR(*after, *GetParam().distance, 0.02f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, CapsuleSweeperChangeTest,
    ::testing::Values(WallChange{"Unchanged", [](engine::BoxCollider&) {}, 2.0f},
                      WallChange{"MadeThicker",
                                 [](engine::BoxCollider& wall) {
                                     wall.SetSize({3.0f, 4.0f, 4.0f});
                                 },
                                 1.0f},
                      WallChange{"MovedCloser",
                                 [](engine::BoxCollider& wall) {
                                     wall.transform().SetPosition({2.0f, 2.0f, 0.0f});
                                 },
                                 1.0f},
                      WallChange{"Stretched",
                                 [](engine::BoxCollider& wall) {
                                     wall.transform().SetLocalScale({3.0f, 1.0f, 1.0f});
                                 },
                                 1.0f},
                      WallChange{"SwitchedOff",
                                 [](engine::BoxCollider& wall) { wall.SetEnabled(false); },
                                 std::nullopt},
                      // The new collider may well take the destroyed one's memory.
                      WallChange{"ReplacedByABallFurtherOn",
                                 [](engine::BoxCollider& wall) {
                                     engine::GameObject::Destroy(&wall.gameObject());
                                     engine::GameObject& ball = engine::GameObject::Create("Ball");
                                     ball.transform().SetPosition({4.5f, 2.0f, 0.0f});
                                     ball.AddComponent<engine::SphereCollider>().SetRadius(1.0f);
                                 },
                                 3.0f}),
    [](const ::testing::TestParamInfo<WallChange>& info) { return info.param.name; });

TEST_F(CapsuleSweeperTest, AWallGrownIntoTheCapsuleIsFoundAsAPenetration) {
    sweeper.Gather(kCentre, kReach);
    EXPECT_TRUE(sweeper.FindPenetrations(kCentre, 1e-4f).empty());

    wall->SetSize({5.2f, 4.0f, 4.0f});  // near face at x = 0.4, 0.1 m into the capsule
    sweeper.Gather(kCentre, kReach);
    const auto& penetrations = sweeper.FindPenetrations(kCentre, 1e-4f);
    ASSERT_EQ(penetrations.size(), 1u);
    EXPECT_EQ(penetrations[0].collider, wall);
    EXPECT_NEAR(penetrations[0].depth, 0.1f, 0.02f);
    EXPECT_NEAR(penetrations[0].direction.x, -1.0f, 1e-3f);
}

TEST_F(CapsuleSweeperTest, ACapsuleResizedBetweenMovesSweepsWithItsNewSize) {
    ASSERT_NEAR(SweepDistance().value_or(-1.0f), 2.0f, 0.02f);
    sweeper.SetShape(1.0f, 2.0f);
    EXPECT_NEAR(SweepDistance().value_or(-1.0f), 1.5f, 0.02f);
}

}  // namespace
