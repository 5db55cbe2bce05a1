#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A problem found while reading a language file: "en.csv:12: duplicate term ...".
struct TermFileError {
    std::string file;
    int line = 0;  ///< 1-based; 0 when the file as a whole could not be read
    std::string message;

    std::string ToString() const;
};

// The texts of one language, by term key, read from a "term,text" file. Bad lines are left out
// and reported; the good ones still load.
class TermTable {
public:
    // A language is some tens of kilobytes of text; a far larger file is the wrong one and is
    // refused unread, like a level file.
    static constexpr std::size_t kMaxFileBytes = 4u << 20;  ///< [bytes]

    static TermTable Parse(std::string_view csvText, std::string fileName);
    // A file that cannot be opened, or is too large, gives an empty table with one error on
    // line 0.
    static TermTable LoadFile(const std::filesystem::path& path);

    const std::string* Find(std::string_view term) const;
    bool Has(std::string_view term) const { return Find(term) != nullptr; }
    std::size_t size() const { return texts_.size(); }
    const std::vector<TermFileError>& errors() const { return errors_; }
    bool opened() const { return opened_; }

private:
    struct TransparentHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    struct Entry {
        std::string text;
        int line = 0;
    };

    std::unordered_map<std::string, Entry, TransparentHash, std::equal_to<>> texts_;
    std::vector<TermFileError> errors_;
    bool opened_ = false;
};

}  // namespace engine
