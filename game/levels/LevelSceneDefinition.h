#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/SceneManager.h"

namespace game {

// A level scene for the scene registry: its prepare step reads and checks the level file (and
// builds the navmesh) while a loading screen shows progress; its build step makes the objects.
// A file that fails the check is logged line by line, leaves the scene empty and is recorded
// in LevelLoadFailures. With a
// `navMeshCacheDirectory`, built navmeshes are kept there and read back on the next load.
// `levelRoot`, asked at each load, names the folder holding "levels/<scene>.level" (a level
// that comes as a pack is read from its installed pack); by default `contentDirectory`.
engine::SceneDefinition LevelSceneDefinition(
    const std::string& sceneName, const std::filesystem::path& contentDirectory,
    const std::filesystem::path& navMeshCacheDirectory = {},
    std::function<std::filesystem::path()> levelRoot = {});

}  // namespace game
