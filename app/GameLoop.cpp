#include "app/GameLoop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/AutoplayLoop.h"
#include "app/ContentDirectory.h"
#include "app/FrameRateMonitor.h"
#include "app/GameFolders.h"
#include "app/RenderScale.h"
#include "app/ScreenshotTaker.h"
#include "app/WindowPlacement.h"
#include "engine/core/Application.h"
#include "engine/core/CrashTrace.h"
#include "engine/core/HeapTuning.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/GameState.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/ProductName.h"
#include "game/enemies/CustomKrasueSettings.h"
#include "game/levels/LevelLoadFailures.h"
#include "game/scenes/GameScenes.h"
#include "game/services/ContentPacks.h"

namespace app {
namespace {

// Without --frames a headless run shows the boot chain and stops: 20 s of game time.
constexpr int kDefaultHeadlessFrames = 1200;
constexpr const char* kTouchControlsKey = "TOUCH_CONTROLS";  ///< 1: play a window by touch
constexpr const char* kFrameRateCapKey = "FrameRateCap";     ///< 30, 60, 120, 0 = unlimited
constexpr const char* kVsyncKey = "VSync";                   ///< 1 on, 0 off

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

void PrintSceneLoads(engine::Runtime& runtime) {
    runtime.scenes().onSceneLoaded = [](engine::Scene& scene) {
        std::printf("frame %6llu  t=%7.2fs  scene \"%s\" (build index %d)\n",
                    static_cast<unsigned long long>(engine::Time::frameCount()),
                    engine::Time::unscaledTime(), scene.name().c_str(), scene.buildIndex());
        std::fflush(stdout);
    };
}

bool BudgetLeft(int budget, int frame) {
    return budget < 0 || frame < budget;
}

// A level that cannot be loaded ends the run: its errors are in the log and on the console,
// and the exit code tells a script the run was no success.
constexpr int kBrokenLevelExitCode = 3;

bool LevelBroken() {
    return game::LevelLoadFailures::Any();
}

int EndOnBrokenLevel() {
    for (const std::string& file : game::LevelLoadFailures::Files())
        std::fprintf(stderr, "%s: the level cannot be loaded (its errors are above); stopping\n",
                     file.c_str());
    std::fflush(stderr);
    return kBrokenLevelExitCode;
}

template <typename Enum>
Enum Parse(const std::string& name, std::initializer_list<Enum> values) {
    for (Enum value : values) {
        if (game::ToString(value) == name)
            return value;
    }
    return *values.begin();  // the command line already refused unknown names
}

// --level and friends: the round choice the level chooser would have written.
void ApplyRoundChoice(const LaunchOptions& options) {
    using namespace game;
    GameState::level = Parse(options.level, {Level::Mansion, Level::Hospital, Level::School});
    GameState::enemy =
        Parse(options.enemy, {Enemy::Krasue, Enemy::Charlie, Enemy::Dog, Enemy::Custom,
                              Enemy::Sandbox, Enemy::Double, Enemy::Witch});
    GameState::mode =
        Parse(options.mode, {Mode::STANDARD, Mode::ENDLESS, Mode::HALLOWEEN, Mode::PIXEL});
    GameState::difficulty =
        Parse(options.difficulty, {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                   Difficulty::Hard, Difficulty::Nightmare});
    GameState::expertMode = true;  // chosen freely, as in the free level chooser
}

// --custom-face: the picture as if chosen in the Custom monster's window; a picture that cannot
// be used is refused with its reason and the run goes on without it.
void ApplyCustomFace(const LaunchOptions& options) {
    if (options.customFace.empty())
        return;
    const game::CustomKrasueSettings::Picture picture =
        game::CustomKrasueSettings::LoadPicture(options.customFace);
    if (!picture.texture) {
        std::fprintf(stderr, "nokthar: --custom-face: %s\n", picture.error.c_str());
        return;
    }
    game::CustomKrasueSettings::Path = options.customFace;
}

void OpenRound(const LaunchOptions& options) {
    ApplyRoundChoice(options);
    game::StartRoundNow();
}

void OpenFirstScene(const LaunchOptions& options) {
    ApplyCustomFace(options);
    if (options.level.empty()) {
        game::LoadFirstScene();
        return;
    }
    OpenRound(options);
}

// Headless, autoplay: round after round with the fixed step, until all are played (or the
// frame budget, when one is given, runs out).
int RunHeadlessAutoplay(engine::Runtime& runtime, const LaunchOptions& options) {
    AutoplayLoop autoplay(options, [&options] { OpenRound(options); });
    autoplay.Begin();
    const int budget = options.frames.value_or(-1);
    int frame = 0;
    bool done = false;
    while (!done && !engine::Application::isQuitRequested() && BudgetLeft(budget, frame)) {
        runtime.StepFixed();
        ++frame;
        if (LevelBroken())
            return EndOnBrokenLevel();
        done = autoplay.AfterFrame(engine::Time::unscaledDeltaTime());
    }
    return autoplay.Finish();
}

// Headless: a fixed step as fast as the machine goes; the scene chain is printed as it runs.
int RunHeadless(engine::Runtime& runtime, const LaunchOptions& options) {
    if (options.autoplay)
        return RunHeadlessAutoplay(runtime, options);
    PrintSceneLoads(runtime);
    OpenFirstScene(options);
    const int budget = options.frames.value_or(kDefaultHeadlessFrames);
    int frame = 0;
    while (!engine::Application::isQuitRequested() && BudgetLeft(budget, frame)) {
        runtime.StepFixed();
        ++frame;
        if (LevelBroken())
            return EndOnBrokenLevel();
    }
    std::printf("headless run ended after %d frames (%.2f s of game time)%s\n", frame,
                engine::Time::unscaledTime(),
                engine::Application::isQuitRequested() ? ": the game quit" : "");
    return 0;
}

// Windowed: real frame times, the window's events as input, the renderer drawing every camera.
// The player's frame pacing: the command line for this run, else the options' settings.
engine::FrameRateSettings FrameRateSettingsOf(const LaunchOptions& options) {
    engine::FrameRateSettings settings;
    const int cap = engine::Preferences::GetInt(kFrameRateCapKey, -1);
    if (cap == 0 || cap == 30 || cap == 60 || cap == 120)
        settings.cap = cap;
    if (options.frameCap)
        settings.cap = options.frameCap;
    settings.vsync = options.vsync.value_or(engine::Preferences::GetInt(kVsyncKey, 1) != 0);
    return settings;
}

int RunWindowed(engine::Runtime& runtime, engine::Window& window, const LaunchOptions& options,
                const GameFolders& folders) {
    engine::EventPump events(&window);
    if (auto* input = runtime.GetSystem<engine::InputSystem>())
        input->SetEventSource(&events);
    // A window is played with keys, mouse and pad through the crosshair; touch controls come
    // with a finger, or by choice. The autoplay player taps like a finger.
    engine::Input::SetMouseAsTouch(options.touch || options.autoplay ||
                                   engine::Preferences::GetInt(kTouchControlsKey, 0) == 1);
    auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(window));
    renderer.SetRenderScale(
        RenderScale::Choose(options.renderScale,
                            engine::Preferences::GetFloat(game::PreferenceKeys::kRenderScale, 0.0f),
                            window.rendererName()));
    spdlog::info("3-D picture drawn at {:.0f}% of the window's size", renderer.renderScale() * 100);
    engine::gl::UiGlPass::AttachTo(renderer);  // the interface over every camera
    ScreenshotTaker screenshots(renderer, folders.data / "screenshots");
    // With --autoplay a person watches the autoplay player at real speed.
    std::unique_ptr<AutoplayLoop> autoplay;
    if (options.autoplay) {
        autoplay = std::make_unique<AutoplayLoop>(options, [&options] { OpenRound(options); });
        autoplay->Begin();
    } else {
        PrintSceneLoads(runtime);
        OpenFirstScene(options);
    }

    const int budget = options.frames.value_or(-1);
    int frame = 0;
    bool autoplayDone = false;
    engine::FramePacer pacer;
    bool vsync = true;
    glm::ivec2 windowedSize = window.isFullscreen() ? glm::ivec2(0) : window.windowSize();
    FrameRateMonitor frameRate(options.showFps, options.verbose);
    auto last = std::chrono::steady_clock::now();
    while (!events.quitRequested() && !engine::Application::isQuitRequested() &&
           BudgetLeft(budget, frame) && !autoplayDone) {
        auto now = std::chrono::steady_clock::now();
        float seconds = std::chrono::duration<float>(now - last).count();
        last = now;
        runtime.Step(seconds);
        frameRate.AfterFrame(seconds);
        ++frame;
        if (LevelBroken())
            break;
        if (autoplay)
            autoplayDone = autoplay->AfterFrame(engine::Time::unscaledDeltaTime());
        screenshots.AfterFrame();

        // The options may change between frames: read them each time, they are in memory.
        const engine::FrameRateSettings pacing = FrameRateSettingsOf(options);
        if (pacing.vsync != vsync) {
            window.SetVsync(pacing.vsync);
            vsync = pacing.vsync;
        }
        if (!window.isFullscreen() && !window.isMinimised())
            windowedSize = window.windowSize();
        pacer.Wait(engine::FrameRateFor(pacing, engine::Application::targetFrameRate(),
                                        engine::Application::isFocused(), window.isMinimised()));
    }
    if (windowedSize.x > 0)
        WindowPlacement::Save(folders.state, windowedSize.x, windowedSize.y, window.isFullscreen());
    if (auto* input = runtime.GetSystem<engine::InputSystem>())
        input->SetEventSource(nullptr);
    if (LevelBroken())
        return EndOnBrokenLevel();
    return autoplay ? autoplay->Finish() : 0;
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    // Before the log opens: its file carries the game's name.
    engine::Application::SetProductName(game::kProductName);
    std::filesystem::path contentDirectory = options.contentDirectory;
    if (contentDirectory.empty()) {
        ContentSearch search = FindContentDirectory(ExecutableDirectory());
        if (!search.found) {
            std::fprintf(stderr, "nokthar: %s; say where it is with --content-dir\n",
                         search.error.c_str());
            return kContentMissingExitCode;
        }
        contentDirectory = *search.found;
    } else if (!IsContentDirectory(contentDirectory)) {
        std::fprintf(stderr, "nokthar: %s: no game content there (levels/ and localization/)\n",
                     contentDirectory.string().c_str());
        return kContentMissingExitCode;
    }

    const GameFolders folders = options.dataDirectory.empty()
                                    ? GameFolders::FromEnvironment()
                                    : GameFolders::InOne(options.dataDirectory);
    const std::vector<std::string> moved = MoveOldLayout(folders);
    engine::InitLogging(folders.state, options.verbose);
    if (!engine::LogFilePath().empty())
        engine::InstallCrashTrace(engine::LogFilePath());
    for (const std::string& move : moved)
        spdlog::info("moved to the new folders: {}", move);

    bool headless = options.headless;
    if (!headless && !DisplayAvailable()) {
        std::printf("no display found: running headless\n");
        headless = true;
    }
    std::unique_ptr<engine::Window> window;
    if (!headless) {
        engine::HeapTuning::KeepFrameMemory();
        engine::WindowSettings windowSettings = WindowPlacement::Load(folders.state, {});
        windowSettings.iconFile = contentDirectory / "icons" / "nokthar.png";
        engine::Window::Result opened = engine::Window::Open(windowSettings);
        if (opened.window) {
            window = std::move(opened.window);
            spdlog::info("window open, renderer: {}", window->rendererName());
        } else {
            std::printf("no window (%s): running headless\n", opened.error.c_str());
            headless = true;
        }
    }

    int code = 0;
    {
        engine::RuntimeSettings settings;
        settings.headless = headless;
        settings.seed = options.seed;
        // Headless, I/O answers land in the same frame however fast the machine is: a seed
        // replays.
        settings.waitForBackgroundWork = headless;
        engine::Runtime runtime(settings);
        game::LevelLoadFailures::Clear();
        game::GameEnvironment environment(folders.data, contentDirectory);
        environment.configDirectory = folders.config;
        environment.cacheDirectory = folders.cache;
        environment.language = options.language;
        environment.consent = options.consent;
        game::InstallGame(runtime, environment);
        // Nobody is there to answer the download question: the packs come from the source.
        if (headless || options.autoplay)
            game::ContentPacks::Current()->InstallMissingUnattended();
        spdlog::info(
            "nokthar {} starting; data in {}, settings in {}, log in {}, cache in {}, "
            "content in {}",
            engine::Application::version(), folders.data.string(), folders.config.string(),
            folders.state.string(), folders.cache.string(), contentDirectory.string());
        code = window ? RunWindowed(runtime, *window, options, folders)
                      : RunHeadless(runtime, options);
        game::ShutdownGame();
    }
    window.reset();  // after the renderer, which the runtime owned
    engine::ShutdownLogging();
    return code;
}

}  // namespace app
