/*
 * Keeps failed level files in one process-wide list, in the order recorded, duplicates included.
 */
#include "game/levels/LevelLoadFailures.h"

namespace game {

std::vector<std::string>& LevelLoadFailures::files() {
    static std::vector<std::string> failed;
    return failed;
}

void LevelLoadFailures::Record(const std::string& file) {
    files().push_back(file);
}

}  // namespace game
