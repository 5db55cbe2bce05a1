#pragma once

#include <filesystem>

namespace testsupport {

// The game keeps its state (GameState), layers, interaction lock, bus, level behaviours and
// in-memory preferences in process-wide state that outlives a runtime. One of these per test
// case starts it from what a fresh launch has, with the shipped sounds and English texts, and
// leaves nothing behind for the next case.
class GameTestEnvironment {
public:
    GameTestEnvironment();
    ~GameTestEnvironment();
    GameTestEnvironment(const GameTestEnvironment&) = delete;
    GameTestEnvironment& operator=(const GameTestEnvironment&) = delete;

    static std::filesystem::path ContentDirectory();
};

}  // namespace testsupport
