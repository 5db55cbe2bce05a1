#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Where a player's files live, after the XDG base directories.
struct GameFolders {
    std::filesystem::path config;  ///< settings.json, the player's own bindings.json
    std::filesystem::path state;   ///< the log, the previous logs and crash traces
    std::filesystem::path cache;   ///< the last remote configuration, fetched again at will
    std::filesystem::path data;    ///< the preferences database and its key, saved games,
                                   ///< the analytics queue, screenshots

    // Everything in one folder: --data-dir.
    static GameFolders InOne(const std::filesystem::path& folder);
    // $XDG_CONFIG_HOME/nokthar, $XDG_STATE_HOME/nokthar, $XDG_CACHE_HOME/nokthar and
    // $XDG_DATA_HOME/nokthar, each under $HOME (~/.config, ~/.local/state, ~/.cache,
    // ~/.local/share) when unset or not absolute, as the base directory rules say.
    static GameFolders FromEnvironment(
        const std::function<std::optional<std::string>(const char*)>& variable);
    static GameFolders FromEnvironment();
};

// Earlier versions kept every file in the data folder. Moves the files that now live elsewhere
// to their folders, once: a file whose new place is taken stays where it is, so nothing is lost.
// Returns what was moved, as "from -> to", for the log.
std::vector<std::string> MoveOldLayout(const GameFolders& folders);

}  // namespace app
