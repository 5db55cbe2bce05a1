#include "engine/storage/PreferencesSession.h"

#include <spdlog/spdlog.h>

#include "engine/storage/SecureKeyFile.h"

namespace engine {

PreferencesSession::PreferencesSession(std::unique_ptr<PreferencesDatabase> database, SecureKey key)
    : database_(std::move(database)), prefs_(*database_), secure_(*database_, std::move(key)) {}

std::unique_ptr<PreferencesSession> PreferencesSession::OpenFile(
    const std::filesystem::path& dataDirectory) {
    auto database = PreferencesDatabase::OpenFile(dataDirectory);
    if (!database)
        return nullptr;
    auto key = SecureKeyFile::LoadOrCreate(dataDirectory);
    if (!key) {
        spdlog::error(
            "secure preferences: no key file can be kept in {}; values written this "
            "run will read as missing next launch",
            dataDirectory.string());
        key = SecureKey::Random();
    }
    return std::unique_ptr<PreferencesSession>(
        new PreferencesSession(std::move(database), std::move(*key)));
}

std::unique_ptr<PreferencesSession> PreferencesSession::OpenInMemory() {
    return std::unique_ptr<PreferencesSession>(
        new PreferencesSession(PreferencesDatabase::OpenInMemory(), SecureKey::Random()));
}

}  // namespace engine
