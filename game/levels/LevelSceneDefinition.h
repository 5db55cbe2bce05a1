#pragma once

#include <filesystem>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

// A level scene for the scene registry: its prepare step reads and checks the level file (and
// builds the navmesh) while a loading screen shows progress; its build step makes the objects.
// A file that fails the check is logged line by line, leaves the scene empty and is recorded
// in LevelLoadFailures. With a
// `navMeshCacheDirectory`, built navmeshes are kept there and read back on the next load.
engine::SceneDefinition LevelSceneDefinition(
    const std::string& sceneName, const std::filesystem::path& contentDirectory,
    const std::filesystem::path& navMeshCacheDirectory = {});

}  // namespace game
