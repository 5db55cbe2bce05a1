#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace engine {

// The one SQLite connection behind both preference stores: "<product>.db" in the player's data
// directory, with a table for plain preferences and one for tamper-resistant values.
//
// Opening checks that the file is ours (application_id), of a schema this build knows
// (user_version) and sound (quick_check). A file whose content proves it foreign or corrupt is
// moved aside, never overwritten, and a fresh database starts from defaults. A file that cannot
// be used for any other reason (a full disk, an I/O error, no permission, a read-only folder) is
// left untouched and the run keeps its preferences in memory. A new database is built under a
// name of its own and linked into place, so "<product>.db" is always either absent or complete.
class PreferencesDatabase {
public:
    static std::string FileName();                              ///< "<product>.db"
    static constexpr std::int32_t kApplicationId = 0x4E4B5448;  ///< "NKTH" in the file header
    static constexpr int kSchemaVersion = 1;
    static constexpr int kBusyTimeoutMs = 2000;  ///< wait for another process's write [ms]

    // Null when no database can be used in the directory for this run (logged with what to
    // do); the caller then keeps preferences in memory.
    static std::unique_ptr<PreferencesDatabase> OpenFile(
        const std::filesystem::path& dataDirectory);
    // Lives as long as the object; for runs without a data directory.
    static std::unique_ptr<PreferencesDatabase> OpenInMemory();

    PreferencesDatabase(const PreferencesDatabase&) = delete;
    PreferencesDatabase& operator=(const PreferencesDatabase&) = delete;
    ~PreferencesDatabase();

    sqlite3* handle() const { return handle_; }
    // The database file; empty for an in-memory database.
    const std::filesystem::path& file() const { return file_; }
    bool inMemory() const { return file_.empty(); }

private:
    PreferencesDatabase(sqlite3* handle, std::filesystem::path file);

    sqlite3* handle_;
    std::filesystem::path file_;
};

}  // namespace engine
