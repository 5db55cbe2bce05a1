#pragma once

namespace engine {
class Scene;
}

namespace game {

struct LevelData;

// Builds a level scene from a loaded level: the building (walls, floors, ceilings, stairs tagged
// "stairs"), every placed object with its tag, layer, shape, colliders and settings, the player,
// the three monsters switched off, and the navmesh. Call it from a scene's build step.
void BuildLevelScene(engine::Scene& scene, const LevelData& level);

}  // namespace game
