/*
 * Checks that a saved window size and mode come back on the next load, and that a file that can't
 * be used leaves the caller's defaults alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/WindowPlacement.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using app::WindowPlacement;

TEST(WindowPlacementTest, TheNextLaunchOpensAsTheWindowWasLeft) {
    testsupport::TemporaryDataDirectory state("window-placement");
    WindowPlacement::Save(state.path(), 1600, 900, true);
    const engine::WindowSettings settings = WindowPlacement::Load(state.path(), {});
    EXPECT_EQ(settings.width, 1600);
    EXPECT_EQ(settings.height, 900);
    EXPECT_TRUE(settings.fullscreen);
}

TEST(WindowPlacementTest, AMissingBrokenOrImplausibleFileKeepsTheDefaults) {
    const engine::WindowSettings defaults;
    testsupport::TemporaryDataDirectory state("window-placement");
    // Nothing has been saved yet, so this load meets an empty folder.
    EXPECT_EQ(WindowPlacement::Load(state.path(), defaults).width, defaults.width);
    // In turn: JSON cut short, an array in place of an object, sizes out of reason, and a width of
    // the wrong type, where the usable height of 900 is not taken either.
    for (const char* text : {"{\"width\": ", "[1, 2]", R"({"width": 12, "height": 900000})",
                             R"({"width": "wide", "height": 900})"}) {
        std::ofstream(state.path() / WindowPlacement::kFileName) << text;
        const engine::WindowSettings loaded = WindowPlacement::Load(state.path(), defaults);
        EXPECT_EQ(loaded.width, defaults.width) << text;
        EXPECT_EQ(loaded.height, defaults.height) << text;
        EXPECT_EQ(loaded.fullscreen, defaults.fullscreen) << text;
    }
}

}  // namespace
