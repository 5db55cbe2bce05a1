/*
 * Checks how the render scale is picked from three sources in order of rank, and that the command
 * line's value gets as far as the parsed options.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/LaunchOptions.h"
#include "app/RenderScale.h"

namespace {

struct Choice {
    const char* what;
    std::optional<float> commandLine;
    // A saved value of 0 stands for no choice, so the renderer's name decides.
    float saved;
    const char* renderer;
    float chosen;
};

class RenderScaleTest : public ::testing::TestWithParam<Choice> {};

TEST_P(RenderScaleTest, TheCommandLineThenTheSavedSettingThenTheRendererDecide) {
    const Choice& choice = GetParam();
    EXPECT_FLOAT_EQ(app::RenderScale::Choose(choice.commandLine, choice.saved, choice.renderer),
                    choice.chosen);
}

// The last case sets all three sources against each other: 1.0 from the command line beats the
// saved 0.75 and the half size of llvmpipe.
INSTANTIATE_TEST_SUITE_P(
    Choices, RenderScaleTest,
    ::testing::Values(
        Choice{"SoftwareRendererDrawsHalfSize", {}, 0.0f, "llvmpipe (LLVM 15.0.6, 256 bits)", 0.5f},
        Choice{"OtherSoftwareRenderer", {}, 0.0f, "softpipe", 0.5f},
        Choice{"GpuDrawsFullSize", {}, 0.0f, "AMD Radeon RX 6600 (radeonsi, navi23)", 1.0f},
        Choice{"SavedSettingWins", {}, 0.75f, "llvmpipe (LLVM 15.0.6, 256 bits)", 0.75f},
        Choice{"CommandLineWinsOverSaved", 1.0f, 0.75f, "llvmpipe", 1.0f}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(RenderScaleOption, TheCommandLineValueReachesTheOptions) {
    const char* arguments[] = {"nokthar", "--render-scale", "0.75"};
    const app::ParseOutcome parsed = app::ParseLaunchOptions(3, arguments, "content");
    ASSERT_TRUE(parsed.options);
    // A missing value would become 0 and fail the comparison with 0.75.
    EXPECT_FLOAT_EQ(parsed.options->renderScale.value_or(0.0f), 0.75f);
}

}  // namespace
