#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "game/autoplay/AutoplayThreat.h"
#include "game/autoplay/AutoplayTuning.h"

namespace game {

class AutoplaySight;

// Where to run from the monster: a waypoint away from where it was seen, out of its line of
// sight and not past it (another storey counts as far), or a cupboard when that scores better.
class AutoplayHideout {
public:
    struct Plan {
        bool intoCupboard = false;
        glm::vec3 spot{0.0f};  ///< where to run when not into the cupboard [m]
    };

    static constexpr int kCandidates = 10;  ///< the best spots whose ways are planned

    // `cupboardScore` is the chosen cupboard's score, when there is one.
    static Plan Choose(const AutoplayTuning& tuning, const AutoplaySight& sight,
                       const std::vector<glm::vec3>& waypoints, const AutoplayThreat& threat,
                       std::optional<float> cupboardScore);
};

}  // namespace game
