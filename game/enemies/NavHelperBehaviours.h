#pragma once

namespace game {

// Puts the house's wanderers and gates on the level kinds: "MeanderGirl", a floating figure
// who drifts between the patrol nodes, and "Teleport", a gate that moves the player to one of
// the level's gates. Call once before the level scenes are built.
class NavHelperBehaviours {
public:
    static void Register();
};

}  // namespace game
