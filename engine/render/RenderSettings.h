#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Texture2D;

// The two prepared lightings of a level: everything on, and the blackout.
enum class LightSetId : std::uint8_t { On = 0, Off = 1 };
namespace LightSets {
constexpr std::uint8_t On = 1u << 0;
constexpr std::uint8_t Off = 1u << 1;
constexpr std::uint8_t Both = On | Off;
}  // namespace LightSets

struct LightSet {
    glm::vec3 ambient{0.2f};                            ///< light that reaches every surface
    std::vector<std::shared_ptr<Texture2D>> lightmaps;  ///< indexed by MeshRenderer::lightmapIndex
};

// Scene-wide lighting. A blackout is one call, SetActiveLightSet(Off): lamps that belong only to
// the "on" set go dark and the "off" set's ambient and light maps take over, all in the same
// frame. Starts over (lit, default ambient) in every run.
class RenderSettings {
public:
    static LightSet& lightSet(LightSetId id);
    static LightSetId activeLightSet();
    static void SetActiveLightSet(LightSetId id);
    static const LightSet& active() { return lightSet(activeLightSet()); }
    static std::uint8_t activeMask() {
        return activeLightSet() == LightSetId::On ? LightSets::On : LightSets::Off;
    }

    // The active set's ambient light.
    static glm::vec3 ambientLight() { return active().ambient; }
    static void SetAmbientLight(const glm::vec3& color) {
        lightSet(activeLightSet()).ambient = color;
    }
};

}  // namespace engine
