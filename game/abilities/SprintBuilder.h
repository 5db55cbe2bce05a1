#pragma once

namespace engine {
class Scene;
}

namespace game {

// Puts the sprint on a built level scene: the HUD button with its counter, the "+" that offers
// the upgrade and the upgrade's window, the flash on the potion's run. The player's Run key
// becomes the sprint: holding it no longer runs by itself. Call it after the round is built.
void BuildSprint(engine::Scene& scene);

}  // namespace game
