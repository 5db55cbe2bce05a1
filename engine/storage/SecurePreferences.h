#pragma once

#include <string>
#include <string_view>

namespace engine {

// The tamper-resistant values as game code sees them (coins, unlocks), in the same database as
// Preferences and opened by Preferences::Open. A value edited outside the game, moved to another
// key or brought from another install reads as missing.
class SecurePreferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
};

}  // namespace engine
