#pragma once

namespace game {

// Puts the furniture behaviour on the level kinds that hide, hold or scare: "Cupboard",
// "Toilet", "Freezer", "Drawer", "Suitcase", "Wardrobe" and "Bathroom". Each takes the moving
// part, its open pose and the settings the designer wrote (holds=, journal=, angle=). Call
// once before the level scenes are built.
class FurnitureBehaviours {
public:
    static void Register();
};

}  // namespace game
