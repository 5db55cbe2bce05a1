#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

// Which fragment program a pass runs. The GL backend holds one program per model.
enum class ShadingModel {
    Lit,          ///< lamps, ambient, light map, distance falloff and desaturation
    Collectible,  ///< lit, and pulses with the global "_CollectibleBlink"
    Faded,        ///< lit and see-through, faded by the global "_Transparency"
    Unlit,        ///< colour times texture, nothing else
    Outline,      ///< the shell of "Custom/DiffuseHighlight", grown by "_OutlineWidth"
    Vision,       ///< the monster's eye view, lit by "_Brightness" and "_Bright"
};
enum class CullMode { Back, Front, Off };
enum class BlendMode { Opaque, Alpha };

struct ShaderPass {
    ShadingModel model = ShadingModel::Lit;
    CullMode cull = CullMode::Back;
    BlendMode blend = BlendMode::Opaque;
    bool depthWrite = true;
};

// One way of drawing, chosen by tags: a camera with a replacement shader picks, per object, the
// sub-shader whose tag value matches the object's own shader.
struct SubShader {
    std::map<std::string, std::string> tags;  ///< e.g. "RenderType" -> "Opaque"
    std::vector<ShaderPass> passes;

    const std::string& GetTag(const std::string& tag) const;
};

}  // namespace engine
