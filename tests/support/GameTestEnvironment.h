#pragma once

#include <filesystem>

namespace testsupport {

// The game keeps its round choice, layers, interaction lock, bus, level behaviours and
// in-memory preferences in process-wide state that outlives a runtime. One of these per test
// case starts it from what a fresh launch has, with the shipped sounds and English texts, and
// leaves nothing behind for the next case.
class GameTestEnvironment {
public:
    GameTestEnvironment();
    ~GameTestEnvironment();
    GameTestEnvironment(const GameTestEnvironment&) = delete;
    GameTestEnvironment& operator=(const GameTestEnvironment&) = delete;

    // Standard mode, Normal difficulty, the Krasue, the Mansion: the first launch's round.
    static void ResetRoundChoice();
    static std::filesystem::path ContentDirectory();
};

}  // namespace testsupport
