#pragma once

#include <string>
#include <vector>

namespace app {

// `nokthar level check FILE...`: prints every error as file:line:column: message, or "ok" per
// sound file. Returns 0 when every file is sound, 1 otherwise.
int CheckLevelFiles(const std::vector<std::string>& files);

}  // namespace app
