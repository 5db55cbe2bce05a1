#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "XvfbDisplay.h"
#include "engine/core/Runtime.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace apptest {

// The game installed in a real window on an X server of the test's own, its events coming from
// SDL's queue and its frames drawn by the game's renderer with the interface on top. A frame
// asked for with `capture` is read back into `captured`.
class WindowedGameTest : public ::testing::Test {
protected:
    explicit WindowedGameTest(const std::string& dataPrefix) : data(dataPrefix) {}

    void OpenWindowedGame();  ///< fails the case when the window cannot be had
    void StopGame();          ///< shuts the game down once; TearDown does it if a case did not
    void TearDown() override;

    XvfbDisplay display;
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data;
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Runtime> runtime;
    std::unique_ptr<engine::EventPump> pump;
    engine::gl::GlRenderer* renderer = nullptr;
    bool capture = false;
    std::vector<std::uint8_t> captured;
    glm::ivec2 capturedSize{0, 0};

private:
    bool gameStopped_ = false;
};

}  // namespace apptest
