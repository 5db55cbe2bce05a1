#pragma once

#include "game/abilities/PotionEffectTable.h"

namespace engine {
class Scene;
}

namespace game {

// Puts the potions on a built level scene, as a designer would in the editor: a Potion on every
// bottle tagged "Potion", one object per effect tuned from the table, the scheduler with the two
// colours, the bags' glow with the camera that shows it through walls, and the HUD (the running
// effect's icon and its countdown). Call it after the round and the player are built.
void BuildPotions(engine::Scene& scene, const PotionEffectTable& table);

}  // namespace game
