#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "game/levels/LevelData.h"

namespace game {

// What a building box is, which decides its look and whether the navmesh stands on it.
enum class Surface { Wall, Slab, Ceiling, Lintel, Step, Banister };

struct LevelBox {
    glm::vec3 min{0.0f};  ///< [m]
    glm::vec3 max{0.0f};  ///< [m]
    Surface surface = Surface::Wall;
    int floor = 0;
};

// A flight of stairs as the ground it makes: a ramp from the bottom edge to the top edge.
struct LevelRamp {
    glm::vec3 bottom{0.0f};  ///< centre of the low edge [m]
    glm::vec3 top{0.0f};     ///< centre of the high edge [m]
    float width = 1.0f;      ///< [m]
    int floor = 0;
};

// The building of a level as boxes and ramps, merged into as few large boxes as the plans
// allow. The scene builder turns them into walls and floors; the navmesh is built from them.
struct LevelLayout {
    static constexpr float kSlabThickness = 0.2f;      ///< floor and ceiling slabs [m]
    static constexpr float kDoorHeight = 2.2f;         ///< top of a doorway above its floor [m]
    static constexpr float kStepRise = 0.2f;           ///< height of one drawn step [m]
    static constexpr float kBanisterThickness = 0.1f;  ///< along an open side of a flight [m]
    static constexpr float kBanisterHeight = 1.0f;     ///< above each tread [m]

    // Ceilings, lintels, steps and banisters meet walls, slabs and each other flush: drawn as
    // they are, two faces would share a plane and flicker. Each kind is drawn a few multiples of
    // this smaller on each side, and walls from this much higher, so one face is always in front.
    static constexpr float kDrawInset = 0.001f;  ///< [m]

    std::vector<LevelBox> boxes;
    std::vector<LevelRamp> ramps;

    // The box as the scene draws it (and collides with it).
    static LevelBox Drawn(const LevelBox& box);

    static LevelLayout Build(const LevelData& level);
};

}  // namespace game
