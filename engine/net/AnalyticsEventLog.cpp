/*
 * Appends lines through one handle kept open for the object's life and reads them back through a
 * separate stream, with byte offsets as the common measure. size_ follows the file's length, so a
 * caller can compare it with its own offset without touching the disk.
 */
#include "engine/net/AnalyticsEventLog.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <spdlog/spdlog.h>

namespace engine {

AnalyticsEventLog::AnalyticsEventLog(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path())
        std::filesystem::create_directories(file_.parent_path(), ec);
    // Append mode puts writes at the end wherever the position was moved; the "+" is what allows
    // reading the last byte below.
    out_ = std::fopen(file_.c_str(), "ab+");
    if (!out_) {
        spdlog::error("{}: cannot open for events: {}", file_.string(), std::strerror(errno));
        return;
    }
    std::fseek(out_, 0, SEEK_END);
    size_ = static_cast<std::uint64_t>(std::ftell(out_));
    if (size_ > 0) {
        std::fseek(out_, -1, SEEK_END);
        const int last = std::fgetc(out_);
        std::fseek(out_, 0, SEEK_END);
        if (last != '\n') {
            // The last launch died mid-line: end that line so the next event stands alone.
            std::fputc('\n', out_);
            std::fflush(out_);
            ++size_;
        }
    }
}

AnalyticsEventLog::~AnalyticsEventLog() {
    if (out_)
        std::fclose(out_);
}

void AnalyticsEventLog::Append(std::string_view line) {
    if (!out_)
        return;
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    if (std::fflush(out_) != 0) {
        spdlog::warn("{}: event not written: {}", file_.string(), std::strerror(errno));
        return;
    }
    size_ += line.size() + 1;
}

AnalyticsEventLog::Batch AnalyticsEventLog::ReadFrom(std::uint64_t offset,
                                                     std::size_t maxLines) const {
    Batch batch;
    batch.endOffset = offset;
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return batch;
    in.seekg(static_cast<std::streamoff>(offset));
    std::string line;
    while (batch.lines.size() < maxLines && std::getline(in, line)) {
        if (in.eof())
            break;  // no newline yet: still being written, or cut short
        // The 1 is the newline getline removed. An empty line moves the offset but is neither
        // returned nor counted: "ab\n\ncd" from 0 gives the line "ab" and endOffset 4, and "cd"
        // waits for its newline.
        batch.endOffset += line.size() + 1;
        if (!line.empty())
            batch.lines.push_back(std::move(line));
    }
    return batch;
}

}  // namespace engine
