#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplaySight.h"

namespace engine {
class Camera;
}

namespace game {

// Turns what the player's camera shows into memory. It knows the look of the things that
// matter (a money bag, an eye, the exit door, a monster) by the objects' tags and a cupboard,
// drawer or freezer by its kind, as a person knows a bag when they see one, and learns about
// each only when it is drawn (active), on screen and in a clear line from the camera. A
// remembered spot seen empty is crossed off. What lies inside furniture is never looked up.
//
// A line of sight is a ray through the house, and rays are what a look costs: the monster is
// looked for in every look, while bags, eyes, the door, furniture and floor take turns, a few
// rays a look, each picked up where the last look stopped.
class AutoplayLookout {
public:
    float emptySpotRange = 6.0f;      ///< a bag's spot this close and in view shows it is gone [m]
    float lookOverRange = 4.0f;       ///< floor this close and in view counts as explored [m]
    float bagSightHeight = 0.2f;      ///< looked at above a bag's base [m]
    float doorSightHeight = 1.1f;     ///< looked at above the exit door's base [m]
    float monsterSightHeight = 1.2f;  ///< looked at above a monster's feet [m]
    int raysPerLook = 6;  ///< lines of sight to things other than the monster per look [rays]

    // Fills the memory's catalogue from every loaded scene, hidden objects too: a bag switched
    // off now is never drawn, so it is never seen.
    static void Catalogue(AutoplayMemory& memory);

    // Looks over the things whose turn it is.
    void Look(const engine::Camera& camera, AutoplayMemory& memory, float roundTime);
    // Looks for the monster, whatever the share of rays.
    void LookForMonsters(const engine::Camera& camera, AutoplayMemory& memory,
                         float roundTime) const;

    // The middle of a furniture door or drawer front, where a finger taps it [m].
    static glm::vec3 FrontOf(const engine::GameObject& part);

    AutoplaySight& sight() { return sight_; }
    const AutoplaySight& sight() const { return sight_; }

private:
    // Each looks at one thing; true when that took a ray.
    bool LookAtBag(const engine::Camera& camera, AutoplayMemory::Thing& thing, float height,
                   float roundTime) const;
    bool LookAtDoor(const engine::Camera& camera, AutoplayMemory::Thing& door,
                    float roundTime) const;
    bool LookAtFurniture(const engine::Camera& camera, AutoplayMemory::Thing& piece,
                         float roundTime) const;
    bool LookOverFloor(const engine::Camera& camera, AutoplayMemory& memory,
                       std::size_t waypoint) const;
    bool LookAt(const engine::Camera& camera, AutoplayMemory& memory, std::size_t turn,
                float roundTime) const;
    static std::size_t TurnCount(const AutoplayMemory& memory);

    AutoplaySight sight_;
    std::size_t nextTurn_ = 0;  // the first thing the next look looks at
};

}  // namespace game
