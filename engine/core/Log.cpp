#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/Application.h"

namespace engine {

namespace {

// Game processes that share a data directory each keep a log of their own: "<product>.log" for
// the first, "<product>-2.log" and on for others running at the same time. A log is taken by a
// lock held for the whole run, and only the holder empties it, so a second process never cuts
// off or interleaves with the first one's log.
constexpr int kMaxLogsAtOnce = 8;

int& HeldLogDescriptor() {
    static int fd = -1;
    return fd;
}

constexpr int kPreviousLogs = 2;  ///< logs of earlier runs kept beside each log

std::filesystem::path& CurrentLogFile() {
    static std::filesystem::path file;
    return file;
}

// "<product>.log" -> "<product>.1.log": the log of an earlier run on that file.
std::filesystem::path PreviousLogName(const std::filesystem::path& file, int age) {
    return file.parent_path() / (file.stem().string() + "." + std::to_string(age) + ".log");
}

// Called with the lock held: the run before's log moves up one age before it is emptied, so a
// crash's log survives the relaunch.
void KeepPreviousLogs(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::file_size(file, error) == 0 || error)
        return;
    for (int age = kPreviousLogs; age > 1; --age)
        std::filesystem::rename(PreviousLogName(file, age - 1), PreviousLogName(file, age), error);
    std::filesystem::copy_file(file, PreviousLogName(file, 1),
                               std::filesystem::copy_options::overwrite_existing, error);
}

std::filesystem::path LogFileName(const std::filesystem::path& directory, int index) {
    return directory /
           (Application::productName() + (index == 1 ? "" : "-" + std::to_string(index)) + ".log");
}

// The first log file no other process holds, locked and emptied; nothing when all are taken.
std::filesystem::path TakeFreeLog(const std::filesystem::path& directory) {
    for (int index = 1; index <= kMaxLogsAtOnce; ++index) {
        const std::filesystem::path file = LogFileName(directory, index);
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        KeepPreviousLogs(file);
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return {};
        }
        HeldLogDescriptor() = fd;
        return file;
    }
    return {};
}

void ReleaseLog() {
    int& fd = HeldLogDescriptor();
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

std::filesystem::path LogFilePath() {
    return CurrentLogFile();
}

void InitLogging(const std::filesystem::path& dataDirectory, bool verboseConsole) {
    std::vector<spdlog::sink_ptr> sinks;
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_level(verboseConsole ? spdlog::level::debug : spdlog::level::warn);
    sinks.push_back(console);
    ReleaseLog();
    CurrentLogFile().clear();
    if (!dataDirectory.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dataDirectory, error);
        const std::filesystem::path logFile = TakeFreeLog(dataDirectory);
        if (logFile.empty()) {
            console->log(spdlog::details::log_msg(
                Application::productName(), spdlog::level::warn,
                "no log file can be kept in " + dataDirectory.string() + " (not writable, or " +
                    std::to_string(kMaxLogsAtOnce) +
                    " game processes already running there); logging to the console only"));
        } else {
            try {
                // Appends after the emptied start, so the file is never cut again under the lock.
                auto file =
                    std::make_shared<spdlog::sinks::basic_file_sink_mt>(logFile.string(), false);
                file->set_level(spdlog::level::debug);
                sinks.push_back(file);
                CurrentLogFile() = logFile;
            } catch (const spdlog::spdlog_ex& failure) {
                console->log(spdlog::details::log_msg(Application::productName(),
                                                      spdlog::level::warn, failure.what()));
            }
        }
    }
    auto logger =
        std::make_shared<spdlog::logger>(Application::productName(), sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::debug);
    // Warnings and errors reach the file at once: they are what a crash report needs.
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

void ShutdownLogging() {
    if (auto logger = spdlog::default_logger())
        logger->flush();
    ReleaseLog();
}

}  // namespace engine
