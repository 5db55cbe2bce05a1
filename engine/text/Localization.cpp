/*
 * Holds the terms of one language at a time and looks up texts by term. Load and LoadFromText both
 * end in Adopt, which replaces the table, the language and the record of missing terms together.
 * Get falls back to the term itself, and Format fills named values into whatever Get returns.
 */
#include "engine/text/Localization.h"

#include <spdlog/spdlog.h>

namespace engine {

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

bool Localization::Load(const std::filesystem::path& folder, std::string language) {
    TermTable table = TermTable::LoadFile(folder / (language + ".csv"));
    // A file that could not be opened leaves the language in use as it was.
    if (!table.opened()) {
        for (const TermFileError& error : table.errors())
            spdlog::error("{}", error.ToString());
        return false;
    }
    Adopt(std::move(table), std::move(language));
    return true;
}

void Localization::LoadFromText(std::string_view csvText, std::string language,
                                std::string fileName) {
    Adopt(TermTable::Parse(csvText, std::move(fileName)), std::move(language));
}

void Localization::Adopt(TermTable table, std::string language) {
    for (const TermFileError& error : table.errors())
        spdlog::error("{}", error.ToString());
    // Logged before the moves, after which table and language no longer hold their contents.
    spdlog::info("localization: {} terms in \"{}\"", table.size(), language);
    table_ = std::move(table);
    language_ = std::move(language);
    reportedMissing_.clear();  // a new language has gaps of its own
}

void Localization::Clear() {
    table_ = TermTable{};
    language_.clear();
    reportedMissing_.clear();
}

std::string Localization::Get(std::string_view term) const {
    if (const std::string* text = table_.Find(term))
        return *text;
    // A missing term is logged once until the next Adopt or Clear, however often it is asked for.
    if (reportedMissing_.find(term) == reportedMissing_.end()) {
        reportedMissing_.emplace(term);
        spdlog::warn("missing term \"{}\" in language \"{}\"", term, language_);
    }
    return std::string(term);
}

std::string Localization::languageName() const {
    // Find is used instead of Get, so a table without this term causes no missing-term warning.
    if (const std::string* name = table_.Find("LanguageName"))
        return *name;
    return language_;
}

std::string Localization::Format(std::string_view term, const NamedFields::Values& values) const {
    NamedFields::Filled filled = NamedFields::Fill(Get(term), values);
    if (!filled.problem.empty())
        spdlog::error("text of term \"{}\" in language \"{}\" has broken fields: {}", term,
                      language_, filled.problem);
    // The text is returned even when its fields are broken. The move is spelled out because a
    // plain return would copy a member of a local.
    return std::move(filled.text);
}

}  // namespace engine
