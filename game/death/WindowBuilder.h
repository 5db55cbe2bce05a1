#pragma once

// The window builder is shared by every window of the game and lives with the dialogs now.
#include "game/ui/WindowBuilder.h"
