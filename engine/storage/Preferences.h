#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class PreferencesSession;

// The plain preferences as game code sees them: typed values by key that outlive the process.
// Open() puts them in the player's data directory; until then (and after Close) they live in a
// memory database, so game code runs in tests without files. A key read as another type than it
// was stored with gives the default. Every Set is on disk when it returns.
class Preferences {
public:
    // Opens "<product>.db" in the directory (created if missing), replacing whatever was open.
    // False if it could not be used; preferences are then kept in memory for this run.
    static bool Open(const std::filesystem::path& dataDirectory);
    static void Close();
    // True while the stores are backed by a file rather than memory.
    static bool IsOpen();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0);
    static void SetInt64(std::string_view key, std::int64_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Clears the plain preferences only; tamper-resistant values stay.
    static void DeleteAll();
    static void Save();

    // The open stores, for SecurePreferences and for tools that need the status of a write.
    static PreferencesSession& Session();
};

}  // namespace engine
