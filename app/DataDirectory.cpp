/*
 * Picks one folder from the environment on each call, treating an empty variable like an unset
 * one, and does not create it.
 */
#include "app/DataDirectory.h"

#include <cstdlib>

namespace app {

std::filesystem::path DefaultDataDirectory() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "nokthar";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "nokthar";
    return std::filesystem::current_path() / "nokthar-data";
}

}  // namespace app
