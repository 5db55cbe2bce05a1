#pragma once

namespace engine {
class Scene;
}

namespace game {

// The level's lighting as a player meets it: the standing lamps of the upper floor that stutter
// with the monster near, candles that blow out, the computer screen and X-ray viewer that follow
// the blackout, the lightning by the attic window. Register once before the levels build; then
// each level scene gets its light switch (every light set and handler the blackouts flip).
class LightBehaviours {
public:
    static void Register();
    // The light switch with its baked sets and the whole level's flicker while the monster
    // shares the player's floor.
    static void BuildLightSwitch(engine::Scene& scene);
};

}  // namespace game
