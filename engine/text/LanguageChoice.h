#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The language code a POSIX locale asks for: "pt_BR.UTF-8" -> "pt", "C" and "POSIX" -> none.
std::optional<std::string> LanguageOfLocale(const std::string& locale);

// The player's language from the environment, as the C library ranks it: LC_ALL, then
// LC_MESSAGES, then LANG; none when they are unset or name the C locale.
std::optional<std::string> LanguageFromEnvironment(
    const std::function<std::optional<std::string>(const char*)>& variable);
std::optional<std::string> LanguageFromEnvironment();

// The first of the asked languages that has texts in `folder` (<code>.csv), else English.
std::string ChooseLanguage(const std::filesystem::path& folder,
                           std::initializer_list<std::optional<std::string>> asked);

}  // namespace engine
