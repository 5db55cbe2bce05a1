#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared statement, compiled once and reused. Every outside value goes in through a bound
// parameter, never into the SQL text. Each run starts from a reset statement with cleared
// bindings, so a failed run leaves nothing behind for the next one.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* database, std::string_view sql);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    ~SqliteStatement();

    bool valid() const { return statement_ != nullptr; }
    // The SQLite message of the last failure (preparing or stepping).
    const std::string& error() const { return error_; }
    int lastResult() const { return lastResult_; }

    // Starts a fresh run: resets the statement and clears every binding. Parameters count from 1.
    SqliteStatement& Begin();
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, const void* bytes, std::size_t size);

    // True while a row is available; false when done or failed (then error() says why).
    bool StepRow();
    // Runs a statement that returns no rows; false (with error()) if it failed.
    bool Run();
    // Ends a run early, releasing the read snapshot it holds.
    void Reset();

    // Columns of the current row, counting from 0.
    int ColumnType(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    std::string ColumnBlob(int column) const;

private:
    void RecordFailure(int result);

    sqlite3* database_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    std::string error_;
    int lastResult_ = 0;
};

}  // namespace engine
