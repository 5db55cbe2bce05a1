/*
 * Keeps each content pack in one of two folders: a working one whose name ends in ".part", and the
 * final one it is renamed to. Install writes the pack's digest into a marker file before the
 * rename, and IsInstalled compares that marker with the manifest's pack, so a changed file list
 * makes an old copy count as not installed. RemoveLeftovers deletes working folders by suffix
 * alone, so it must not run while a download is filling one.
 */
#include "game/services/ContentPackFolder.h"

#include <system_error>

#include <spdlog/spdlog.h>

#include "engine/net/AtomicFile.h"
#include "engine/storage/DurableFile.h"

namespace game {

namespace {

constexpr const char* kPartSuffix = ".part";
constexpr const char* kMadeFrom = ".made-from";  ///< holds the pack's digest

}  // namespace

ContentPackFolder::ContentPackFolder(std::filesystem::path packsDirectory)
    : directory_(std::move(packsDirectory)) {}

std::filesystem::path ContentPackFolder::InstalledPath(const std::string& name) const {
    return directory_ / name;
}

std::filesystem::path ContentPackFolder::PartPath(const std::string& name) const {
    return directory_ / (name + kPartSuffix);
}

bool ContentPackFolder::IsInstalled(const ContentPack& pack) const {
    std::error_code error;
    const std::filesystem::path root = InstalledPath(pack.name);
    if (!std::filesystem::is_directory(root, error))
        return false;
    const std::optional<std::string> madeFrom = engine::AtomicFile::Read(root / kMadeFrom);
    if (!madeFrom || *madeFrom != pack.Digest())
        return false;
    for (const ContentPackFile& file : pack.files) {
        const std::filesystem::path path = root / file.path;
        // file_size reports failure through `error`, so `error` is tested last, after the call
        // that sets it. Sizes are compared here, and no hash is computed.
        if (!std::filesystem::is_regular_file(path, error) ||
            std::filesystem::file_size(path, error) != file.size || error)
            return false;
    }
    return true;
}

int ContentPackFolder::RemoveLeftovers() const {
    std::error_code error;
    if (!std::filesystem::is_directory(directory_, error))
        return 0;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory_, error)) {
        const std::string name = entry.path().filename().string();
        // The name must be longer than the suffix, which also keeps the subtraction below from
        // wrapping. "a.part" has 6 characters, so the comparison starts at 1 and matches; a bare
        // ".part" is skipped.
        if (name.size() <= std::char_traits<char>::length(kPartSuffix) ||
            name.compare(name.size() - std::char_traits<char>::length(kPartSuffix),
                         std::string::npos, kPartSuffix) != 0)
            continue;
        // remove_all clears `error` when it succeeds, so one folder that cannot be removed does
        // not affect the verdict on the next.
        std::filesystem::remove_all(entry.path(), error);
        if (error) {
            spdlog::warn("content packs: {} of an unfinished download cannot be removed: {}",
                         entry.path().string(), error.message());
            continue;
        }
        spdlog::info("content packs: removed {} of an unfinished download", entry.path().string());
        ++removed;
    }
    return removed;
}

bool ContentPackFolder::Install(const ContentPack& pack, std::string* error) const {
    const std::string& name = pack.name;
    std::error_code failure;
    const std::filesystem::path part = PartPath(name);
    const std::filesystem::path installed = InstalledPath(name);
    // The marker goes in while the folder still has its working name; written after the rename, it
    // could be lacking from a folder that already looks installed.
    if (!engine::AtomicFile::Write(part / kMadeFrom, pack.Digest(), error))
        return false;
    engine::DurableFile::SyncDirectory(part);
    if (std::filesystem::exists(installed, failure)) {
        // An older copy (a damaged one, or one from an older manifest) goes first.
        std::filesystem::remove_all(installed, failure);
        if (failure) {
            if (error)
                *error =
                    installed.string() + ": the older copy cannot be removed: " + failure.message();
            return false;
        }
    }
    // A directory cannot be renamed onto one that has files in it, hence the removal above. Both
    // names lie in directory_, so this is a rename between siblings.
    std::filesystem::rename(part, installed, failure);
    if (failure) {
        if (error)
            *error =
                part.string() + " cannot become " + installed.string() + ": " + failure.message();
        return false;
    }
    // The rename changed the entries of the parent folder, so the parent is what gets synced here.
    engine::DurableFile::SyncDirectory(directory_);
    return true;
}

}  // namespace game
