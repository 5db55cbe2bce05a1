/*
 * Turns "term,text" CSV into a lookup table and collects what was wrong with it. LoadFile reads
 * the file within the size limit and passes its text to Parse, which checks the records in order
 * and stores the good ones. opened() stays false only when LoadFile could not read, which tells
 * that case from a file without terms.
 */
#include "engine/text/TermTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/BoundedFile.h"
#include "engine/text/CsvReader.h"

namespace engine {

std::string TermFileError::ToString() const {
    if (line <= 0)
        return fmt::format("{}: {}", file, message);
    return fmt::format("{}:{}: {}", file, line, message);
}

TermTable TermTable::Parse(std::string_view csvText, std::string fileName) {
    TermTable table;
    table.opened_ = true;
    CsvDocument document = CsvReader::Parse(csvText);
    for (CsvProblem& problem : document.problems)
        table.errors_.push_back({fileName, problem.line, std::move(problem.message)});

    bool headerSeen = false;
    for (CsvRecord& record : document.records) {
        // Only the first record can be the header. One with three fields that is first earns two
        // errors, this one and the field count below.
        if (!headerSeen) {
            headerSeen = true;
            const bool header = record.fields.size() == 2 && record.fields[0] == "term" &&
                                record.fields[1] == "text";
            if (header)
                continue;
            // A missing header is reported, but the row is a term like any other.
            table.errors_.push_back(
                {fileName, record.line, "the first row should be the header \"term,text\""});
        }
        if (record.fields.size() != 2) {
            table.errors_.push_back(
                {fileName, record.line,
                 fmt::format("expected 2 fields (term,text) but found {}", record.fields.size())});
            continue;
        }
        std::string& term = record.fields[0];
        if (term.empty()) {
            table.errors_.push_back({fileName, record.line, "empty term"});
            continue;
        }
        // The first text wins, so this check must come before the emplace, which moves the term
        // away.
        if (auto existing = table.texts_.find(term); existing != table.texts_.end()) {
            table.errors_.push_back({fileName, record.line,
                                     fmt::format("duplicate term \"{}\" (first on line {}, kept)",
                                                 term, existing->second.line)});
            continue;
        }
        table.texts_.emplace(std::move(term), Entry{std::move(record.fields[1]), record.line});
    }
    // Reader problems were added before row problems; sorting merges them by line, and being
    // stable it keeps that order within a line.
    std::stable_sort(
        table.errors_.begin(), table.errors_.end(),
        [](const TermFileError& a, const TermFileError& b) { return a.line < b.line; });
    return table;
}

TermTable TermTable::LoadFile(const std::filesystem::path& path) {
    const BoundedFile::Read read = BoundedFile::ReadAll(path, kMaxFileBytes);
    if (!read.contents) {
        TermTable table;
        table.errors_.push_back({path.string(), 0, read.error});
        return table;
    }
    return Parse(*read.contents, path.string());
}

// The pointer refers to the table's own text and is valid only while that entry exists.
const std::string* TermTable::Find(std::string_view term) const {
    auto found = texts_.find(term);
    return found == texts_.end() ? nullptr : &found->second.text;
}

}  // namespace engine
