#include "engine/storage/PreferencesDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Application.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/DirectoryLock.h"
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

// Only the file's own content can prove it foreign or corrupt. Every other failure (a full
// disk, an I/O error, no permission, a read-only folder, another process's lock) says nothing
// about the player's data, so the file is kept as it is.
bool ProvesDamage(int result) {
    const int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Verdict {
    std::string whatIsWrong;     // empty when the database is fit for use
    bool provenDamaged = false;  // the content is foreign or corrupt: it may be moved aside
    int result = SQLITE_OK;      // the SQLite result behind a failure that proves nothing
};

Verdict Damaged(std::string what) {
    return {std::move(what), true, SQLITE_OK};
}

Verdict Reject(const SqliteStatement& statement, const std::string& what) {
    return {what + ": " + statement.error(), ProvesDamage(statement.lastResult()),
            statement.lastResult()};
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
        return Damaged("the file is empty");

    const auto applicationId = ReadPragma(handle, "PRAGMA application_id", verdict);
    if (!applicationId)
        return verdict;
    if (std::stol(*applicationId) != PreferencesDatabase::kApplicationId)
        return Damaged("not a Nokthar preferences database (application_id " + *applicationId +
                       ")");

    const auto userVersion = ReadPragma(handle, "PRAGMA user_version", verdict);
    if (!userVersion)
        return verdict;
    if (std::stol(*userVersion) != PreferencesDatabase::kSchemaVersion)
        return Damaged("schema version " + *userVersion + ", this build reads version " +
                       std::to_string(PreferencesDatabase::kSchemaVersion));

    SqliteStatement check(handle, "PRAGMA quick_check");
    check.Begin();
    while (check.StepRow()) {
        const std::string line = check.ColumnText(0);
        if (line != "ok")
            return Damaged("integrity check failed: " + line);
    }
    if (check.lastResult() != SQLITE_DONE)
        return Reject(check, "integrity check failed");

    for (const char* probe : kSchemaProbes) {
        SqliteStatement statement(handle, probe);
        if (statement.valid())
            continue;
        Verdict rejected = Reject(statement, "tables missing or changed");
        // A statement that does not compile against the file's own schema proves the tables
        // are not ours.
        rejected.provenDamaged =
            rejected.provenDamaged || (statement.lastResult() & 0xff) == SQLITE_ERROR;
        return rejected;
    }

    // Every write is durable on its own: FULL syncs the log at each commit, so a value set just
    // before a crash, a kill or a power cut is there at the next launch. The game writes a few
    // values at a time (a round's end, an options change), which makes the sync affordable.
    // Switching needs the "-wal" and "-shm" files: on a full disk or a read-only folder this is
    // where opening fails, and it proves nothing about the file.
    const auto journal = ReadPragma(handle, "PRAGMA journal_mode=WAL", verdict);
    if (!journal)
        return verdict;
    if (*journal != "wal")
        return {"cannot switch to write-ahead logging (journal mode " + *journal + ")", false,
                SQLITE_CANTOPEN};
    std::string error;
    if (!Execute(handle, "PRAGMA synchronous=FULL", error))
        return {"cannot set synchronous writes: " + error, false, SQLITE_IOERR};
    return {};
}

// What the file system itself says against using the file, before SQLite quietly falls back
// to reading only: the reason a player can act on. Empty when nothing stands in the way.
std::string AccessProblem(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return std::string("cannot open it for reading and writing: ") + std::strerror(errno);
    ::close(fd);
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return "its folder " + folder.string() + " cannot be written (" + std::strerror(errno) +
               "), and the game needs to keep its journal files there";
    return {};
}

// What the player can do about a failure that kept the file, in words that fit its cause.
std::string Advice(int result, const std::filesystem::path& file) {
    const std::string folder = file.parent_path().string();
    switch (result & 0xff) {
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return "Free some space on the disk that holds " + folder +
                   " (or check that the disk works)";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "Another program holds the file; close it";
        default:
            return "Check that your user may read and write " + file.string() + " and its folder " +
                   folder;
    }
}

void LogKept(const std::filesystem::path& file, const std::string& whatIsWrong, int result) {
    spdlog::error(
        "{}: {}. The file is kept as it is, and this run keeps coins, unlocks and options in "
        "memory only: nothing of this run is saved. {}, then start the game again.",
        file.string(), whatIsWrong, Advice(result, file));
}

std::string CreateStatements() {
    return "BEGIN;"
           "PRAGMA application_id=" +
           std::to_string(PreferencesDatabase::kApplicationId) +
           ";"
           "PRAGMA user_version=" +
           std::to_string(PreferencesDatabase::kSchemaVersion) + ";" + kSchema + "COMMIT;";
}

// Builds under a name of this process's own and links it into place only if no database is
// there yet: two first launches at once each build one, and the first to link wins.
bool CreateFresh(const std::filesystem::path& file, std::string& error) {
    std::string pattern = file.string() + ".new-XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = std::string("cannot create a file beside it: ") + std::strerror(errno);
        return false;
    }
    ::close(fd);
    const std::filesystem::path building = pattern;
    struct RemoveBuilding {
        const std::filesystem::path& path;
        ~RemoveBuilding() {
            std::error_code ignored;
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                std::filesystem::remove(path.string() + suffix, ignored);
        }
    } removeBuilding{building};
    {
        Connection fresh;
        if (sqlite3_open_v2(building.c_str(), &fresh.handle, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK) {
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
    if (::link(building.c_str(), file.c_str()) != 0 && errno != EEXIST) {
        error = std::string("cannot put the new database in place: ") + std::strerror(errno);
        return false;
    }
    DurableFile::SyncDirectory(file.parent_path());
    return true;
}

// Half-built databases of launches that died before linking theirs hold no player data. Only
// called under the directory lock, so no other launch is building one now.
void RemoveAbandonedBuilds(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".new";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
    }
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

std::string PreferencesDatabase::FileName() {
    return Application::productName() + ".db";
}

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
        spdlog::error(
            "{}: cannot create the data directory ({}); this run keeps coins, unlocks and "
            "options in memory only. Check that your user may write there, or start the game "
            "with --data-dir DIR.",
            dataDirectory.string(), directoryError.message());
        return nullptr;
    }
    const std::filesystem::path file = dataDirectory / FileName();
    // Another launch on the same directory waits until this one has found or built its file.
    const DirectoryLock lock(dataDirectory);
    if (lock.held())
        RemoveAbandonedBuilds(file);

    if (!Exists(file)) {
        // A log without its database would be replayed into the new one.
        if (Exists(file.string() + "-wal") || Exists(file.string() + "-shm"))
            DamagedFile::MoveCompanionsAside(file, "journal files without their database");
        std::string error;
        if (!CreateFresh(file, error)) {
            spdlog::error(
                "{}: cannot create the preferences database ({}); this run keeps coins, "
                "unlocks and options in memory only. Free some disk space or check that your "
                "user may write to {}, then start the game again.",
                file.string(), error, dataDirectory.string());
            return nullptr;
        }
        spdlog::info("{}: new preferences database", file.string());
    }

    if (const std::string problem = AccessProblem(file); !problem.empty()) {
        LogKept(file, problem, SQLITE_PERM);
        return nullptr;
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
                       ProvesDamage(opened), opened};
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
        sqlite3_close_v2(connection.Release());
        madeByLooking.Remove();
        if (!verdict.provenDamaged) {
            LogKept(file, verdict.whatIsWrong, verdict.result);
            return nullptr;
        }
        if (attempt > 0 || !DamagedFile::MoveAside(file, verdict.whatIsWrong))
            break;
        std::string error;
        if (!CreateFresh(file, error)) {
            spdlog::error(
                "{}: cannot create the preferences database ({}); this run keeps coins, "
                "unlocks and options in memory only",
                file.string(), error);
            return nullptr;
        }
    }
    spdlog::error(
        "{}: no usable preferences database; this run keeps coins, unlocks and options in "
        "memory only",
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
