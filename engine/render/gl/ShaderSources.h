#pragma once

#include <string>

#include "engine/render/ShaderPass.h"

namespace engine::gl {

// GLSL 3.30 for each shading model: one shared source with a #define per model.
std::string VertexSource(ShadingModel model);
std::string FragmentSource(ShadingModel model);
const char* OverlayVertexSource();
const char* OverlayFragmentSource();

}  // namespace engine::gl
