/*
 * Picks the language whose texts are to be loaded. LanguageOfLocale cuts a locale name down to a
 * lower-case code; the environment lookup and ChooseLanguage both pass their input through it, so
 * only letters are put into the file name that is tested. Finding no language is a normal result
 * and ends in the default one.
 */
#include "engine/text/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/text/Localization.h"

namespace engine {

std::optional<std::string> LanguageOfLocale(const std::string& locale) {
    // "de@euro" gives "de" and "C.UTF-8" gives "C"; without a separator the whole name is kept.
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code.empty() || code == "C" || code == "POSIX")
        return std::nullopt;
    if (!std::all_of(code.begin(), code.end(),
                     [](unsigned char c) { return std::isalpha(c) != 0; }))
        return std::nullopt;  // never a path or anything but a language code
    std::string lower = code;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::optional<std::string> LanguageFromEnvironment(
    const std::function<std::optional<std::string>(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = variable(name);
        // The first variable that is not empty decides, even when it names no language: LC_ALL=C
        // with LANG=de_DE gives none.
        if (value && !value->empty())
            return LanguageOfLocale(*value);
    }
    return std::nullopt;
}

std::optional<std::string> LanguageFromEnvironment() {
    return LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
}

std::string ChooseLanguage(const std::filesystem::path& folder,
                           std::initializer_list<std::optional<std::string>> asked) {
    for (const auto& language : asked) {
        if (!language)
            continue;
        const auto code = LanguageOfLocale(*language);
        // With an error_code a missing or unreadable folder does not throw; the next language is
        // tried.
        std::error_code error;
        if (code && std::filesystem::is_regular_file(folder / (*code + ".csv"), error))
            return *code;
    }
    return Localization::kDefaultLanguage;
}

}  // namespace engine
