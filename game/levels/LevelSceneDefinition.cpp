/*
 * Packs the loading of a level into two closures, prepare and build, for a scene definition. They
 * share one slot: prepare reads the file and puts the level there, build takes it out and makes
 * the objects. The closures capture by value, so they stay valid after this function returns.
 */
#include "game/levels/LevelSceneDefinition.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/nav/NavMeshCache.h"
#include "game/levels/LevelLoadFailures.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelSceneBuilder.h"

namespace game {

engine::SceneDefinition LevelSceneDefinition(const std::string& sceneName,
                                             const std::filesystem::path& contentDirectory,
                                             const std::filesystem::path& navMeshCacheDirectory,
                                             std::function<std::filesystem::path()> levelRoot) {
    if (!levelRoot)
        levelRoot = [contentDirectory] { return contentDirectory; };
    auto fileOf = [sceneName, levelRoot] { return LevelFilePath(levelRoot(), sceneName); };
    // Stays null when no directory is given, and the loader is then handed a null cache.
    std::shared_ptr<const engine::NavMeshCache> cache;
    if (!navMeshCacheDirectory.empty())
        cache = std::make_shared<engine::NavMeshCache>(navMeshCacheDirectory);
    // Filled by prepare, taken by build: each load reads the file afresh.
    auto prepared = std::make_shared<std::shared_ptr<LevelData>>();
    auto prepare = [fileOf, prepared, cache] {
        LevelLoadResult result = LoadLevelFile(fileOf(), cache.get());
        for (const LevelError& error : result.errors)
            spdlog::error("{}", error.ToString());
        *prepared = std::move(result.level);
    };
    // Prepares the level itself if nobody did so beforehand; if the slot is still empty
    // afterwards, the load has failed.
    auto build = [fileOf, prepared, prepare](engine::Scene& scene) {
        if (!*prepared)
            prepare();
        if (!*prepared) {
            const std::filesystem::path file = fileOf();
            spdlog::error("{}: the level cannot be loaded; its scene stays empty", file.string());
            LevelLoadFailures::Record(file.string());
            return;
        }
        // Moving out empties the slot, so the next build cannot reuse this level.
        const std::shared_ptr<LevelData> level = std::move(*prepared);
        BuildLevelScene(scene, *level);
    };
    return {sceneName, build, prepare};
}

}  // namespace game
