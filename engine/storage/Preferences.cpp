/*
 * Forwards static calls to one session shared by the whole process. Open replaces it with a
 * file-backed session or falls back to memory, and Session creates one in memory when none exists,
 * so each getter and setter has a store to work on. After Close, the next access starts a new
 * memory session.
 */
#include "engine/storage/Preferences.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/storage/PreferencesSession.h"

namespace engine {

namespace {

std::unique_ptr<PreferencesSession>& CurrentSession() {
    static std::unique_ptr<PreferencesSession> session;
    return session;
}

}  // namespace

bool Preferences::Open(const std::filesystem::path& dataDirectory) {
    auto& session = CurrentSession();
    // The old session goes before the new one is opened, so reopening the same directory does not
    // compete with its own earlier connection. Values held only in memory are not carried over.
    session.reset();
    session = PreferencesSession::OpenFile(dataDirectory);
    if (session) {
        spdlog::info("preferences: {}", session->database().file().string());
        return true;
    }
    session = PreferencesSession::OpenInMemory();
    return false;
}

void Preferences::Close() {
    CurrentSession().reset();
}

bool Preferences::IsOpen() {
    const auto& session = CurrentSession();
    // Having a session is not enough, since the fallback is a session too.
    return session && !session->database().inMemory();
}

PreferencesSession& Preferences::Session() {
    auto& session = CurrentSession();
    if (!session) {
        spdlog::info("preferences: no data directory opened; keeping them in memory");
        session = PreferencesSession::OpenInMemory();
    }
    // The reference lasts only until the next Open or Close, which destroy the session, so the
    // methods below fetch it anew on each call.
    return *session;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Session().prefs().GetInt(key, defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Session().prefs().SetInt(key, value);
}

std::int64_t Preferences::GetInt64(std::string_view key, std::int64_t defaultValue) {
    return Session().prefs().GetInt64(key, defaultValue);
}

void Preferences::SetInt64(std::string_view key, std::int64_t value) {
    Session().prefs().SetInt64(key, value);
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Session().prefs().GetFloat(key, defaultValue);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Session().prefs().SetFloat(key, value);
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Session().prefs().GetString(key, defaultValue);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Session().prefs().SetString(key, value);
}

bool Preferences::HasKey(std::string_view key) {
    return Session().prefs().HasKey(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Session().prefs().DeleteKey(key);
}

void Preferences::DeleteAll() {
    Session().prefs().DeleteAll();
}

void Preferences::Save() {
    Session().prefs().Save();
}

}  // namespace engine
