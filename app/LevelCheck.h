#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// `nokthar level check FILE...`: prints every error as file:line:column: message, or "ok" per
// sound file. A FILE is a level, a kind of the object catalogue (`.kind`) or the catalogue's
// folder. A level is checked against the catalogue of its own content tree (the `kinds` folder
// beside its `levels` folder), else that of `contentDirectory` or of the installed game.
// Returns 0 when every file is sound, 1 otherwise.
int CheckLevelFiles(const std::vector<std::string>& files,
                    const std::filesystem::path& contentDirectory = {});

}  // namespace app
