/*
 * Splits comma-separated text into records of fields. Parse drops a byte order mark and hands the
 * text to CsvScanner, whose Run reads one record at a time until the text ends. The scanner's
 * methods share a position and a line number, which have to move together for problems to name the
 * right line. After a bad record both go back to its start before the line is skipped.
 */
#include "engine/text/CsvReader.h"

#include <cstddef>

namespace engine {

namespace {

// Walks the text one record at a time. A record that turns out bad is abandoned at the end of
// the physical line where it started, so the next line gets a fresh chance.
class CsvScanner {
public:
    explicit CsvScanner(std::string_view text) : text_(text) {}

    CsvDocument Run() {
        CsvDocument document;
        while (at_ < text_.size()) {
            const std::size_t recordStart = at_;
            const int recordLine = line_;
            CsvRecord record{recordLine, {}};
            std::string problem;
            if (ReadRecord(record, problem)) {
                // An empty line reads as one empty field and is dropped; a line holding only a
                // comma has two fields and is kept.
                if (!IsBlank(record))
                    document.records.push_back(std::move(record));
            } else {
                document.problems.push_back({recordLine, std::move(problem)});
                SkipToLineAfter(recordStart, recordLine);
            }
        }
        return document;
    }

private:
    static bool IsBlank(const CsvRecord& record) {
        return record.fields.size() == 1 && record.fields.front().empty();
    }

    // A carriage return counts only before a line feed or at the end of the text; elsewhere it is
    // ordinary data.
    bool AtLineEnd() const {
        return at_ >= text_.size() || text_[at_] == '\n' ||
               (text_[at_] == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] == '\n'));
    }

    void ConsumeLineEnd() {
        if (at_ < text_.size() && text_[at_] == '\r')
            ++at_;
        if (at_ < text_.size() && text_[at_] == '\n') {
            ++at_;
            ++line_;
        }
    }

    // Reads fields up to and including the line end that closes the record.
    bool ReadRecord(CsvRecord& record, std::string& problem) {
        // A comma promises another field, so a line "a," gives "a" and an empty field.
        while (true) {
            std::string field;
            if (at_ < text_.size() && text_[at_] == '"') {
                if (!ReadQuotedField(field, problem))
                    return false;
            } else if (!ReadPlainField(field, problem)) {
                return false;
            }
            record.fields.push_back(std::move(field));
            if (at_ < text_.size() && text_[at_] == ',') {
                ++at_;
                continue;
            }
            if (AtLineEnd()) {
                ConsumeLineEnd();
                return true;
            }
            // Only a quoted field gets here, as in "ab"c, because a plain field stops at nothing
            // but a comma or a line end.
            problem =
                "unexpected character after a closing quote (a quote inside a quoted text "
                "is written twice: \"\")";
            return false;
        }
    }

    bool ReadPlainField(std::string& field, std::string& problem) {
        while (at_ < text_.size() && text_[at_] != ',' && !AtLineEnd()) {
            if (text_[at_] == '"') {
                problem =
                    "a quote inside an unquoted field (put the whole text in quotes and "
                    "write the quote twice)";
                return false;
            }
            field.push_back(text_[at_++]);
        }
        return true;
    }

    bool ReadQuotedField(std::string& field, std::string& problem) {
        ++at_;  // opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_];
            // Two quotes stand for one and reading goes on, while a single one closes the field:
            // "a""b" gives a"b.
            if (c == '"') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == '"') {
                    field.push_back('"');
                    at_ += 2;
                    continue;
                }
                ++at_;  // closing quote
                return true;
            }
            // The line break is part of the field but still has to be counted, or later records
            // would report a line too low.
            if (c == '\n')
                ++line_;
            field.push_back(c);
            ++at_;
        }
        problem = "a quoted text is never closed";
        return false;
    }

    void SkipToLineAfter(std::size_t recordStart, int recordLine) {
        at_ = recordStart;
        line_ = recordLine;
        while (at_ < text_.size() && text_[at_] != '\n')
            ++at_;
        ConsumeLineEnd();
    }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

CsvDocument CsvReader::Parse(std::string_view text) {
    // Left in place, the mark would become part of the first field, and a quote after it would no
    // longer open that field.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);  // spreadsheet exports add a BOM
    return CsvScanner(text).Run();
}

}  // namespace engine
