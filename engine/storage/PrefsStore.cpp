/*
 * Keeps typed values in one table through four statements, prepared once and reused by every call.
 * Reads go through Find, which copies a row out, and each getter then checks the type tag and the
 * storage class before it trusts the value. Writes bind a key, a tag and a value and finish in
 * Write, which logs a failure. The statements are shared state, so one call must finish with a
 * statement before another begins it.
 */
#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// These tags are stored in the type column; changing one makes existing rows of that type read as
// the default.
constexpr std::string_view kInt = "int";
constexpr std::string_view kFloat = "float";
constexpr std::string_view kString = "string";

// Throws because a constructor cannot return a failure: a store either has all its statements or
// does not exist.
SqliteStatement Prepare(PreferencesDatabase& database, std::string_view sql) {
    SqliteStatement statement(database.handle(), sql);
    if (!statement.valid())
        throw std::runtime_error("preferences: cannot prepare statement: " + statement.error());
    return statement;
}

}  // namespace

// The upsert replaces tag and value together, so a key changes type in one step and never has a
// second row.
PrefsStore::PrefsStore(PreferencesDatabase& database)
    : select_(Prepare(database, "SELECT type, value FROM prefs WHERE key = ?1")),
      upsert_(Prepare(database,
                      "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = "
                      "excluded.value")),
      erase_(Prepare(database, "DELETE FROM prefs WHERE key = ?1")),
      eraseAll_(Prepare(database, "DELETE FROM prefs")) {}

// Gives nullopt both for an absent key and for a failed read; SQLITE_DONE marks the first, and
// only the second is logged.
std::optional<PrefsStore::StoredValue> PrefsStore::Find(std::string_view key) {
    if (!select_.Begin().Bind(1, key).StepRow()) {
        if (select_.lastResult() != SQLITE_DONE)
            spdlog::error("preferences: cannot read \"{}\": {}", key, select_.error());
        return std::nullopt;
    }
    // Braces evaluate left to right, so the storage class is read before ColumnInt, ColumnDouble
    // and ColumnText can make SQLite convert the value.
    StoredValue stored{select_.ColumnText(0), select_.ColumnType(1), select_.ColumnInt(1),
                       select_.ColumnDouble(1), select_.ColumnText(1)};
    // Ends the read once the row is copied; a SELECT left on its row would hold its read lock.
    select_.Reset();
    return stored;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const auto stored = Find(key);
    if (!stored || stored->type != kInt)
        return defaultValue;
    // SetInt64 shares the \"int\" tag, so a stored 3000000000 passes the tag check but exceeds
    // 2147483647 and gives the default instead of a wrapped number.
    if (stored->columnType != SQLITE_INTEGER || stored->integer < std::numeric_limits<int>::min() ||
        stored->integer > std::numeric_limits<int>::max()) {
        spdlog::warn("preferences: \"{}\" does not hold an int; using the default", key);
        return defaultValue;
    }
    return static_cast<int>(stored->integer);
}

std::int64_t PrefsStore::GetInt64(std::string_view key, std::int64_t defaultValue) {
    const auto stored = Find(key);
    if (!stored || stored->type != kInt)
        return defaultValue;
    if (stored->columnType != SQLITE_INTEGER) {
        spdlog::warn("preferences: \"{}\" does not hold an int; using the default", key);
        return defaultValue;
    }
    return stored->integer;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    const auto stored = Find(key);
    if (!stored || stored->type != kFloat)
        return defaultValue;
    switch (stored->columnType) {
        case SQLITE_FLOAT:
        case SQLITE_INTEGER:
            return static_cast<float>(stored->real);
        case SQLITE_NULL:  // SQLite keeps no NaN; SetFloat stores it as NULL
            return std::numeric_limits<float>::quiet_NaN();
        default:
            spdlog::warn("preferences: \"{}\" does not hold a float; using the default", key);
            return defaultValue;
    }
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const auto stored = Find(key);
    if (!stored || stored->type != kString)
        return std::string(defaultValue);
    if (stored->columnType != SQLITE_TEXT) {
        spdlog::warn("preferences: \"{}\" does not hold a string; using the default", key);
        return std::string(defaultValue);
    }
    return stored->text;
}

bool PrefsStore::SetInt(std::string_view key, int value) {
    upsert_.Begin().Bind(1, key).Bind(2, kInt).Bind(3, static_cast<std::int64_t>(value));
    return Write(key, upsert_);
}

bool PrefsStore::SetInt64(std::string_view key, std::int64_t value) {
    upsert_.Begin().Bind(1, key).Bind(2, kInt).Bind(3, value);
    return Write(key, upsert_);
}

bool PrefsStore::SetFloat(std::string_view key, float value) {
    upsert_.Begin().Bind(1, key).Bind(2, kFloat);
    // An unbound parameter is NULL to SQLite, so NaN skips the bind. This needs Begin to clear
    // earlier bindings, or the last value written would be stored again. Other floats widen to
    // double exactly and read back unchanged.
    if (!std::isnan(value))
        upsert_.Bind(3, static_cast<double>(value));
    return Write(key, upsert_);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    upsert_.Begin().Bind(1, key).Bind(2, kString).Bind(3, value);
    return Write(key, upsert_);
}

// True for a key of whatever type, so a getter may still return its default; a failed read counts
// as absent.
bool PrefsStore::HasKey(std::string_view key) {
    return Find(key).has_value();
}

// A DELETE that matches no row is no error to SQLite, so removing an absent key is not a failure.
bool PrefsStore::DeleteKey(std::string_view key) {
    erase_.Begin().Bind(1, key);
    return Write(key, erase_);
}

bool PrefsStore::DeleteAll() {
    eraseAll_.Begin();
    // The \"*\" only stands in for a key in the log message.
    return Write("*", eraseAll_);
}

bool PrefsStore::Write(std::string_view key, SqliteStatement& statement) {
    if (statement.Run())
        return true;
    spdlog::error("preferences: cannot store \"{}\": {}", key, statement.error());
    return false;
}

}  // namespace engine
