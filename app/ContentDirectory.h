#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The folder of the running program (/proc/self/exe); empty when the system does not say.
std::filesystem::path ExecutableDirectory();

// True when the folder holds the game's content (levels and texts).
bool IsContentDirectory(const std::filesystem::path& folder);

struct ContentSearch {
    std::optional<std::filesystem::path> found;
    std::string error;  ///< where it looked, when nothing was found
};

// The content beside the program: share/nokthar next to its bin/ folder (an installed game), or
// content/ next to the program itself (a build tree, an unpacked archive). Nothing is compiled
// in, so a moved or installed game finds its data.
ContentSearch FindContentDirectory(const std::filesystem::path& executableDirectory);

}  // namespace app
