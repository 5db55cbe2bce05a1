#pragma once

#include <string>

namespace engine {

// The system's short toast: one line near the foot of the screen over everything, through scene
// loads and pauses, gone after two seconds of real time; a new toast replaces the one showing.
class SystemToast {
public:
    static constexpr float kShortSeconds = 2.0f;  ///< [s] real time

    static void Show(const std::string& text);
    // The text on screen now, empty when none shows.
    static std::string Shown();
};

}  // namespace engine
