/*
 * Holds one process-wide kind catalogue together with the content directory it was read from, and
 * answers lookups against it. Load replaces both; the queries go through InUse, which loads the
 * build-time content directory if nothing was loaded before. Load destroys the previous catalogue,
 * so pointers and references handed out by Find, All or Errors must not be kept across it.
 */
#include "game/levels/LevelKinds.h"

#include <algorithm>
#include <memory>

#include <spdlog/spdlog.h>

namespace game {

const SettingRule* LevelKind::FindSetting(const std::string& key) const {
    for (const SettingRule& rule : settings) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

// Looks at direct children only; a child nested inside another child is not found.
const ModelChild* LevelKind::FindChild(const std::string& childName) const {
    for (const ModelChild& child : children) {
        if (child.name == childName)
            return &child;
    }
    return nullptr;
}

std::string LevelKind::Colour(const std::string& role, const std::string& fallback) const {
    const auto found = colours.find(role);
    return found == colours.end() ? fallback : found->second;
}

namespace {

std::unique_ptr<KindCatalogue>& Current() {
    static std::unique_ptr<KindCatalogue> catalogue;
    return catalogue;
}

std::filesystem::path& CurrentContent() {
    static std::filesystem::path content;
    return content;
}

const KindCatalogue& InUse() {
    // A catalogue with errors still counts as loaded, so a failed read is not retried on each
    // query.
    if (!Current())
        LevelKinds::Load(NOKTHAR_BUILT_CONTENT_DIR);
    return *Current();
}

SettingRule Int(std::string key, int minimum, int maximum) {
    return {std::move(key), SettingType::Integer, false, minimum, maximum};
}

}  // namespace

std::filesystem::path LevelKinds::Folder(const std::filesystem::path& contentDirectory) {
    return contentDirectory / "kinds";
}

const LevelErrors& LevelKinds::Load(const std::filesystem::path& contentDirectory) {
    Current() =
        std::make_unique<KindCatalogue>(KindCatalogue::LoadFolder(Folder(contentDirectory)));
    CurrentContent() = contentDirectory;
    for (const LevelError& error : Current()->errors)
        spdlog::error("{}", error.ToString());
    return Current()->errors;
}

std::filesystem::path LevelKinds::ModelsFolder() {
    // Called for its side effect: until something is loaded CurrentContent is empty, and the
    // result would be the bare relative path "models".
    InUse();
    return CurrentContent() / "models";
}

std::filesystem::path LevelKinds::TexturesFolder() {
    InUse();
    return CurrentContent() / "textures";
}

const LevelErrors& LevelKinds::Errors() {
    return InUse().errors;
}

const std::vector<LevelKind>& LevelKinds::All() {
    return InUse().kinds;
}

const LevelKind* LevelKinds::Find(std::string_view name) {
    return InUse().Find(name);
}

const std::vector<SettingRule>& LevelKinds::LevelSettings() {
    // The 0, 0 pairs mean no range, since limits count only when the maximum exceeds the minimum.
    static const std::vector<SettingRule> rules = {
        Int("eyesToCollect", 0, 99),              // eyes placed in the level [count]
        Int("eyesAvailable", 0, 99),              // eyes the player holds at the start [count]
        {"map", SettingType::Flag, false, 0, 0},  // the level has a map to pick up
        {"ambient", SettingType::Number, false, 0, 0},  // light on every surface, lit [linear]
        // the share of ceiling lights that are failing tubes [0..1]
        {"flickeringLights", SettingType::Number, false, 0, 0},
    };
    return rules;
}

const SettingRule* LevelKinds::FindLevelSetting(std::string_view key) {
    for (const SettingRule& rule : LevelSettings()) {
        if (rule.key == key)
            return &rule;
    }
    return nullptr;
}

}  // namespace game
