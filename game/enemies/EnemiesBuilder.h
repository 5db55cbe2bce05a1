#pragma once

namespace engine {
class Scene;
}

namespace game {

// Puts the monster behaviour on a built level scene, as a designer would in the editor: the
// Krasue's controller with its eye, cameras, face points and models linked, every monster's
// voice, eye-camera settings and animator speed, the wake-up volumes, and last the manager that
// switches on the round's monster. Call it after BuildLevelScene, inside the same build step.
void BuildEnemies(engine::Scene& scene);

}  // namespace game
