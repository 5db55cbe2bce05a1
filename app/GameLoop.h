#pragma once

#include "app/LaunchOptions.h"

namespace app {

// The content the run needs is not where it was asked to be, or not beside the program.
constexpr int kContentMissingExitCode = 1;

// Boots the game's scenes and runs frames until the game quits or the frame budget is spent.
// Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
