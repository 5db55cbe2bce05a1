/*
 * Owns one prepared SQLite statement and runs it repeatedly: Begin, the binds, then StepRow with
 * column reads, or Run. The last result stays in lastResult_ and the message of a failure in
 * error_, which is how callers tell a finished run from a failed one once StepRow returns false.
 * The connection is borrowed and never closed here.
 */
#include "engine/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : database_(database) {
    const int result = sqlite3_prepare_v3(database, sql.data(), static_cast<int>(sql.size()),
                                          SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
    if (result != SQLITE_OK) {
        // Record the message first, since a later SQLite call on the connection may overwrite it.
        RecordFailure(result);
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

// The source is left with null, so its destructor finalizes nothing and the statement keeps a
// single owner.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)),
      statement_(std::exchange(other.statement_, nullptr)),
      error_(std::move(other.error_)),
      lastResult_(other.lastResult_) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(statement_);
        database_ = std::exchange(other.database_, nullptr);
        statement_ = std::exchange(other.statement_, nullptr);
        error_ = std::move(other.error_);
        lastResult_ = other.lastResult_;
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

// A reset alone keeps the old bindings, and SQLite refuses to bind while a statement is mid-run,
// so both calls come before the first Bind.
SqliteStatement& SqliteStatement::Begin() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    error_.clear();
    lastResult_ = SQLITE_OK;
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(statement_, index, value);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's buffer may be gone by the time the
// statement runs.
SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, const void* bytes, std::size_t size) {
    sqlite3_bind_blob64(statement_, index, bytes, size, SQLITE_TRANSIENT);
    return *this;
}

bool SqliteStatement::StepRow() {
    if (statement_ == nullptr)
        return false;
    const int result = sqlite3_step(statement_);
    lastResult_ = result;
    if (result == SQLITE_ROW)
        return true;
    if (result != SQLITE_DONE)
        RecordFailure(result);
    // Done or failed: release the read lock now rather than at the next run.
    sqlite3_reset(statement_);
    return false;
}

bool SqliteStatement::Run() {
    if (statement_ == nullptr)
        return false;
    // Rows, if the statement yields them, are stepped over and dropped until it ends.
    while (StepRow()) {
    }
    return lastResult_ == SQLITE_DONE;
}

void SqliteStatement::Reset() {
    sqlite3_reset(statement_);
}

int SqliteStatement::ColumnType(int column) const {
    return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(statement_, column);
    // The length is asked after the text, so it counts the UTF-8 bytes just produced; using it
    // keeps embedded zero bytes.
    const int size = sqlite3_column_bytes(statement_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}

std::string SqliteStatement::ColumnBlob(int column) const {
    // SQLite gives a null pointer for a NULL column and for an empty blob, so both become an empty
    // string.
    const void* bytes = sqlite3_column_blob(statement_, column);
    const int size = sqlite3_column_bytes(statement_, column);
    return bytes ? std::string(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string();
}

void SqliteStatement::RecordFailure(int result) {
    lastResult_ = result;
    // Without a connection only SQLite's general text for the result code is available.
    error_ = database_ ? sqlite3_errmsg(database_) : sqlite3_errstr(result);
}

}  // namespace engine
