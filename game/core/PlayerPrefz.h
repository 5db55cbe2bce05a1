#pragma once

#include <string_view>

namespace game {

// Booleans on top of the plain preferences: stored as the int 1 or 0, and only 1 reads as true,
// so a key that holds 2 is false.
class PlayerPrefz {
public:
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace game
