#pragma once

#include <cstdint>
#include <string>

namespace safety {

// What the writer stores at each step, so the test can tell a whole value from a torn one. The
// long text spans several database pages, so a half-finished write would show.
inline std::string StepText(std::int64_t step) {
    std::string text = "bag " + std::to_string(step) + ":";
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>('a' + (step + i) % 26);
    return text + ":" + std::to_string(step);
}

inline std::string NextVideoText(std::int64_t step) {
    return "2026-10-31 18:00 #" + std::to_string(step);
}

inline std::string StepKey(std::int64_t step) {
    return "step_" + std::to_string(step);
}

// The unlock flag alternates, so a kill between steps leaves one of two known values.
inline int UnlockAt(std::int64_t step) {
    return static_cast<int>(step % 2);
}

}  // namespace safety
