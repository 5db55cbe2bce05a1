#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The append-only file of analytics events, one JSON object per line. Each line is flushed as
// it is written; a line cut short by a crash is closed off at the next launch and skipped.
class AnalyticsEventLog {
public:
    explicit AnalyticsEventLog(std::filesystem::path file);
    AnalyticsEventLog(const AnalyticsEventLog&) = delete;
    AnalyticsEventLog& operator=(const AnalyticsEventLog&) = delete;
    ~AnalyticsEventLog();

    void Append(std::string_view line);           // without the newline
    std::uint64_t size() const { return size_; }  ///< bytes written so far [B]

    struct Batch {
        std::vector<std::string> lines;  // complete lines only
        std::uint64_t endOffset = 0;     // where the next batch starts [B]
    };
    // Up to `maxLines` complete lines from `offset` on.
    Batch ReadFrom(std::uint64_t offset, std::size_t maxLines) const;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
    std::FILE* out_ = nullptr;
    std::uint64_t size_ = 0;
};

}  // namespace engine
