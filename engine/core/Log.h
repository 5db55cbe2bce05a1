#pragma once

#include <filesystem>

#include <spdlog/spdlog.h>

namespace engine {

// Console and, when a folder is known, "<product>.log" in it ("<product>-2.log" and on for a second
// game process running on the same folder). The log of the run before is kept as
// "<product>.1.log" and the one before that as "<product>.2.log": what led up to a crash is still
// there after the relaunch. Everyone logs through spdlog's default logger after this.
void InitLogging(const std::filesystem::path& logDirectory, bool verboseConsole);
// The file this process logs to; empty before InitLogging, or when no file could be kept.
std::filesystem::path LogFilePath();
void ShutdownLogging();

}  // namespace engine
