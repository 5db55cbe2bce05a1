#pragma once

#include <cstddef>
#include <mutex>
#include <string>

#include <spdlog/sinks/base_sink.h>

namespace testsupport {

// Everything the game logs, kept for the cases that check what the player's log says. One sink
// for the whole test program: added to the default logger the first time it is asked for, best
// before any I/O thread runs, since the logger's sink list is not guarded. Reads take the sink's
// own lock.
class CapturedLog : public spdlog::sinks::base_sink<std::mutex> {
public:
    static CapturedLog& Shared();

    std::size_t Size();
    std::string Text() { return TextFrom(0); }
    std::string TextFrom(std::size_t offset);

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override {}

private:
    std::string text_;
};

}  // namespace testsupport
