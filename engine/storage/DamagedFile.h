#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

// A player's file that cannot be used is never deleted or overwritten: it is renamed to
// "<name>.damaged-<UTC timestamp>" beside itself, together with its SQLite "-wal" and "-shm"
// companions, so it can still be looked at or recovered by hand.
class DamagedFile {
public:
    // Moves the file aside and logs an error saying what was wrong and where it went. Returns
    // the new path, or nothing if the file could not be moved (also logged).
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                                          std::string_view whatIsWrong);
    // Moves only the "-wal"/"-shm" companions, for ones left without their database.
    static void MoveCompanionsAside(const std::filesystem::path& file,
                                    std::string_view whatIsWrong);
};

}  // namespace engine
