#pragma once

#include <string>
#include <vector>

namespace game {

// The level files this run could not load. A round in an empty scene is no round: the command
// line ends the run on one, with a non-zero exit code a script can see.
class LevelLoadFailures {
public:
    static void Record(const std::string& file);
    static bool Any() { return !Files().empty(); }
    static const std::vector<std::string>& Files() { return files(); }
    static void Clear() { files().clear(); }

private:
    static std::vector<std::string>& files();
};

}  // namespace game
