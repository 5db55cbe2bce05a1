#include "engine/core/CrashTrace.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include "engine/core/Application.h"

namespace engine {
namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int kMaxFrames = 64;

int traceFile = -1;  // opened up front: the handler may only make async-signal-safe calls
char crashHeading[96] = "\n*** crashed: signal ";  // with the product's name, made up front

void Write(int fd, const char* text) {
    if (fd >= 0) [[maybe_unused]]
        auto written = ::write(fd, text, std::strlen(text));
}

void WriteTrace(int fd, int signal, void* const* frames, int count) {
    if (fd < 0)
        return;
    Write(fd, crashHeading);
    char number[12];
    int length = 0;
    for (int value = signal; value > 0 && length < 11; value /= 10)
        number[length++] = static_cast<char>('0' + value % 10);
    for (int i = 0; i < length / 2; ++i)
        std::swap(number[i], number[length - 1 - i]);
    number[length] = '\0';
    Write(fd, number);
    Write(fd, " (");
    Write(fd, sigabbrev_np(signal) ? sigabbrev_np(signal) : "?");
    Write(fd, "); stack, innermost first:\n");
    backtrace_symbols_fd(frames, count, fd);
}

void OnFatalSignal(int signal) {
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    WriteTrace(traceFile, signal, frames, count);
    WriteTrace(STDERR_FILENO, signal, frames, count);
    if (traceFile >= 0)
        ::fsync(traceFile);
    // The default action again (SA_RESETHAND), raised as it came in.
    ::raise(signal);
}

}  // namespace

void InstallCrashTrace(const std::filesystem::path& file) {
    if (traceFile >= 0)
        ::close(traceFile);
    traceFile = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    std::snprintf(crashHeading, sizeof crashHeading, "\n*** %s crashed: signal ",
                  Application::productName().c_str());
    // The first backtrace loads the unwinder, which allocates: do it now, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

}  // namespace engine
