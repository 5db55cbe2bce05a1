#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/SecureKey.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

// Tamper-resistant values (coins, unlocks): ints and strings by key in the "secure_prefs"
// table, each stored with a MAC (HMAC-SHA-512-256) over its key name, type and value, keyed
// with the install's secret key.
//
// A value whose MAC does not match reads as missing: one edited by hand, one copied under
// another key, or one written by another install. It is logged once per key (the key name, never
// the value) and left in the table until the game writes that key again.
class SecureStore {
public:
    SecureStore(PreferencesDatabase& database, SecureKey key);

    int GetInt(std::string_view key, int defaultValue = 0);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // False when the write failed (logged).
    bool SetInt(std::string_view key, int value);
    bool SetString(std::string_view key, std::string_view value);
    // True only for a value that passes its check.
    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);

private:
    struct VerifiedValue {
        std::string type;  // "int" or "string"
        std::int64_t integer = 0;
        std::string text;
    };
    std::optional<VerifiedValue> Read(std::string_view key);
    bool Write(std::string_view key, std::string_view type, std::string_view valueBytes);
    std::string Mac(std::string_view key, std::string_view type, std::string_view valueBytes) const;
    void WarnTampered(std::string_view key);

    SecureKey key_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    std::set<std::string, std::less<>> reportedKeys_;  // tampered keys already logged
};

}  // namespace engine
