/*
 * Holds one SQLite transaction on the session's connection for the lifetime of an object, so both
 * stores' writes fall into it.
 */
#include "engine/storage/PreferencesTransaction.h"

#include <sqlite3.h>

#include <spdlog/spdlog.h>

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesSession.h"

namespace engine {

namespace {

sqlite3* Handle() {
    return Preferences::Session().database().handle();
}

bool Run(const char* sql) {
    char* message = nullptr;
    const int status = sqlite3_exec(Handle(), sql, nullptr, nullptr, &message);
    if (status != SQLITE_OK) {
        spdlog::error("preferences: {} failed: {}", sql, message ? message : "?");
        sqlite3_free(message);
        return false;
    }
    return true;
}

}  // namespace

PreferencesTransaction::PreferencesTransaction() {
    // Inside another one, autocommit is already off: this one only joins it.
    if (sqlite3_get_autocommit(Handle()) != 0)
        began_ = Run("BEGIN IMMEDIATE");
}

PreferencesTransaction::~PreferencesTransaction() {
    // A failed COMMIT can leave the transaction open; without the ROLLBACK, autocommit would stay
    // off and later objects would merely join it.
    if (began_ && !Run("COMMIT"))
        Run("ROLLBACK");
}

}  // namespace engine
