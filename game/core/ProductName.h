#pragma once

namespace game {

// The name the game's files and window carry: "nokthar.db", "nokthar.log", the window class.
constexpr const char* kProductName = "nokthar";

}  // namespace game
