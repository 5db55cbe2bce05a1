#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

// Plain preferences: ints, floats and strings by key, in the database's "prefs" table.
//
// A key keeps the type it was last written with. Reading it as another type returns the
// default, as the usual engine preferences do: a float stored under "sensitivity" read with
// GetInt gives the int default, not a rounded float. Every Set is durable when it returns.
class PrefsStore {
public:
    explicit PrefsStore(PreferencesDatabase& database);

    int GetInt(std::string_view key, int defaultValue = 0);
    // An int key read or written at full 64 bits (times in seconds outlive 2038).
    std::int64_t GetInt64(std::string_view key, std::int64_t defaultValue = 0);
    float GetFloat(std::string_view key, float defaultValue = 0.0f);
    std::string GetString(std::string_view key, std::string_view defaultValue = {});

    // False when the write failed (logged); the previous value is then still in place.
    bool SetInt(std::string_view key, int value);
    bool SetInt64(std::string_view key, std::int64_t value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Kept for callers that flush at a save point; each write above is already on disk.
    bool Save() { return true; }

private:
    struct StoredValue {
        std::string type;  // "int", "float" or "string"
        int columnType;    // SQLite storage class of the value
        std::int64_t integer;
        double real;
        std::string text;
    };
    std::optional<StoredValue> Find(std::string_view key);
    bool Write(std::string_view key, SqliteStatement& statement);

    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement eraseAll_;
};

}  // namespace engine
