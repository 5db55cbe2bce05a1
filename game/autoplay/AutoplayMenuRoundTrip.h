#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace game {

// Opens the pause menu from its HUD button and resumes at once, as a person does to get the HUD
// back: the eye button of a Mansion round still teaching the eye stays hidden after the first
// eye is found until the HUD next comes back from a pause. The game stands still meanwhile, so
// the trip runs on real time.
class AutoplayMenuRoundTrip {
public:
    float tapInterval = 0.3f;  ///< between two taps on a button that has not answered [s]
    float stepTimeout = 2.0f;  ///< a pause button not answering in this time ends the trip [s]

    void Begin();
    bool underway() const { return step_ != Step::Idle; }
    // Moves the trip on by `realSeconds` [s]; the screen point to tap now [px], if any.
    std::optional<glm::vec2> Advance(float realSeconds);

private:
    enum class Step { Idle, Opening, Resuming };
    void NextStep(Step step);

    Step step_ = Step::Idle;
    float stepTime_ = 0.0f;  // [s] on the current step
    float sinceTap_ = 0.0f;  // [s]
};

}  // namespace game
