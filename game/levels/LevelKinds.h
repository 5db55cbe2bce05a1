#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "game/levels/KindCatalogue.h"
#include "game/levels/LevelKind.h"

namespace game {

// Every object kind that level files may name: the catalogue in the content's `kinds` folder.
// The game reads it from its content directory at launch; until then (tests, tools) it reads
// the catalogue of the source tree it was built from.
class LevelKinds {
public:
    static const LevelKind* Find(std::string_view name);
    static const std::vector<LevelKind>& All();
    // Reads the catalogue of a content directory and makes it the one in use; its errors stay
    // with it, and every level load reports them.
    static const LevelErrors& Load(const std::filesystem::path& contentDirectory);
    static const LevelErrors& Errors();
    static std::filesystem::path Folder(const std::filesystem::path& contentDirectory);
    // Where the catalogue's model files are: the models folder of the content in use.
    static std::filesystem::path ModelsFolder();
    // The surface pictures of the same content.
    static std::filesystem::path TexturesFolder();
    // The level-wide values a file's `setting` lines may give; any other key is refused.
    static const std::vector<SettingRule>& LevelSettings();
    static const SettingRule* FindLevelSetting(std::string_view key);
};

}  // namespace game
