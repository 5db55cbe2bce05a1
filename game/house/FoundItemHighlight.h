#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace game {

// The little animated icon that pops up when an item of its kind is found: the trigger
// "highlight" makes it swell and settle back over `duration`.
class FoundItemHighlight : public engine::Component {
public:
    static constexpr const char* kHighlightTrigger = "highlight";

    float duration = 0.8f;   ///< one swell and settle [s]
    float peakScale = 1.3f;  ///< largest size, times the resting size

    void SetTrigger(const std::string& trigger);
    int highlightsPlayed() const { return highlightsPlayed_; }
    bool IsPlaying() const { return elapsed_ < duration; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec3 restingScale_{1.0f};
    float elapsed_ = 1e9f;  ///< since the last trigger [s]
    int highlightsPlayed_ = 0;
};

}  // namespace game
