#pragma once

namespace engine {
class Scene;
}

namespace game {

// Lays out the "Over" scene: the house's background, the panel of the round's mode with the bags
// collected, the coins bar counting the coins the bags paid, and the play-again, menu and store
// buttons, all run by GameOverButtons.
void BuildGameOverScene(engine::Scene& scene);

}  // namespace game
