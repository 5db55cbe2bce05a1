#pragma once

namespace engine {
class Scene;
}

namespace game {

// The witch's traps: the level's totems get their behaviour as the level builds, and a level
// scene gets the manager that lights them and the timing test they open.
void RegisterWitchTotemBehaviour();
void BuildWitchTotems(engine::Scene& scene);

}  // namespace game
