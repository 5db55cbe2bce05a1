#pragma once

#include <string>
#include <string_view>

namespace engine {

// The 32 named physics layers. The first few are built in; the game names its own at start-up
// ("LocalPlayer", "Enemy", "Walls"...) and objects refer to them by index (GameObject::layer).
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kFirstUserLayer = 8;  ///< Register(name) hands out slots from here

    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static const std::string& LayerToName(int layer);

    // Names the first free user layer; a name that exists already keeps its index. Returns -1
    // (and logs) when every user layer is taken.
    static int Register(std::string_view name);
    // Names a given slot. Refused (false, logged) for a built-in slot, an index out of range, a
    // slot that carries another name, or a name that lives at another index.
    static bool Register(int layer, std::string_view name);

    // Back to the built-in names only; for tests and tools.
    static void ResetToDefaults();
};

}  // namespace engine
