/*
 * Renames an unusable file to a free timestamped name beside it, and its journal files to that
 * name plus their own suffix, so the set still belongs together. The name is chosen first, then
 * the main file moves, then the companions; if the main file cannot be moved, the companions stay
 * with it. Failed renames are logged and not thrown.
 */
#include "engine/storage/DamagedFile.h"

#include <chrono>
#include <ctime>
#include <string>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

constexpr std::string_view kCompanionSuffixes[] = {"-wal", "-shm"};

std::string UtcTimestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    // Looks at the link itself and not its target, so a dangling symbolic link still counts as a
    // name in use.
    return std::filesystem::symlink_status(path, error).type() !=
           std::filesystem::file_type::not_found;
}

// Two failures in one second must not land on the same name.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    const std::string base = file.string() + ".damaged-" + UtcTimestamp();
    std::filesystem::path candidate = base;
    // If the base name is taken, it tries the base with -1, then -2 and so on. The "-wal" name is
    // tested too, because MoveCompanionsAside can leave journal files under a name that has no
    // main file. A rename onto an existing file would replace it.
    for (int attempt = 1; Exists(candidate) || Exists(candidate.string() + "-wal"); ++attempt)
        candidate = base + "-" + std::to_string(attempt);
    return candidate;
}

void MoveCompanions(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = file.string() + std::string(suffix);
        if (!Exists(companion))
            continue;
        const std::filesystem::path target = aside.string() + std::string(suffix);
        std::error_code error;
        std::filesystem::rename(companion, target, error);
        // A companion that cannot be moved does not keep the other one from being tried.
        if (error)
            spdlog::error("{}: could not move it aside to {}: {}", companion.string(),
                          target.string(), error.message());
    }
}

}  // namespace

std::optional<std::filesystem::path> DamagedFile::MoveAside(const std::filesystem::path& file,
                                                            std::string_view whatIsWrong) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        spdlog::error("{}: {}; could not move it aside to {}: {}", file.string(), whatIsWrong,
                      aside.string(), error.message());
        return std::nullopt;
    }
    MoveCompanions(file, aside);
    spdlog::error("{}: {}; moved aside to {}, starting from defaults", file.string(), whatIsWrong,
                  aside.string());
    return aside;
}

void DamagedFile::MoveCompanionsAside(const std::filesystem::path& file,
                                      std::string_view whatIsWrong) {
    // Nothing is renamed to this path itself; it only serves as the stem for the companions' new
    // names.
    const std::filesystem::path aside = FreeAsideName(file);
    MoveCompanions(file, aside);
    spdlog::error("{}: {}; its journal files were moved aside to {}-wal/-shm", file.string(),
                  whatIsWrong, aside.string());
}

}  // namespace engine
