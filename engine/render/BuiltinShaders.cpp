/*
 * Fills the shader table by name; each entry has a render queue, sub-shaders tagged with a
 * RenderType value, and default floats and colours. Two helpers build the nested parts, one a
 * blended pass and the other a tagged list of passes. The tag values must agree between entries,
 * because a replacement shader is matched to an object's own shader by them. Materials fall back
 * to "Standard" by name, so registration has to come before that fallback is needed.
 */
#include "engine/render/Shader.h"

namespace engine {
namespace {

constexpr const char* kRenderType = "RenderType";

// The order of `passes` matters: DrawList numbers them by position and draws a renderer's lower
// numbers first within a queue.
SubShader Sub(const std::string& renderType, std::vector<ShaderPass> passes) {
    return SubShader{{{kRenderType, renderType}}, std::move(passes)};
}

// A cube whose only pass is this one does not hide what is behind it, since DrawList::IsOccluder
// asks for an opaque pass.
ShaderPass Blended(ShadingModel model) {
    return ShaderPass{model, CullMode::Back, BlendMode::Alpha, false};
}

}  // namespace

// The shaders every level can name. Levels may register their own with Shader::Register.
void Shader::RegisterBuiltins() {
    const glm::vec4 white(1.0f);
    Register({"Standard",
              RenderQueue::Geometry,
              {Sub("Opaque", {ShaderPass{}})},
              {},
              {{"_Color", white}}});
    Register({"Transparent/Diffuse",
              RenderQueue::Transparent,
              {Sub("Transparent", {Blended(ShadingModel::Lit)})},
              {},
              {{"_Color", white}}});
    Register({"Unlit/Color",
              RenderQueue::Geometry,
              {Sub("Opaque", {ShaderPass{ShadingModel::Unlit}})},
              {},
              {{"_Color", white}}});
    Register({"Unlit/Texture",
              RenderQueue::Geometry,
              {Sub("Opaque", {ShaderPass{ShadingModel::Unlit}})},
              {},
              {{"_Color", white}}});
    Register({"Unlit/Transparent",
              RenderQueue::Transparent,
              {Sub("Transparent", {Blended(ShadingModel::Unlit)})},
              {},
              {{"_Color", white}}});
    // Interactable objects near the player: the lit surface plus a shell drawn from behind.
    Register({"Custom/DiffuseHighlight",
              RenderQueue::Geometry,
              {Sub("Opaque", {ShaderPass{}, ShaderPass{ShadingModel::Outline, CullMode::Front}})},
              {{"_OutlineWidth", 0.0f}},
              {{"_Color", white}, {"_OutlineColor", glm::vec4(1.0f, 0.85f, 0.45f, 1.0f)}}});
    // Its own tag value makes a camera that replaces by RenderType take the second sub-shader of
    // Custom/EnemyVision, not the first.
    Register({"Custom/Collectible",
              RenderQueue::Geometry,
              {Sub("Collectible", {ShaderPass{ShadingModel::Collectible}})},
              {},
              {{"_Color", white}}});
    Register({"Transparent/Faded",
              RenderQueue::Transparent,
              {Sub("Transparent", {Blended(ShadingModel::Faded)})},
              {},
              {{"_Color", white}}});
    // The monster's eye view: what it can see, drawn flat and bright, collectibles standing out.
    Register({"Custom/EnemyVision",
              RenderQueue::Geometry,
              {Sub("Opaque", {ShaderPass{ShadingModel::Vision}}),
               Sub("Collectible", {ShaderPass{ShadingModel::Vision}}),
               Sub("Transparent", {Blended(ShadingModel::Vision)})},
              {},
              {{"_Color", white}}});
}

}  // namespace engine
