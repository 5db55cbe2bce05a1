/*
 * Hands each call from game code to the secure store of the preferences session. No state is kept
 * here: the session is looked up on each call, so these functions follow whatever
 * Preferences::Session() returns at that moment.
 */
#include "engine/storage/SecurePreferences.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/PreferencesSession.h"

namespace engine {

int SecurePreferences::GetInt(std::string_view key, int defaultValue) {
    return Preferences::Session().secure().GetInt(key, defaultValue);
}

// Whatever the store's write returns is dropped, so the caller cannot tell from here if it worked.
void SecurePreferences::SetInt(std::string_view key, int value) {
    Preferences::Session().secure().SetInt(key, value);
}

std::string SecurePreferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Preferences::Session().secure().GetString(key, defaultValue);
}

void SecurePreferences::SetString(std::string_view key, std::string_view value) {
    Preferences::Session().secure().SetString(key, value);
}

bool SecurePreferences::HasKey(std::string_view key) {
    return Preferences::Session().secure().HasKey(key);
}

void SecurePreferences::DeleteKey(std::string_view key) {
    Preferences::Session().secure().DeleteKey(key);
}

}  // namespace engine
