#pragma once

#include <array>
#include <string_view>

namespace game {

// The physics layers of a level scene. Register() names them in the engine (an existing name
// keeps its index), so every level object and query agrees on them.
class LevelLayers {
public:
    static constexpr std::array<std::string_view, 12> kNames{"Default",
                                                             "LocalPlayer",
                                                             "Enemy",
                                                             "Interactable",
                                                             "Walls",
                                                             "Furniture",
                                                             "Doors",
                                                             "Collectible",
                                                             "EnemyOverlay",
                                                             "Ignore Raycast",
                                                             "CollectibleAnimation",
                                                             "MoneyBagsVision"};

    static void Register();
    // The index of a level layer, registering the layers first when needed.
    static int Index(std::string_view name);
};

}  // namespace game
