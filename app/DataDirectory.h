#pragma once

#include <filesystem>

namespace app {

// $XDG_DATA_HOME/nokthar, else ~/.local/share/nokthar, else ./nokthar-data.
std::filesystem::path DefaultDataDirectory();

}  // namespace app
