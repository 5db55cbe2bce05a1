#pragma once

#include <string>

#include "engine/render/ShaderPass.h"

namespace engine::gl {

// One compiled form of a shading model. Everything a draw can switch off is compiled out rather
// than branched on: on the software renderer every instruction is paid per fragment.
struct ShaderVariant {
    static constexpr int kMaxLights = 8;  ///< lamps one object can be lit by

    ShadingModel model = ShadingModel::Lit;
    bool textured = false;     ///< samples the main texture; white is left out
    bool lightmapped = false;  ///< adds the light map (lit models only)
    bool falloff = false;      ///< distance darkening and draining (lit models only)
    int lightCount = 0;        ///< lamps summed per fragment (lit models only) [0, kMaxLights]

    // The same variant with what the model ignores cleared, so equal looks share a program.
    ShaderVariant Normalised() const;
    // A dense number in [0, kCount) for table look-ups.
    int Index() const;
    static constexpr int kModels = 6;
    static constexpr int kCount = kModels * 2 * 2 * 2 * (kMaxLights + 1);
};

// GLSL 3.30 for each variant: one shared source with a #define per model and feature.
std::string VertexSource(const ShaderVariant& variant);
std::string FragmentSource(const ShaderVariant& variant);
const char* OverlayVertexSource();
const char* OverlayFragmentSource();

}  // namespace engine::gl
