#pragma once

#include "game/abilities/EyesBuilder.h"

namespace engine {
class Scene;
}

namespace game {

// Puts a round into a level scene that the level loader has built: the round's set-up and
// objective components, the player's first-person components, the HUD (objective, counters,
// feedback line, touch controls), the screen fader and the pick-up animation with its camera
// and display templates. Call it from the scene's build step, after the level's objects exist.
void BuildRound(engine::Scene& scene);
// The last touches once every ability's HUD stands: a picked-up eye or meat flies into its own
// icon, and every tappable object gets its glow for the easy difficulties.
void ConnectRoundToHud(const EyesHudIcons& icons);

}  // namespace game
