#pragma once

#include <string>
#include <vector>

namespace game {

// One thing wrong with a level file, where a designer can find it. Line and column count from
// 1; 0 means the problem belongs to the whole file (a missing section, an unreachable level).
struct LevelError {
    std::string file;
    int line = 0;
    int column = 0;
    std::string message;

    // "content/levels/mansion.level:12:7: unknown symbol 'Q'"
    std::string ToString() const;
    bool operator==(const LevelError&) const = default;
};

using LevelErrors = std::vector<LevelError>;

}  // namespace game
