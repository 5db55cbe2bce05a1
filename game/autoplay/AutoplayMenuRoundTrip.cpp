#include "game/autoplay/AutoplayMenuRoundTrip.h"

#include <spdlog/spdlog.h>

#include "game/autoplay/AutoplayHud.h"

namespace game {
namespace {

constexpr const char* kPauseButton = "PauseButtonControl";
constexpr const char* kResumeButton = "ResumeButton";

}  // namespace

void AutoplayMenuRoundTrip::Begin() {
    NextStep(Step::Opening);
}

void AutoplayMenuRoundTrip::NextStep(Step step) {
    step_ = step;
    stepTime_ = 0.0f;
    sinceTap_ = tapInterval;  // the first tap of a step goes at once
}

std::optional<glm::vec2> AutoplayMenuRoundTrip::Advance(float realSeconds) {
    if (step_ == Step::Idle)
        return std::nullopt;
    stepTime_ += realSeconds;
    sinceTap_ += realSeconds;
    const bool menuShown = AutoplayHud::Shown(kResumeButton) != nullptr;
    if (step_ == Step::Opening && menuShown)
        NextStep(Step::Resuming);
    else if (step_ == Step::Resuming && !menuShown) {
        step_ = Step::Idle;  // back in the round
        return std::nullopt;
    }
    // Once the menu is up it is never left up: the round would stand still until it timed out.
    if (step_ == Step::Opening && stepTime_ > stepTimeout) {
        spdlog::debug("autoplay: the pause button did not answer; carrying on");
        step_ = Step::Idle;
        return std::nullopt;
    }
    if (sinceTap_ < tapInterval)
        return std::nullopt;
    const std::optional<glm::vec2> button =
        AutoplayHud::CentreOf(step_ == Step::Opening ? kPauseButton : kResumeButton);
    if (button)
        sinceTap_ = 0.0f;
    return button;
}

}  // namespace game
