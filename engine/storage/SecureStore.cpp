/*
 * Stores ints and strings in SQLite next to a MAC and gives a value back only if that MAC still
 * matches. A setter binds the value, then Write signs key, type and value bytes with Mac and runs
 * the upsert; Read rebuilds the same bytes from the row and compares. Both sides have to build
 * those bytes alike, or values already stored stop verifying. The prepared statements are shared
 * by all calls, so a row has to be copied out before its statement is used again.
 */
#include "engine/storage/SecureStore.h"

#include <sodium.h>
#include <sqlite3.h>

#include <limits>
#include <stdexcept>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// These names are stored in the type column and signed as well, so changing one makes existing
// rows fail their check.
constexpr std::string_view kInt = "int";
constexpr std::string_view kString = "string";
// Versioned so a later change of what is signed cannot be confused with this one.
constexpr std::string_view kMacContext = "nokthar secure value v1";

SqliteStatement Prepare(PreferencesDatabase& database, std::string_view sql) {
    SqliteStatement statement(database.handle(), sql);
    if (!statement.valid())
        throw std::runtime_error("secure preferences: cannot prepare statement: " +
                                 statement.error());
    return statement;
}

// Little-endian whatever the machine's byte order, so a database moves between machines.
void AppendUint64(std::string& bytes, std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte)
        bytes.push_back(static_cast<char>((value >> (8 * byte)) & 0xff));
}

// Works on 64 bits, so an int signed on write gives the same bytes as the column value on read:
// 258 becomes 02 01 and six zero bytes, -1 becomes eight ff bytes.
std::string IntBytes(std::int64_t value) {
    std::string bytes;
    AppendUint64(bytes, static_cast<std::uint64_t>(value));
    return bytes;
}

}  // namespace

SecureStore::SecureStore(PreferencesDatabase& database, SecureKey key)
    : key_(std::move(key)),
      select_(Prepare(database, "SELECT type, value, mac FROM secure_prefs WHERE key = ?1")),
      upsert_(Prepare(database,
                      "INSERT INTO secure_prefs (key, type, value, mac) VALUES (?1, ?2, ?3, ?4) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = "
                      "excluded.value, mac = excluded.mac")),
      erase_(Prepare(database, "DELETE FROM secure_prefs WHERE key = ?1")) {
    // Each store may call this again: sodium_init returns 1 when the library is already set up and
    // a negative number only on failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium failed to initialise");
}

// Each part is length-prefixed, so no two different (key, type, value) triples sign the same
// bytes: "COINS" + "1" cannot pass for "COINS1" + "".
std::string SecureStore::Mac(std::string_view key, std::string_view type,
                             std::string_view valueBytes) const {
    // For key "coins", type "int" and value 5 the message is the 23 context bytes, then 8+5, 8+3
    // and 8+8 bytes: 63 in all.
    std::string message(kMacContext);
    for (std::string_view part : {key, type, valueBytes}) {
        AppendUint64(message, part.size());
        message.append(part);
    }
    std::string mac(crypto_auth_BYTES, '\0');
    crypto_auth(reinterpret_cast<unsigned char*>(mac.data()),
                reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                key_.data());
    return mac;
}

std::optional<SecureStore::VerifiedValue> SecureStore::Read(std::string_view key) {
    if (!select_.Begin().Bind(1, key).StepRow()) {
        // SQLITE_DONE just means there is no such key, which is normal and not logged; other
        // results are database errors.
        if (select_.lastResult() != SQLITE_DONE)
            spdlog::error("secure preferences: cannot read \"{}\": {}", key, select_.error());
        return std::nullopt;
    }
    VerifiedValue value;
    value.type = select_.ColumnText(0);
    // The type is asked before the value is fetched, since SQLite may convert a column on access
    // and its type is undefined after that.
    const int columnType = select_.ColumnType(1);
    std::string valueBytes;
    bool wellFormed = select_.ColumnType(2) == SQLITE_BLOB;
    if (value.type == kInt && columnType == SQLITE_INTEGER) {
        value.integer = select_.ColumnInt(1);
        valueBytes = IntBytes(value.integer);
    } else if (value.type == kString && columnType == SQLITE_TEXT) {
        value.text = select_.ColumnText(1);
        valueBytes = value.text;
    } else {
        wellFormed = false;
    }
    const std::string storedMac = wellFormed ? select_.ColumnBlob(2) : std::string();
    select_.Reset();

    const std::string expectedMac = Mac(key, value.type, valueBytes);
    // The sizes are compared first because sodium_memcmp reads expectedMac.size() bytes from both
    // buffers. Its running time does not depend on where they differ.
    if (!wellFormed || storedMac.size() != expectedMac.size() ||
        sodium_memcmp(storedMac.data(), expectedMac.data(), expectedMac.size()) != 0) {
        WarnTampered(key);
        return std::nullopt;
    }
    return value;
}

void SecureStore::WarnTampered(std::string_view key) {
    if (reportedKeys_.contains(key))
        return;
    reportedKeys_.emplace(key);
    spdlog::warn(
        "secure preferences: the value of \"{}\" failed its integrity check and is "
        "ignored",
        key);
}

int SecureStore::GetInt(std::string_view key, int defaultValue) {
    const auto value = Read(key);
    // The column holds 64 bits, so 3000000000 gives the default instead of being cut down by the
    // cast below.
    if (!value || value->type != kInt || value->integer < std::numeric_limits<int>::min() ||
        value->integer > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value->integer);
}

std::string SecureStore::GetString(std::string_view key, std::string_view defaultValue) {
    const auto value = Read(key);
    if (!value || value->type != kString)
        return std::string(defaultValue);
    return value->text;
}

bool SecureStore::SetInt(std::string_view key, int value) {
    // The cast picks the 64-bit overload; a plain int would be ambiguous between std::int64_t and
    // double.
    upsert_.Begin().Bind(3, static_cast<std::int64_t>(value));
    return Write(key, kInt, IntBytes(value));
}

bool SecureStore::SetString(std::string_view key, std::string_view value) {
    upsert_.Begin().Bind(3, value);
    return Write(key, kString, value);
}

// Expects SetInt or SetString to have called Begin and bound parameter 3; calling Begin here would
// clear that value.
bool SecureStore::Write(std::string_view key, std::string_view type, std::string_view valueBytes) {
    const std::string mac = Mac(key, type, valueBytes);
    upsert_.Bind(1, key).Bind(2, type).BindBlob(4, mac.data(), mac.size());
    if (!upsert_.Run()) {
        spdlog::error("secure preferences: cannot store \"{}\": {}", key, upsert_.error());
        return false;
    }
    // A rewritten key is sound again; a later tampering deserves its own warning.
    if (auto reported = reportedKeys_.find(key); reported != reportedKeys_.end())
        reportedKeys_.erase(reported);
    return true;
}

bool SecureStore::HasKey(std::string_view key) {
    return Read(key).has_value();
}

// Deleting a key that is not there also returns true, as the statement then runs without touching
// a row.
bool SecureStore::DeleteKey(std::string_view key) {
    erase_.Begin().Bind(1, key);
    if (erase_.Run())
        return true;
    spdlog::error("secure preferences: cannot delete \"{}\": {}", key, erase_.error());
    return false;
}

}  // namespace engine
