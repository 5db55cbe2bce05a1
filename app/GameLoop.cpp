#include "app/GameLoop.h"

#include <cstdio>
#include <cstdlib>

#include "app/DataDirectory.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/scenes/GameScenes.h"

namespace app {
namespace {

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Without --frames a headless run shows the boot chain and stops: 20 s of game time.
constexpr int kDefaultHeadlessFrames = 1200;

// Headless: a fixed step as fast as the machine goes; the scene chain is printed as it runs.
int RunHeadless(engine::Runtime& runtime, const LaunchOptions& options) {
    runtime.scenes().onSceneLoaded = [](engine::Scene& scene) {
        std::printf("frame %6llu  t=%7.2fs  scene \"%s\" (build index %d)\n",
                    static_cast<unsigned long long>(engine::Time::frameCount()),
                    engine::Time::unscaledTime(), scene.name().c_str(), scene.buildIndex());
        std::fflush(stdout);
    };
    game::LoadFirstScene();
    const int budget = options.frames.value_or(kDefaultHeadlessFrames);
    int frame = 0;
    while (!engine::Application::isQuitRequested() && (budget < 0 || frame < budget)) {
        runtime.StepFixed();
        ++frame;
    }
    std::printf("headless run ended after %d frames (%.2f s of game time)%s\n", frame,
                engine::Time::unscaledTime(),
                engine::Application::isQuitRequested() ? ": the game quit" : "");
    return 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    std::filesystem::path dataDirectory =
        options.dataDirectory.empty() ? DefaultDataDirectory() : options.dataDirectory;
    engine::InitLogging(dataDirectory, options.verbose);

    bool headless = options.headless;
    if (!headless && !DisplayAvailable()) {
        std::printf("no display found: running headless\n");
        headless = true;
    }
    if (!headless) {
        // The window arrives with the renderer; until then a display still gets the headless run.
        std::printf("the window is not built yet: running headless\n");
        headless = true;
    }

    engine::RuntimeSettings settings;
    settings.headless = headless;
    settings.seed = options.seed;
    // Headless, I/O answers land in the same frame however fast the machine is: a seed replays.
    settings.waitForBackgroundWork = headless;
    engine::Runtime runtime(settings);
    game::GameEnvironment environment{dataDirectory, options.contentDirectory};
    game::InstallGame(runtime, environment);
    spdlog::info("nokthar {} starting; data in {}", engine::Application::version(),
                 dataDirectory.string());
    int code = RunHeadless(runtime, options);
    game::ShutdownGame();
    engine::ShutdownLogging();
    return code;
}

}  // namespace app
