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
    // Which list a remembered thing is in and where: stays valid however the lists grow.
    struct ThingId {
        enum class List { Bags, Eyes, Furniture, Meat };
        List list = List::Bags;
        int index = 0;
        bool operator==(const ThingId&) const = default;
    };
    struct Sighting {
        glm::vec3 position{0.0f};  ///< [m]
        float time = 0.0f;         ///< round time [s]
    };

    std::vector<Thing> bags;
    std::vector<Thing> eyes;
    std::vector<Thing> meat;  ///< pieces lying about in a dog round
    std::vector<Thing> monsters;
    // Cupboards, drawers and freezers: what is inside shows only once opened. `position` is the
    // middle of the door or drawer front; `gone` means it was opened and so searched.
    std::vector<Thing> furniture;
    Thing exitDoor;
    std::optional<Sighting> monster;  ///< the latest sighting of the monster

    std::vector<glm::vec3> waypoints;
    std::vector<bool> visited;  ///< per waypoint: walked past or looked over

    // Another storey is farther than it looks: a metre of height counts as this many of floor.
    static constexpr float kStoreyWeight = 3.0f;
    // The distance with height weighed as above [m].
    static float PlanDistance(const glm::vec3& a, const glm::vec3& b);
    // The distance on the floor plan, height left out [m].
    static float FlatDistance(const glm::vec3& a, const glm::vec3& b);

    Thing& operator[](ThingId id);
    // The nearest bag seen and not yet taken, if any.
    std::optional<ThingId> NearestBag(const glm::vec3& from, int maxTaps) const;
    std::optional<ThingId> NearestEye(const glm::vec3& from, float withinDistance,
                                      int maxTaps) const;
    std::optional<ThingId> NearestMeat(const glm::vec3& from, float withinDistance,
                                       int maxTaps) const;
    // The nearest piece of furniture seen and not yet searched, if any.
    std::optional<ThingId> NearestUnsearched(const glm::vec3& from, float withinDistance,
                                             int maxTaps) const;
    int UnvisitedCount() const;
    void ForgetVisits();      // look everywhere again
    void ForgetFailedTaps();  // try again what it gave up on
};

}  // namespace game
