#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundGroup.h"

namespace engine {

// Every sound group the game can play. Loaded from a folder laid out as
// <group>/<variation>.wav|ogg, with optional per-group settings in "groups.json":
//   { "fx": { "voices": 8, "volume": 0.8, "loop": ["totem_loop"], "minDistance": 1,
//             "maxDistance": 30 }, "Menu": { "loop": true } }
class SoundLibrary {
public:
    // Problems (unreadable settings, unknown keys) are returned, one line each with the file;
    // groups that could be read are kept.
    std::vector<std::string> LoadDirectory(const std::filesystem::path& directory);

    SoundGroup* Find(std::string_view groupName);
    const SoundGroup* Find(std::string_view groupName) const;
    SoundGroup& FindOrCreate(std::string_view groupName);
    bool Remove(std::string_view groupName);
    std::vector<std::string> GroupNames() const;

    // Decodes the clip of a disk variation on first use. Null (and the error) when it fails.
    std::shared_ptr<AudioClip> ClipOf(SoundVariation& variation, std::string* error = nullptr);
    // Decodes every disk variation not decoded yet, so that no play has to: a decode on first
    // play stalls the frame the sound starts in. Returns one line per file that fails.
    std::vector<std::string> DecodeAll();

private:
    std::vector<std::string> ApplySettings(const std::filesystem::path& settingsFile);

    std::map<std::string, SoundGroup, std::less<>> groups_;
};

}  // namespace engine
