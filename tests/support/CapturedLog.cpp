/*
 * Appends each message that reaches the default logger to one growing string. Readers work by
 * offset: take Size first, then ask TextFrom for what came after.
 */
#include "tests/support/CapturedLog.h"

#include <memory>

#include <spdlog/spdlog.h>

namespace testsupport {

CapturedLog& CapturedLog::Shared() {
    static auto sink = [] {
        auto made = std::make_shared<CapturedLog>();
        spdlog::default_logger()->sinks().push_back(made);
        return made;
    }();
    return *sink;
}

std::size_t CapturedLog::Size() {
    std::lock_guard lock(mutex_);
    return text_.size();
}

std::string CapturedLog::TextFrom(std::size_t offset) {
    std::lock_guard lock(mutex_);
    return offset < text_.size() ? text_.substr(offset) : std::string();
}

// base_sink calls this with mutex_ already held, so locking here would deadlock.
void CapturedLog::sink_it_(const spdlog::details::log_msg& message) {
    text_.append(message.payload.data(), message.payload.size());
    text_ += '\n';
}

}  // namespace testsupport
