#pragma once

#include <filesystem>
#include <string>

#include "game/services/ContentPackManifest.h"

namespace game {

// The packs on this machine: "<data dir>/packs/<name>/" once installed. A download fills
// "<name>.part/" and becomes the pack with one rename, so a pack is either whole or absent; a
// ".part" left by a killed run never counts and is cleared at start.
class ContentPackFolder {
public:
    explicit ContentPackFolder(std::filesystem::path packsDirectory);

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path InstalledPath(const std::string& name) const;
    std::filesystem::path PartPath(const std::string& name) const;

    // Installed from this manifest's pack (a copy from an older one is stale) and holding every
    // file at its size.
    bool IsInstalled(const ContentPack& pack) const;
    // Removes the ".part" folders of downloads that never finished; returns how many.
    int RemoveLeftovers() const;
    // Marks a finished ".part" folder with the pack it was made from and moves it into place
    // (replacing an older copy); false on failure, with the reason in `error`.
    bool Install(const ContentPack& pack, std::string* error) const;

private:
    std::filesystem::path directory_;
};

}  // namespace game
