/*
 * Gives interface tests a complete game on a temporary data directory and a fixed screen size. A
 * test opens a round or the menu, feeds input or lets time pass by stepping frames, then asks
 * which scenes are loaded. Nothing advances between those steps by itself.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace nokthar_test {

// The game as `nokthar` installs it, opened at a round (as `--level` does) or at the menu, with
// input fed as keys and pad buttons a frame at a time.
class ShippedGame : public ::testing::Test {
protected:
    ShippedGame() {
        engine::Application::SetScreenSize(1920, 1080);
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
    }
    // Runs before the members are destroyed, so the game shuts down while its runtime and data
    // directory still exist.
    ~ShippedGame() override { game::ShutdownGame(); }

    void OpenRound(game::Enemy enemy = game::Enemy::Sandbox) {
        game::GameState::enemy = enemy;
        game::StartRoundNow();
        runtime.StepFrames(5);
    }
    void OpenMenu() {
        runtime.scenes().LoadSceneNow(game::MyScenes::MENU);
        runtime.StepFrames(3);
    }

    // Press and release are queued in separate frames, so the game sees the key held for one frame
    // before it comes up.
    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(key, false);
        runtime.StepFrames(1);
    }
    void Press(engine::GamepadButton button) {
        engine::Input::QueueGamepadButton(button, true);
        runtime.StepFrames(1);
        engine::Input::QueueGamepadButton(button, false);
        runtime.StepFrames(1);
    }
    // Counts 60 frames to a second; the added half rounds to the nearest frame, so 80 s gives 4800
    // even if the product falls slightly short.
    void Seconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    bool SceneLoaded(const std::string& name) {
        return runtime.scenes().GetSceneByName(name) != nullptr;
    }
    // Unlike SceneLoaded, this reveals a scene that is loaded twice.
    int ScenesNamed(const std::string& name) {
        int count = 0;
        for (engine::Scene* scene : runtime.scenes().AllLoadedScenes())
            count += scene->name() == name ? 1 : 0;
        return count;
    }
    std::string ActiveScene() {
        engine::Scene* scene = runtime.scenes().GetActiveScene();
        return scene ? scene->name() : "";
    }

    testsupport::GameTestEnvironment environment;
    engine::Runtime runtime;
    testsupport::TemporaryDataDirectory data{"nokthar-ui"};
};

}  // namespace nokthar_test
