#pragma once

#include <filesystem>

namespace engine {

// On a fatal signal (a bad memory access, an abort, an uncaught exception...) appends the signal
// and a stack trace to `file` (the log) and to stderr, then lets the signal end the process as
// it would have, core dump and exit status included.
void InstallCrashTrace(const std::filesystem::path& file);

}  // namespace engine
