#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace game {

// Reads what the game puts in front of the player as a person does: once the element `shown`
// is on screen it reads for a while, then taps `answer` until the element goes (a story chat's
// "tap to continue", a tip's OK). The game may stand still meanwhile, so it runs on real time.
class AutoplayReader {
public:
    AutoplayReader(std::string shown, std::string answer, float readingSeconds)
        : shown_(std::move(shown)), answer_(std::move(answer)), readingSeconds_(readingSeconds) {}

    float tapInterval = 0.5f;  ///< between two taps that were not answered yet [s]

    // Moves on by `realSeconds` [s]; the screen point to tap now [px], if any.
    std::optional<glm::vec2> Advance(float realSeconds);
    bool reading() const { return reading_; }

private:
    std::string shown_;
    std::string answer_;
    float readingSeconds_;  // [s]
    bool reading_ = false;
    float readFor_ = 0.0f;   // [s]
    float sinceTap_ = 0.0f;  // [s]
};

}  // namespace game
