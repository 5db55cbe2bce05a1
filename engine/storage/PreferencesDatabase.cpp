#include "engine/storage/PreferencesDatabase.h"

#include <sqlite3.h>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/storage/DamagedFile.h"
#include "engine/storage/DurableFile.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

namespace {

constexpr const char* kSchema = R"sql(
CREATE TABLE prefs (
    key   TEXT PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL,  -- 'int', 'float' or 'string'; anything else reads as missing
    value
) WITHOUT ROWID;
CREATE TABLE secure_prefs (
    key   TEXT PRIMARY KEY NOT NULL,
    type  TEXT NOT NULL,
    value NOT NULL,
    mac   BLOB NOT NULL
) WITHOUT ROWID;
)sql";

// Statements the stores rely on; a file where they do not compile is not ours to use.
constexpr std::array kSchemaProbes = {
    "SELECT key, type, value FROM prefs LIMIT 0",
    "SELECT key, type, value, mac FROM secure_prefs LIMIT 0",
};

struct Connection {
    sqlite3* handle = nullptr;
    ~Connection() { sqlite3_close_v2(handle); }
    sqlite3* Release() { return std::exchange(handle, nullptr); }
};

bool Execute(sqlite3* handle, const std::string& sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    error = message ? message : sqlite3_errmsg(handle);
    sqlite3_free(message);
    return false;
}

// Another game process holding the lock, or no memory: nothing is wrong with the file itself.
bool IsTransient(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED || primary == SQLITE_NOMEM;
}

struct Verdict {
    std::string whatIsWrong;  // empty when the database is fit for use
    bool transient = false;
};

Verdict Reject(const SqliteStatement& statement, const std::string& what) {
    return {what + ": " + statement.error(), IsTransient(statement.lastResult())};
}

std::optional<std::string> ReadPragma(sqlite3* handle, const char* sql, Verdict& verdict) {
    SqliteStatement pragma(handle, sql);
    if (!pragma.Begin().StepRow()) {
        verdict = Reject(pragma, std::string("cannot read ") + sql);
        return std::nullopt;
    }
    return pragma.ColumnText(0);
}

Verdict Inspect(sqlite3* handle, const std::filesystem::path& file) {
    Verdict verdict;
    std::error_code sizeError;
    if (std::filesystem::file_size(file, sizeError) == 0 && !sizeError)
        return {"the file is empty"};

    const auto applicationId = ReadPragma(handle, "PRAGMA application_id", verdict);
    if (!applicationId)
        return verdict;
    if (std::stol(*applicationId) != PreferencesDatabase::kApplicationId)
        return {"not a Nokthar preferences database (application_id " + *applicationId + ")"};

    const auto userVersion = ReadPragma(handle, "PRAGMA user_version", verdict);
    if (!userVersion)
        return verdict;
    if (std::stol(*userVersion) != PreferencesDatabase::kSchemaVersion)
        return {"schema version " + *userVersion + ", this build reads version " +
                std::to_string(PreferencesDatabase::kSchemaVersion)};

    SqliteStatement check(handle, "PRAGMA quick_check");
    check.Begin();
    while (check.StepRow()) {
        const std::string line = check.ColumnText(0);
        if (line != "ok")
            return {"integrity check failed: " + line};
    }
    if (check.lastResult() != SQLITE_DONE)
        return Reject(check, "integrity check failed");

    for (const char* probe : kSchemaProbes) {
        SqliteStatement statement(handle, probe);
        if (!statement.valid())
            return Reject(statement, "tables missing or changed");
    }

    // Every write is durable on its own: FULL syncs the log at each commit, so a value set just
    // before a crash, a kill or a power cut is there at the next launch. The game writes a few
    // values at a time (a round's end, an options change), which makes the sync affordable.
    const auto journal = ReadPragma(handle, "PRAGMA journal_mode=WAL", verdict);
    if (!journal)
        return verdict;
    if (*journal != "wal")
        return {"cannot switch to write-ahead logging (journal mode " + *journal + ")"};
    std::string error;
    if (!Execute(handle, "PRAGMA synchronous=FULL", error))
        return {"cannot set synchronous writes: " + error};
    return {};
}

std::string CreateStatements() {
    return "BEGIN;"
           "PRAGMA application_id=" +
           std::to_string(PreferencesDatabase::kApplicationId) +
           ";"
           "PRAGMA user_version=" +
           std::to_string(PreferencesDatabase::kSchemaVersion) + ";" + kSchema + "COMMIT;";
}

bool CreateFresh(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path building = file.string() + ".new";
    // A half-built database from an interrupted first start holds no player data.
    std::error_code ignored;
    std::filesystem::remove(building, ignored);
    std::filesystem::remove(building.string() + "-journal", ignored);
    {
        Connection fresh;
        if (sqlite3_open_v2(building.c_str(), &fresh.handle,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
            error = fresh.handle ? sqlite3_errmsg(fresh.handle) : "out of memory";
            return false;
        }
        if (!Execute(fresh.handle, CreateStatements(), error) ||
            !Execute(fresh.handle, "PRAGMA journal_mode=WAL", error))
            return false;
    }
    if (!DurableFile::SyncFile(building)) {
        error = "cannot flush the new database";
        return false;
    }
    std::error_code renameError;
    std::filesystem::rename(building, file, renameError);
    if (renameError) {
        error = "cannot put the new database in place: " + renameError.message();
        return false;
    }
    DurableFile::SyncDirectory(file.parent_path());
    return true;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

// Looking into a file in WAL mode creates its "-wal"/"-shm". Those made only by looking hold
// nothing of the player's; they go, so what is kept aside is what was found.
class CompanionsMadeByLooking {
public:
    explicit CompanionsMadeByLooking(const std::filesystem::path& file) {
        for (const char* suffix : {"-wal", "-shm"}) {
            const std::filesystem::path companion = file.string() + suffix;
            if (!Exists(companion))
                made_.push_back(companion);
        }
    }
    void Remove() const {
        std::error_code ignored;
        for (const auto& companion : made_)
            std::filesystem::remove(companion, ignored);
    }

private:
    std::vector<std::filesystem::path> made_;
};

}  // namespace

PreferencesDatabase::PreferencesDatabase(sqlite3* handle, std::filesystem::path file)
    : handle_(handle), file_(std::move(file)) {}

PreferencesDatabase::~PreferencesDatabase() {
    sqlite3_close_v2(handle_);
}

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::OpenFile(
    const std::filesystem::path& dataDirectory) {
    std::error_code directoryError;
    std::filesystem::create_directories(dataDirectory, directoryError);
    if (directoryError) {
        spdlog::error("{}: cannot create the data directory: {}", dataDirectory.string(),
                      directoryError.message());
        return nullptr;
    }
    const std::filesystem::path file = dataDirectory / kFileName;

    if (!Exists(file)) {
        // A log without its database would be replayed into the new one.
        if (Exists(file.string() + "-wal") || Exists(file.string() + "-shm"))
            DamagedFile::MoveCompanionsAside(file, "journal files without their database");
        std::string error;
        if (!CreateFresh(file, error)) {
            spdlog::error("{}: cannot create the preferences database: {}", file.string(), error);
            return nullptr;
        }
        spdlog::info("{}: new preferences database", file.string());
    }

    for (int attempt = 0; attempt < 2; ++attempt) {
        const CompanionsMadeByLooking madeByLooking(file);
        Connection connection;
        const int opened =
            sqlite3_open_v2(file.c_str(), &connection.handle, SQLITE_OPEN_READWRITE, nullptr);
        Verdict verdict;
        if (opened != SQLITE_OK) {
            verdict = {std::string("cannot open: ") + (connection.handle
                                                           ? sqlite3_errmsg(connection.handle)
                                                           : sqlite3_errstr(opened)),
                       IsTransient(opened)};
        } else {
            sqlite3_extended_result_codes(connection.handle, 1);
            sqlite3_busy_timeout(connection.handle, kBusyTimeoutMs);
            // Closing a rejected file must not fold its log into it: it is kept as found.
            sqlite3_db_config(connection.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            verdict = Inspect(connection.handle, file);
        }
        if (verdict.whatIsWrong.empty()) {
            sqlite3_db_config(connection.handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return std::unique_ptr<PreferencesDatabase>(
                new PreferencesDatabase(connection.Release(), file));
        }
        if (verdict.transient) {
            spdlog::error("{}: {}; preferences are kept in memory for this run", file.string(),
                          verdict.whatIsWrong);
            return nullptr;
        }
        sqlite3_close_v2(connection.Release());
        madeByLooking.Remove();
        if (attempt > 0 || !DamagedFile::MoveAside(file, verdict.whatIsWrong))
            break;
        std::string error;
        if (!CreateFresh(file, error)) {
            spdlog::error("{}: cannot create the preferences database: {}", file.string(), error);
            return nullptr;
        }
    }
    spdlog::error("{}: no usable preferences database; they are kept in memory for this run",
                  file.string());
    return nullptr;
}

std::unique_ptr<PreferencesDatabase> PreferencesDatabase::OpenInMemory() {
    Connection connection;
    std::string error;
    if (sqlite3_open_v2(":memory:", &connection.handle, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK ||
        !Execute(connection.handle, CreateStatements(), error))
        throw std::runtime_error("cannot create an in-memory preferences database: " + error);
    sqlite3_extended_result_codes(connection.handle, 1);
    return std::unique_ptr<PreferencesDatabase>(new PreferencesDatabase(connection.Release(), {}));
}

}  // namespace engine
