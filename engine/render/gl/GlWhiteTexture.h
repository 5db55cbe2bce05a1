#pragma once

#include <epoxy/gl.h>

namespace engine::gl {

// A 1x1 opaque white texture, sampled where a surface has no image of its own; the caller
// deletes it. Needs a current OpenGL context.
GLuint CreateWhiteTexture();

}  // namespace engine::gl
