#pragma once

#include <epoxy/gl.h>
#include <glm/glm.hpp>

namespace engine::gl {

// Where a finished frame goes: the window's back buffer, or an offscreen framebuffer.
class RenderOutput {
public:
    virtual ~RenderOutput() = default;
    virtual glm::ivec2 size() const = 0;  ///< [px]
    virtual GLuint framebuffer() const = 0;
    virtual void Present() {}
};

}  // namespace engine::gl
