/*
 * Builds the table of sound groups from a folder tree and hands out their clips. LoadDirectory
 * makes one group per subfolder, whose variations hold only a path at first, and then lays
 * groups.json over them. Decoding waits until ClipOf is asked for a clip or DecodeAll runs through
 * the table, and the decoded clip then stays in its variation. Problems with settings and clips
 * are gathered as text lines, so one bad entry does not stop the rest.
 */
#include "engine/audio/SoundLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipLoader.h"
#include "engine/core/BoundedFile.h"

namespace engine {

namespace {

bool IsClipFile(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // The cast through unsigned char matters: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".wav" || extension == ".ogg";
}

int LineOfOffset(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace

std::vector<std::string> SoundLibrary::LoadDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        return {directory.string() + ": sound folder not found"};
    std::vector<std::filesystem::path> folders;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (entry.is_directory())
            folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    for (const auto& folder : folders) {
        // A group that already exists is extended, so loading a second folder adds its new
        // variation names and keeps the old ones.
        SoundGroup& group = FindOrCreate(folder.filename().string());
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            if (entry.is_regular_file() && IsClipFile(entry.path()))
                files.push_back(entry.path());
        }
        // Directory iteration has no fixed order. Sorting makes the variation order repeatable and
        // decides duplicates: "hit.ogg" sorts before "hit.wav", so the .ogg is kept.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            const std::string variationName = file.stem().string();
            if (group.FindVariation(variationName))
                continue;  // a .wav and an .ogg of one name: the first in order wins
            group.variations.push_back({variationName, file, nullptr, 1.0f, false});
        }
    }
    const auto settings = directory / "groups.json";
    // Must follow the folder scan, because "loop" acts on the variations that exist by then.
    if (std::filesystem::exists(settings, error))
        return ApplySettings(settings);
    return {};
}

// A file that cannot be read or parsed, or whose root is no object, gives a single problem and
// changes no group. After that point a bad entry is reported and skipped by itself.
std::vector<std::string> SoundLibrary::ApplySettings(const std::filesystem::path& settingsFile) {
    const std::string file = settingsFile.string();
    // Settings for a few dozen groups are some kilobytes; a far larger file is the wrong one.
    constexpr std::size_t kMaxSettingsBytes = 1u << 20;  ///< [bytes]
    const BoundedFile::Read read = BoundedFile::ReadAll(settingsFile, kMaxSettingsBytes);
    if (!read.contents)
        return {file + ": " + read.error};
    const std::string& text = *read.contents;
    nlohmann::json root;
    try {
        root = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& parseError) {
        // parse_error is caught before its base class because it carries the byte offset needed
        // for the line number.
        return {file + ":" + std::to_string(LineOfOffset(text, parseError.byte)) +
                ": not valid JSON (" + parseError.what() + ")"};
    } catch (const nlohmann::json::exception& badValue) {
        // a number too large for a double, and the like
        return {file + ": not valid JSON (" + badValue.what() + ")"};
    }
    if (!root.is_object())
        return {file + ": expected an object of group settings"};
    std::vector<std::string> problems;
    for (const auto& [groupName, settings] : root.items()) {
        const std::string where = file + ": group \"" + groupName + "\": ";
        if (!settings.is_object()) {
            problems.push_back(where + "settings must be an object");
            continue;
        }
        // A group named only in the settings is created here without variations.
        SoundGroup& group = FindOrCreate(groupName);
        for (const auto& [key, value] : settings.items()) {
            // A value of the wrong type or range falls through to the last branch, which reports
            // it and leaves the group's earlier value. Volume may be 0, but voices and distances
            // must be above it.
            if ((key == "voices" && value.is_number_integer() && value.get<int>() > 0)) {
                group.voices = value.get<int>();
            } else if (key == "volume" && value.is_number() && value.get<float>() >= 0.0f) {
                group.volume = value.get<float>();
            } else if (key == "minDistance" && value.is_number() && value.get<float>() > 0.0f) {
                group.minDistance = value.get<float>();
            } else if (key == "maxDistance" && value.is_number() && value.get<float>() > 0.0f) {
                group.maxDistance = value.get<float>();
            } else if (key == "loop" && value.is_boolean()) {
                for (auto& variation : group.variations)
                    variation.loop = value.get<bool>();
            } else if (key == "loop" && value.is_array()) {
                // A list only switches looping on; variations it leaves out keep their flag. An
                // entry that is not a string is reported like an unknown name.
                for (const auto& looped : value) {
                    SoundVariation* variation = looped.is_string()
                                                    ? group.FindVariation(looped.get<std::string>())
                                                    : nullptr;
                    if (variation)
                        variation->loop = true;
                    else
                        problems.push_back(where + "loop names no variation " + looped.dump());
                }
            } else {
                problems.push_back(where + "unknown or invalid setting \"" + key +
                                   "\": " + value.dump());
            }
        }
        // Checked after all keys, since either distance may come first or be absent. A lone
        // "maxDistance" of 0.5 in a new group is reported against the default minimum of 1. Both
        // values stay as set.
        if (group.maxDistance < group.minDistance)
            problems.push_back(where + "maxDistance is below minDistance");
    }
    return problems;
}

// The map's transparent comparator lets a string_view be looked up without building a string. The
// pointer holds until the group is removed, as map nodes do not move.
SoundGroup* SoundLibrary::Find(std::string_view groupName) {
    auto found = groups_.find(groupName);
    return found == groups_.end() ? nullptr : &found->second;
}

const SoundGroup* SoundLibrary::Find(std::string_view groupName) const {
    auto found = groups_.find(groupName);
    return found == groups_.end() ? nullptr : &found->second;
}

SoundGroup& SoundLibrary::FindOrCreate(std::string_view groupName) {
    auto found = groups_.find(groupName);
    if (found != groups_.end())
        return found->second;
    SoundGroup group;
    group.name = std::string(groupName);
    // The pair builds its key first, so the name is copied before the group is moved from.
    return groups_.emplace(group.name, std::move(group)).first->second;
}

bool SoundLibrary::Remove(std::string_view groupName) {
    auto found = groups_.find(groupName);
    if (found == groups_.end())
        return false;
    groups_.erase(found);
    return true;
}

std::vector<std::string> SoundLibrary::GroupNames() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : groups_)
        names.push_back(name);
    return names;
}

// Null without an error text means a variation with neither clip nor path. A failed decode is not
// remembered, so the next call reads the file again.
std::shared_ptr<AudioClip> SoundLibrary::ClipOf(SoundVariation& variation, std::string* error) {
    if (!variation.clip && !variation.path.empty()) {
        auto loaded = AudioClipLoader::LoadFile(variation.path);
        if (!loaded.clip) {
            if (error)
                *error = loaded.error;
            return nullptr;
        }
        variation.clip = std::move(loaded.clip);
    }
    return variation.clip;
}

std::vector<std::string> SoundLibrary::DecodeAll() {
    std::vector<std::string> problems;
    for (auto& [name, group] : groups_) {
        for (SoundVariation& variation : group.variations) {
            std::string error;
            // Run-time variations without a clip are skipped, not reported, because they have no
            // file to decode.
            if (!variation.clip && !variation.path.empty() && !ClipOf(variation, &error))
                problems.push_back(error.empty() ? variation.path.string() + ": no clip" : error);
        }
    }
    return problems;
}

}  // namespace engine
