#pragma once

#include <filesystem>
#include <memory>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/SecureStore.h"

namespace engine {

// Both stores over one database, opened together and closed together.
class PreferencesSession {
public:
    // Over "<product>.db" and "<product>.key" in the directory; null when no database can be kept
    // there (logged).
    static std::unique_ptr<PreferencesSession> OpenFile(const std::filesystem::path& dataDirectory);
    // Forgotten when closed; its secure key is made for this session only.
    static std::unique_ptr<PreferencesSession> OpenInMemory();

    PrefsStore& prefs() { return prefs_; }
    SecureStore& secure() { return secure_; }
    const PreferencesDatabase& database() const { return *database_; }

private:
    PreferencesSession(std::unique_ptr<PreferencesDatabase> database, SecureKey key);

    // Declared first so the stores' statements are finalised before the connection closes.
    std::unique_ptr<PreferencesDatabase> database_;
    PrefsStore prefs_;
    SecureStore secure_;
};

}  // namespace engine
