#pragma once

namespace engine {
class Scene;
}

namespace game {

// Puts the first-person controller on the level's player: movement, look, footsteps and the
// event handler the round components talk to, and the ears on its camera.
void BuildPlayerControls(engine::Scene& scene);

}  // namespace game
