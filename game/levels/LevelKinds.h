#pragma once

#include <string_view>
#include <vector>

#include "game/levels/LevelKind.h"

namespace game {

// Every object kind that level files may name.
class LevelKinds {
public:
    static const LevelKind* Find(std::string_view name);
    static const std::vector<LevelKind>& All();
    // The level-wide values a file's `setting` lines may give; any other key is refused.
    static const std::vector<SettingRule>& LevelSettings();
    static const SettingRule* FindLevelSetting(std::string_view key);
};

}  // namespace game
