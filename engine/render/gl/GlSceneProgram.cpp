/*
 * Turns a shading variant into a built program and keeps the uniform locations that draws will
 * set. The variant is normalised first, the label and both shader sources come from that
 * normalised form, and the uniform names are then looked up a single time. The constructor calls
 * OpenGL, so a context must be current.
 */
#include "engine/render/gl/GlSceneProgram.h"

#include <string>

namespace engine::gl {
namespace {

const char* ModelName(ShadingModel model) {
    switch (model) {
        case ShadingModel::Lit:
            return "lit";
        case ShadingModel::Collectible:
            return "collectible";
        case ShadingModel::Faded:
            return "charlie";
        case ShadingModel::Unlit:
            return "unlit";
        case ShadingModel::Outline:
            return "outline";
        case ShadingModel::Vision:
            return "vision";
    }
    return "lit";
}

}  // namespace

// The initialisers rely on variant_ being declared before program_ in the class: members are built
// in declaration order, and the label and sources read variant_.
GlSceneProgram::GlSceneProgram(const ShaderVariant& variant)
    : variant_(variant.Normalised()),
      program_(
          std::string(ModelName(variant_.model)) + " variant " + std::to_string(variant_.Index()),
          VertexSource(variant_), FragmentSource(variant_)) {
    // Some of these uniforms are declared only under certain defines, such as uLightPosition,
    // which needs a LIGHT_COUNT above 0. OpenGL ignores a glUniform call on location -1.
    viewProjection = program_.Uniform("uViewProjection");
    cameraPosition = program_.Uniform("uCameraPosition");
    ambient = program_.Uniform("uAmbient");
    falloffExponent = program_.Uniform("uFalloffExponent");
    falloffColor = program_.Uniform("uFalloffColor");
    desaturation = program_.Uniform("uDesaturation");
    shaderBrightness = program_.Uniform("uShaderBrightness");
    collectibleBlink = program_.Uniform("uCollectibleBlink");
    transparency = program_.Uniform("uTransparency");
    brightness = program_.Uniform("uBrightness");
    bright = program_.Uniform("uBright");
    model = program_.Uniform("uModel");
    normalMatrix = program_.Uniform("uNormalMatrix");
    color = program_.Uniform("uColor");
    lightmapScaleOffset = program_.Uniform("uLightmapST");
    worldTile = program_.Uniform("uWorldTile");
    mainTextureScaleOffset = program_.Uniform("uMainTexST");
    outlineWidth = program_.Uniform("uOutlineWidth");
    outlineColor = program_.Uniform("uOutlineColor");
    lightPosition = program_.Uniform("uLightPosition");
    lightColor = program_.Uniform("uLightColor");
    lightInverseRange = program_.Uniform("uLightInverseRange");
    // The samplers never change: main texture on unit 0, light map on unit 1.
    glUseProgram(program_.id());
    // glUniform1i writes to the program in use, hence the glUseProgram just before. This program
    // is still in use when the constructor returns.
    glUniform1i(program_.Uniform("uMainTex"), 0);
    glUniform1i(program_.Uniform("uLightmap"), 1);
}

}  // namespace engine::gl
