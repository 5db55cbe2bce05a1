/*
 * Opens the database and the signing key as a pair and builds both stores over them, so a session
 * exists only when both are usable. The database is opened first and the key second; if either
 * fails, OpenFile returns null and the database opened so far is closed again on return.
 */
#include "engine/storage/PreferencesSession.h"

#include <spdlog/spdlog.h>

#include "engine/storage/SecureKeyFile.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

// Members initialise in declaration order, so database_ is set before the stores dereference it;
// it must not be null.
PreferencesSession::PreferencesSession(std::unique_ptr<PreferencesDatabase> database, SecureKey key)
    : database_(std::move(database)), prefs_(*database_), secure_(*database_, std::move(key)) {}

namespace {

std::int64_t SignedValueCount(const PreferencesDatabase& database) {
    SqliteStatement count(database.handle(), "SELECT count(*) FROM secure_prefs");
    // A failed query also counts as 0.
    return count.Begin().StepRow() ? count.ColumnInt(0) : 0;
}

}  // namespace

std::unique_ptr<PreferencesSession> PreferencesSession::OpenFile(
    const std::filesystem::path& dataDirectory) {
    auto database = PreferencesDatabase::OpenFile(dataDirectory);
    if (!database)
        return nullptr;
    SecureKeyFile::Loaded loaded = SecureKeyFile::LoadOrCreate(dataDirectory);
    const std::filesystem::path keyFile = dataDirectory / SecureKeyFile::FileName();
    if (!loaded.key) {
        // Values signed under a stand-in key would read as tampered next launch: nothing is
        // written to the database this run.
        spdlog::error(
            "{}: {}. The key is kept as it is, and this run keeps coins, unlocks and options in "
            "memory only: nothing of this run is saved. Make it a real file that your user may "
            "read, then start the game again.",
            keyFile.string(), loaded.whyUnusable);
        return nullptr;
    }
    if (loaded.created) {
        // With 12 signed rows and a key just created, this logs an error naming 12 values; with 0
        // rows, as on a first start, it logs a plain note.
        if (const std::int64_t signedValues = SignedValueCount(*database); signedValues > 0)
            spdlog::error(
                "{}: the key file was missing; a new key was made, so the {} tamper-resistant "
                "values stored under the old key (coins, unlocks) read as missing",
                keyFile.string(), signedValues);
        else
            spdlog::info("{}: new key file", keyFile.string());
    }
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<PreferencesSession>(
        new PreferencesSession(std::move(database), std::move(*loaded.key)));
}

std::unique_ptr<PreferencesSession> PreferencesSession::OpenInMemory() {
    return std::unique_ptr<PreferencesSession>(
        new PreferencesSession(PreferencesDatabase::OpenInMemory(), SecureKey::Random()));
}

}  // namespace engine
