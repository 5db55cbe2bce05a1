/*
 * Checks each easing curve at its ends, outside its range, at two known points and for steady
 * rise. One parameterized test does all of this, so a new curve needs just another EaseCase with
 * its values at 0.25 and 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/tween/Ease.h"

namespace {

using engine::ApplyEase;
using engine::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    float atQuarter;
    float atHalf;
};

void PrintTo(const EaseCase& c, std::ostream* out) {
    *out << c.name;
}

class EaseCurves : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurves, EndsAreExactAndTheCurveRises) {
    const EaseCase& c = GetParam();
    // The ends are compared exactly, since a tween has to land on its target without rounding
    // error. Input outside 0 to 1 is clamped to the nearer end.
    EXPECT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(ApplyEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(ApplyEase(c.ease, 1.5f), 1.0f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.25f), c.atQuarter, 1e-5f);
    EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.atHalf, 1e-5f);

    float previous = 0.0f;
    for (int i = 1; i <= 100; ++i) {
        const float value = ApplyEase(c.ease, static_cast<float>(i) / 100.0f);
        // Equal neighbours are allowed, but a curve that overshoots and falls back would fail
        // here.
        EXPECT_GE(value, previous) << "at " << i << "%";
        previous = value;
    }
}

// The sine curves turn progress t into the angle t * pi / 2, so a quarter gives pi / 8 and a half
// gives pi / 4.
const float kSinEighth = std::sin(std::numbers::pi_v<float> / 8.0f);
const float kCosEighth = std::cos(std::numbers::pi_v<float> / 8.0f);
const float kCosQuarter = std::cos(std::numbers::pi_v<float> / 4.0f);

// Worked values: OutCubic at 0.25 is 1 - 0.75^3 = 0.578125, and InOutQuad there is 2 * 0.25^2 =
// 0.125. OutSine at 0.5 can use kCosQuarter because sine and cosine are equal at pi / 4.
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseCurves,
    ::testing::Values(EaseCase{Ease::Linear, "Linear", 0.25f, 0.5f},
                      EaseCase{Ease::InQuad, "InQuad", 0.0625f, 0.25f},
                      EaseCase{Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
                      EaseCase{Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
                      EaseCase{Ease::InCubic, "InCubic", 0.015625f, 0.125f},
                      EaseCase{Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
                      EaseCase{Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
                      EaseCase{Ease::InSine, "InSine", 1.0f - kCosEighth, 1.0f - kCosQuarter},
                      EaseCase{Ease::OutSine, "OutSine", kSinEighth, kCosQuarter},
                      EaseCase{Ease::InOutSine, "InOutSine", 0.5f * (1.0f - kCosQuarter), 0.5f}));

}  // namespace
