#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text/NamedFields.h"
#include "engine/text/TermTable.h"

namespace engine {

// The texts the player reads, in the chosen language. Game code asks by term key and never
// sees a file; a term with no text shows as its own key, so a gap is visible but harmless.
class Localization {
public:
    static constexpr const char* kDefaultLanguage = "en";

    // The one the game talks to. It works before any load: every term is then missing.
    static Localization& Instance();

    // Reads "<folder>/<language>.csv". Bad lines are logged and skipped, the rest loads. When
    // the file cannot be read the current texts stay and false comes back.
    bool Load(const std::filesystem::path& folder, std::string language = kDefaultLanguage);
    // Uses already read text (a downloaded pack, a test); `fileName` names it in errors.
    void LoadFromText(std::string_view csvText, std::string language, std::string fileName);
    void Clear();

    // The text of a term, or the term itself (logged once per term) when there is none.
    std::string Get(std::string_view term) const;
    bool Has(std::string_view term) const { return table_.Has(term); }

    // A text with the game's named fields, e.g. "Only {coins} coins to go" with
    // {{"coins", "40"}}. A translation whose fields are broken shows as written instead.
    std::string Format(std::string_view term, const NamedFields::Values& values) const;

    const std::string& language() const { return language_; }  ///< code, e.g. "en"
    // The language's own name from its "LanguageName" term ("English"), else the code.
    std::string languageName() const;
    // Problems of the last load, each already logged.
    const std::vector<TermFileError>& errors() const { return table_.errors(); }
    std::size_t termCount() const { return table_.size(); }

private:
    void Adopt(TermTable table, std::string language);

    TermTable table_;
    std::string language_;
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

// Shorthand for game code: Tr("PleaseWait").
inline std::string Tr(std::string_view term) {
    return Localization::Instance().Get(term);
}

}  // namespace engine
