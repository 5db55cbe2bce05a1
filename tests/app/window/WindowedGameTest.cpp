/*
 * Brings the game up in a real window and takes it down again. Opening goes from display to
 * window, runtime, game, event pump and renderer, each step using earlier ones. A screen pass
 * copies a requested frame's pixels, then clears the request.
 */
#include "WindowedGameTest.h"

#include <cstdlib>

#include <epoxy/gl.h>

#include "engine/input/InputSystem.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/scenes/GameScenes.h"

namespace apptest {

void WindowedGameTest::OpenWindowedGame() {
    ASSERT_TRUE(display.running()) << display.error();
    // Both variables must be set before the window opens, because SDL reads them when its video
    // starts.
    setenv("DISPLAY", display.name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    engine::Window::Result opened = engine::Window::Open();
    ASSERT_TRUE(opened.window) << opened.error;
    window = std::move(opened.window);

    engine::RuntimeSettings settings;
    settings.headless = false;
    runtime = std::make_unique<engine::Runtime>(settings);
    game::InstallGame(*runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    pump = std::make_unique<engine::EventPump>(window.get());
    runtime->GetSystem<engine::InputSystem>()->SetEventSource(pump.get());
    renderer = &runtime->AddSystem(std::make_unique<engine::gl::GlRenderer>(*window));
    engine::gl::UiGlPass::AttachTo(*renderer);
    renderer->AddScreenPass([this](glm::ivec2 size) {
        if (!capture)
            return;
        captured.assign(static_cast<std::size_t>(size.x) * size.y * 4, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, captured.data());
        capturedSize = size;
        capture = false;
    });
}

void WindowedGameTest::StopGame() {
    if (!runtime || gameStopped_)
        return;
    runtime->GetSystem<engine::InputSystem>()->SetEventSource(nullptr);
    game::ShutdownGame();
    gameStopped_ = true;
}

void WindowedGameTest::TearDown() {
    StopGame();
    // Pump and renderer were built on the window, so it goes last; a case that failed before
    // making a runtime passes through here too.
    pump.reset();
    renderer = nullptr;
    runtime.reset();
    window.reset();
}

}  // namespace apptest
