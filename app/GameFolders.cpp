/*
 * Works out the four folders for a player's files and moves files of the older single-folder
 * layout into them. BaseDirectory resolves one variable, FromEnvironment calls it once per folder,
 * and MoveOldLayout uses the finished set to move three named files, then leaves a marker in the
 * data folder so that later starts skip the work.
 */
#include "app/GameFolders.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace app {
namespace {

constexpr const char* kFolderName = "nokthar";
// Written into the data folder once its old files have been moved.
constexpr const char* kLayoutMarker = ".folders-v2";

// Tries the named variable, then HOME, then the current directory. The result lacks the game's own
// folder name, which the caller appends. With HOME=/home/player and XDG_STATE_HOME unset, empty or
// relative, the state base is /home/player/.local/state.
std::filesystem::path BaseDirectory(
    const std::function<std::optional<std::string>(const char*)>& variable, const char* name,
    const std::filesystem::path& underHome) {
    // A relative value is to be ignored: it would put files under the current directory.
    if (auto value = variable(name); value && !value->empty()) {
        const std::filesystem::path path(*value);
        if (path.is_absolute())
            return path;
    }
    if (auto home = variable("HOME"); home && !home->empty()) {
        const std::filesystem::path path(*home);
        if (path.is_absolute())
            return path / underHome;
    }
    std::error_code error;
    // With the error code, an unreadable current directory gives a relative path instead of an
    // exception.
    return std::filesystem::current_path(error) / "nokthar-data" / underHome;
}

// Moves one file or folder; across file systems it is copied, then the original removed.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    // The result is not looked at: rename sets the error code anew and fails by itself when the
    // parent folder is missing.
    std::filesystem::create_directories(to.parent_path(), error);
    std::filesystem::rename(from, to, error);
    if (!error)
        return true;
    std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, error);
    if (error) {
        // Clears away a partial copy while the source is still whole. Deleting the target is
        // acceptable only because MoveOldLayout has checked that nothing was there before.
        std::filesystem::remove_all(to, error);
        return false;
    }
    std::filesystem::remove_all(from, error);
    return true;
}

}  // namespace

GameFolders GameFolders::InOne(const std::filesystem::path& folder) {
    return {folder, folder, folder, folder};
}

GameFolders GameFolders::FromEnvironment(
    const std::function<std::optional<std::string>(const char*)>& variable) {
    // The values must stay in the order of the struct's fields: config, state, cache, data.
    return {BaseDirectory(variable, "XDG_CONFIG_HOME", ".config") / kFolderName,
            BaseDirectory(variable, "XDG_STATE_HOME", std::filesystem::path(".local") / "state") /
                kFolderName,
            BaseDirectory(variable, "XDG_CACHE_HOME", ".cache") / kFolderName,
            BaseDirectory(variable, "XDG_DATA_HOME", std::filesystem::path(".local") / "share") /
                kFolderName};
}

GameFolders GameFolders::FromEnvironment() {
    return FromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::vector<std::string> MoveOldLayout(const GameFolders& folders) {
    std::vector<std::string> moved;
    if (folders.config == folders.data && folders.state == folders.data &&
        folders.cache == folders.data)
        return moved;  // one folder for everything: nothing has moved
    std::error_code error;
    const std::filesystem::path marker = folders.data / kLayoutMarker;
    // Without a data folder there is nothing old to move, and no marker is written either.
    if (std::filesystem::exists(marker, error) ||
        !std::filesystem::is_directory(folders.data, error))
        return moved;
    // The old log becomes the previous log of the state folder.
    const struct {
        std::filesystem::path from;
        std::filesystem::path to;
    } moves[] = {
        {folders.data / "settings.json", folders.config / "settings.json"},
        {folders.data / "remote_config.json", folders.cache / "remote_config.json"},
        {folders.data / "nokthar.log", folders.state / "nokthar.1.log"},
    };
    for (const auto& move : moves) {
        // Equal paths occur when only some folders coincide, for example when config and data
        // share a base but cache does not.
        if (move.from == move.to || !std::filesystem::exists(move.from, error) ||
            std::filesystem::exists(move.to, error))
            continue;
        if (Move(move.from, move.to))
            moved.push_back(move.from.string() + " -> " + move.to.string());
    }
    // Written even when no file needed moving, so the next start returns at the marker check.
    std::ofstream(marker) << "config, state, cache and data in their own folders\n";
    return moved;
}

}  // namespace app
