#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

// A set of physics layers as one bit per layer, as queries take it:
// `LayerMask::GetMask({"Default", "Walls"})`, `~LayerMask::FromLayer(Layers::UI)`.
struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    // Unknown names add nothing and are logged, so a misspelt layer is noticed.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask FromLayer(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
    }
    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(); }

    constexpr bool Contains(int layer) const { return (FromLayer(layer).value & value) != 0; }

    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }
    constexpr LayerMask operator&(LayerMask other) const { return LayerMask(value & other.value); }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace engine
