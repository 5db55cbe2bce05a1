/*
 * Turns level text or a shipped level file into a running scene and steps it in fixed frames.
 * LoadLevelScene registers a scene whose builder creates the level, then loads it at once; only
 * after that do level_ and scene_ point at anything.
 */
#include "tests/support/LevelTestScene.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/tween/Tweener.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/levels/LevelSceneBuilder.h"

namespace testsupport {

game::LevelLoadResult LevelTestScene::LevelFromText(std::string_view text,
                                                    const std::string& fileName) {
    return game::LoadLevelText(text, fileName);
}

game::LevelLoadResult LevelTestScene::ShippedLevel(std::string_view sceneName) {
    return game::LoadLevelFile(
        game::LevelFilePath(GameTestEnvironment::ContentDirectory(), sceneName));
}

void LevelTestScene::LoadLevelScene(game::LevelLoadResult loaded, Build before, Build after,
                                    const std::string& sceneName) {
    ASSERT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front().message);
    // The builder captures this and reads level_ when the scene loads, so the member has to be set
    // before LoadSceneNow.
    level_ = loaded.level;
    // The systems a round runs with, there before the scene's components look for them.
    engine::NavMesh::Current();
    engine::Tweener::Instance();
    engine::AudioManager::Current();
    runtime.scenes().Register(
        {sceneName,
         [this, before = std::move(before), after = std::move(after)](engine::Scene& scene) {
             engine::GameObject::Create("Cleaner").AddComponent<game::MessageTablesCleaner>();
             if (before)
                 before(scene);
             game::BuildLevelScene(scene, *level_);
             if (after)
                 after(scene);
         }});
    scene_ = runtime.scenes().LoadSceneNow(sceneName);
    ASSERT_NE(scene_, nullptr);
}

void LevelTestScene::StepSeconds(float seconds) {
    // Rounded to the nearest frame: 0.25 s is 15 frames, 0.01 s is 1.
    runtime.StepFrames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

// Checks before each step and once more after the last, so a condition that already holds costs no
// step and zero seconds still tests it once.
bool LevelTestScene::StepUntil(const std::function<bool()>& done, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
    for (int i = 0; i < frames; ++i) {
        if (done())
            return true;
        runtime.StepFixed();
    }
    return done();
}

}  // namespace testsupport
