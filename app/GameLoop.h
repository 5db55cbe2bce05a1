#pragma once

#include "app/LaunchOptions.h"

namespace app {

// Boots the game's scenes and runs frames until the game quits or the frame budget is spent.
// Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace app
