#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/levels/LevelData.h"
#include "game/levels/LevelError.h"

namespace engine {
class NavMeshCache;
}

namespace game {

// A level ready to build, or everything that is wrong with its file.
struct LevelLoadResult {
    std::shared_ptr<LevelData> level;  ///< null when there are errors
    LevelErrors errors;
    bool navMeshFromCache = false;  ///< the mesh came from the cache, not from Recast
    bool ok() const { return level != nullptr; }
};

// Reads, checks and prepares a level: parsing, the plan checks, the navmesh and reachability.
// The same steps serve `nokthar level check` and the level scenes. With a cache, a navmesh built
// from the same file, geometry and settings is read back instead of built, and a fresh build is
// saved for the next load.
LevelLoadResult LoadLevelFile(const std::filesystem::path& path,
                              const engine::NavMeshCache* navMeshCache = nullptr);
// The same for text already in memory; `file` names it in errors and its stem names the cached
// navmesh.
LevelLoadResult LoadLevelText(std::string_view text, const std::string& file,
                              const engine::NavMeshCache* navMeshCache = nullptr);
// Every error of a level file; empty when the level is sound.
LevelErrors CheckLevelFile(const std::filesystem::path& path);

// The level file of a level scene: "Mansion" -> <content>/levels/mansion.level.
std::filesystem::path LevelFilePath(const std::filesystem::path& contentDirectory,
                                    std::string_view sceneName);

}  // namespace game
