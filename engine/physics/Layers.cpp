/*
 * Keeps one table of 32 names for the whole program, indexed by layer, in which an empty string
 * marks a free slot. Both ways of registering look the name up before they write, so a name never
 * sits in two slots.
 */
#include "engine/physics/Layers.h"

#include <array>

#include <spdlog/spdlog.h>

namespace engine {

namespace {

std::array<std::string, Layers::kCount> MakeDefaults() {
    std::array<std::string, Layers::kCount> names;
    names[Layers::Default] = "Default";
    names[Layers::TransparentFX] = "TransparentFX";
    names[Layers::IgnoreRaycast] = "Ignore Raycast";
    names[Layers::Water] = "Water";
    names[Layers::UI] = "UI";
    return names;
}

// Built on the first call, so static initialisers elsewhere can already use the table.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = MakeDefaults();
    return names;
}

bool IsBuiltIn(int layer) {
    return layer == Layers::Default || layer == Layers::TransparentFX ||
           layer == Layers::IgnoreRaycast || layer == Layers::Water || layer == Layers::UI;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so an empty name would otherwise match the first of them,
    // slot 3 in the default table.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        if (names[layer] == name)
            return layer;
    }
    return -1;
}

// The reference points into the table, so its text changes when the slot is renamed or reset; copy
// it to keep it.
const std::string& Layers::LayerToName(int layer) {
    static const std::string none;
    if (layer < 0 || layer >= kCount)
        return none;
    return Names()[layer];
}

int Layers::Register(std::string_view name) {
    if (int existing = NameToLayer(name); existing >= 0)
        return existing;
    if (name.empty()) {
        spdlog::error("physics layer not registered: the name is empty");
        return -1;
    }
    auto& names = Names();
    // Slots 3, 6 and 7 are free by default but lie below this range, so only the overload that
    // takes an index can name them.
    for (int layer = kFirstUserLayer; layer < kCount; ++layer) {
        if (names[layer].empty()) {
            names[layer] = std::string(name);
            return layer;
        }
    }
    spdlog::error("physics layer \"{}\" not registered: all {} user layers are named", name,
                  kCount - kFirstUserLayer);
    return -1;
}

bool Layers::Register(int layer, std::string_view name) {
    if (layer < 0 || layer >= kCount || IsBuiltIn(layer) || name.empty()) {
        spdlog::error("physics layer \"{}\" cannot take slot {}", name, layer);
        return false;
    }
    auto& names = Names();
    int existing = NameToLayer(name);
    // Repeating a registration that already holds succeeds, so start-up code may run twice.
    if (existing == layer)
        return true;
    // When only the slot is the obstacle, `existing` is -1 and the log shows that.
    if (existing >= 0 || !names[layer].empty()) {
        spdlog::error("physics layer \"{}\" cannot take slot {}: slot holds \"{}\", name is at {}",
                      name, layer, names[layer], existing);
        return false;
    }
    names[layer] = std::string(name);
    return true;
}

// Indices and masks that callers hold keep their numbers, though user names no longer resolve.
void Layers::ResetToDefaults() {
    Names() = MakeDefaults();
}

}  // namespace engine
