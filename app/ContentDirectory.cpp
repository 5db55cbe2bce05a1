/*
 * Finds the game's content from the location of the running program. A caller passes the result of
 * ExecutableDirectory to FindContentDirectory, which takes the first place that IsContentDirectory
 * accepts.
 */
#include "app/ContentDirectory.h"

#include <system_error>
#include <vector>

namespace app {

std::filesystem::path ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

bool IsContentDirectory(const std::filesystem::path& folder) {
    std::error_code error;
    // The error code overloads turn a missing or unreadable folder into false instead of an
    // exception.
    return std::filesystem::is_directory(folder / "levels", error) &&
           std::filesystem::is_directory(folder / "localization", error);
}

ContentSearch FindContentDirectory(const std::filesystem::path& executableDirectory) {
    if (executableDirectory.empty())
        return {std::nullopt, "the program's own folder is unknown"};
    // The order decides when both exist. For /usr/bin these are /usr/share/nokthar, then
    // /usr/bin/content.
    const std::vector<std::filesystem::path> places = {
        executableDirectory.parent_path() / "share" / "nokthar",
        executableDirectory / "content",
    };
    std::string looked;
    for (const auto& place : places) {
        if (IsContentDirectory(place))
            return {std::filesystem::weakly_canonical(place), {}};
        looked += (looked.empty() ? "" : ", ") + place.string();
    }
    return {std::nullopt, "no game content in " + looked};
}

}  // namespace app
