#pragma once

#include <filesystem>

#include <spdlog/spdlog.h>

namespace engine {

// Console and, when a data directory is known, "nokthar.log" in it ("nokthar-2.log" and on for
// a second game process running on the same directory). Everyone logs through
// spdlog's default logger after this.
void InitLogging(const std::filesystem::path& dataDirectory, bool verboseConsole);
void ShutdownLogging();

}  // namespace engine
