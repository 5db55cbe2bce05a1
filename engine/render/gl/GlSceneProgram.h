#pragma once

#include <cstdint>
#include <memory>

#include <epoxy/gl.h>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/ShaderSources.h"

namespace engine::gl {

// One variant of the world's shading, with every uniform a draw sets looked up once at link.
class GlSceneProgram {
public:
    // Throws std::runtime_error with the driver's log when the variant does not build.
    explicit GlSceneProgram(const ShaderVariant& variant);

    GLuint id() const { return program_.id(); }
    const ShaderVariant& variant() const { return variant_; }

    // Per camera.
    GLint viewProjection = -1;
    GLint cameraPosition = -1;
    GLint ambient = -1;
    GLint falloffExponent = -1;
    GLint falloffColor = -1;
    GLint desaturation = -1;
    GLint shaderBrightness = -1;
    GLint collectibleBlink = -1;
    GLint transparency = -1;
    GLint brightness = -1;
    GLint bright = -1;
    // Per draw.
    GLint model = -1;
    GLint normalMatrix = -1;
    GLint color = -1;
    GLint lightmapScaleOffset = -1;
    GLint worldTile = -1;
    GLint mainTextureScaleOffset = -1;
    GLint outlineWidth = -1;
    GLint outlineColor = -1;
    GLint lightPosition = -1;
    GLint lightColor = -1;
    GLint lightInverseRange = -1;

    std::uint64_t cameraSerial = 0;  ///< the camera whose values were last set

private:
    ShaderVariant variant_;
    GlProgram program_;
};

}  // namespace engine::gl
