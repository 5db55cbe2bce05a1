/*
 * Runs command lines through the launch option parser and checks its outcome. A good line yields
 * options; a bad one, or a request for help or the version, yields none and an exit code instead.
 * The texts are caught from the standard streams around the parse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LaunchOptions.h"

namespace {

app::ParseOutcome Parse(std::vector<const char*> arguments) {
    // The parser takes its arguments as main does, with the program's name first, so the tests can
    // leave it out. The vector is a copy, and the insertion doesn't reach the caller.
    arguments.insert(arguments.begin(), "nokthar");
    return app::ParseLaunchOptions(static_cast<int>(arguments.size()), arguments.data(), "content");
}

struct BadCommandLine {
    // Also becomes the test's name, so it may hold only letters, digits and underscores and must
    // differ from case to case.
    const char* what;
    std::vector<const char*> arguments;
};

class BadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(BadCommandLineTest, ExitsWithTwoAndSaysWhy) {
    testing::internal::CaptureStderr();
    const app::ParseOutcome parsed = Parse(GetParam().arguments);
    const std::string printed = testing::internal::GetCapturedStderr();
    // No options means the run ends here; the exit code 2 tells a usage error from the 0 of help
    // and version.
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_FALSE(printed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Usage, BadCommandLineTest,
    ::testing::Values(BadCommandLine{"UnknownOption", {"--fly"}},
                      BadCommandLine{"MissingValue", {"--seed"}},
                      BadCommandLine{"NotANumber", {"--frames", "many"}},
                      BadCommandLine{"OutOfRange", {"--rounds", "0"}},
                      BadCommandLine{"UnknownLevel", {"--level", "Castle"}},
                      BadCommandLine{"LevelCheckWithoutFiles", {"level", "check"}},
                      BadCommandLine{"StrayArgument", {"mansion"}},
                      BadCommandLine{"OddFrameCap", {"--frame-cap", "45"}},
                      BadCommandLine{"VsyncMaybe", {"--vsync", "maybe"}},
                      BadCommandLine{"RenderScaleTooSmall", {"--render-scale", "0.1"}},
                      BadCommandLine{"RenderScaleAboveFull", {"--render-scale", "2"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(LaunchOptionsTest, FramePacingForThisRunReachesTheOptions) {
    const app::ParseOutcome unlimited = Parse({"--frame-cap", "unlimited", "--vsync", "off"});
    ASSERT_TRUE(unlimited.options);
    // Unlimited is carried as a cap of 0.
    EXPECT_EQ(unlimited.options->frameCap, 0);
    EXPECT_EQ(unlimited.options->vsync, false);
    const app::ParseOutcome capped = Parse({"--frame-cap", "120"});
    ASSERT_TRUE(capped.options);
    EXPECT_EQ(capped.options->frameCap, 120);
    EXPECT_FALSE(capped.options->vsync);  // the player's setting stays in charge
    // An empty command line is valid: it gives options, with no frame cap in them.
    EXPECT_FALSE(Parse({}).options->frameCap);
}

TEST(LaunchOptionsTest, HelpAndVersionEndTheRunWithSuccess) {
    for (const char* flag : {"--help", "--version"}) {
        testing::internal::CaptureStdout();
        const app::ParseOutcome parsed = Parse({flag});
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(parsed.options) << flag;
        EXPECT_EQ(parsed.exitCode, 0) << flag;
        EXPECT_NE(printed.find("nokthar"), std::string::npos) << flag;
    }
}

}  // namespace
