#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// What the autoplay player has seen this round and where.
class AutoplayMemory {
public:
    struct Thing {
        engine::Ref<engine::GameObject> object;
        glm::vec3 position{0.0f};  ///< where it was seen [m]
        bool seen = false;
        bool gone = false;       ///< its spot was seen empty
        int tapsTried = 0;       ///< taps that did not take it
        float lastSeen = 0.0f;   ///< round time [s]
        bool noHideout = false;  ///< a cupboard it could not get into or shut
    };
    struct Sighting {
        glm::vec3 position{0.0f};  ///< [m]
        float time = 0.0f;         ///< round time [s]
    };

    std::vector<Thing> bags;
    std::vector<Thing> eyes;
    std::vector<Thing> monsters;
    // Cupboards, drawers and freezers: what is inside shows only once opened. `position` is the
    // middle of the door or drawer front; `gone` means it was opened and so searched.
    std::vector<Thing> furniture;
    Thing exitDoor;
    std::optional<Sighting> monster;  ///< the latest sighting of the monster

    std::vector<glm::vec3> waypoints;
    std::vector<bool> visited;  ///< per waypoint: walked past or looked over

    // The nearest bag seen and not yet taken, or null.
    Thing* NearestBag(const glm::vec3& from, int maxTaps);
    Thing* NearestEye(const glm::vec3& from, float withinDistance, int maxTaps);
    // The nearest piece of furniture seen and not yet searched, or null.
    Thing* NearestUnsearched(const glm::vec3& from, float withinDistance, int maxTaps);
    bool IsEye(const Thing& thing) const;
    int UnvisitedCount() const;
    void ForgetVisits();      // look everywhere again
    void ForgetFailedTaps();  // try again what it gave up on
};

}  // namespace game
