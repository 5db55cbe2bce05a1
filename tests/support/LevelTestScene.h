#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "game/levels/LevelLoader.h"
#include "tests/support/FindInLoadedScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/RecordedSounds.h"

namespace testsupport {

// A level built as the game builds it, from text or a shipped level file, in a fresh runtime
// and a fresh game state; the behaviours the case registers apply to its objects. Fixtures add
// what they listen with and what they drive the player by.
class LevelTestScene : public ::testing::Test {
protected:
    using Build = std::function<void(engine::Scene&)>;

    static constexpr int kFramesPerSecond = 60;  ///< the headless fixed step [1/s]

    // `fileName` names the text in the loader's errors.
    static game::LevelLoadResult LevelFromText(std::string_view text, const std::string& fileName);
    static game::LevelLoadResult ShippedLevel(std::string_view sceneName);

    // Loads `sceneName` now: the bus cleaner, then `before` (the logs a case listens with), the
    // level's objects, then `after`. A level with errors fails the case; wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop there.
    void LoadLevelScene(game::LevelLoadResult loaded, Build before, Build after,
                        const std::string& sceneName = "Level");

    void StepSeconds(float seconds);
    // Steps until `done`, at most `seconds`; true when it came true.
    bool StepUntil(const std::function<bool()>& done, float seconds);

    // What the scene played, from the null device's record.
    static engine::NullAudioDevice& Sounds() { return RecordedSounds::Device(); }
    static int Plays(const std::string& group, const std::string& variation = {}) {
        return RecordedSounds::Plays(group, variation);
    }

    static engine::GameObject* Named(std::string_view name) { return FindInLoadedScenes(name); }

    engine::Runtime runtime;
    GameTestEnvironment environment;  ///< after the runtime: reset once it stands, kept to its end
    std::shared_ptr<game::LevelData> level_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace testsupport
