/*
 * Stores a material's own property values on top of a shader's defaults. Float and colour lookups
 * try the material's map first, then the shader, then zero; textures have no shader default. The
 * shader is held by plain pointer, so it must outlive the material.
 */
#include "engine/render/Material.h"

#include <spdlog/spdlog.h>

#include "engine/render/Shader.h"

namespace engine {
namespace {

// An unknown name costs a warning, not a failure. "Standard" must already be registered, since its
// lookup is dereferenced unchecked.
Shader& FindOrStandard(const std::string& shaderName) {
    if (Shader* shader = Shader::Find(shaderName))
        return *shader;
    spdlog::warn("material: no shader named \"{}\"; drawing with \"Standard\"", shaderName);
    return *Shader::Find("Standard");
}

}  // namespace

Material::Material(const std::string& shaderName) : shader_(&FindOrStandard(shaderName)) {}

Material::Material(Shader& shader) : shader_(&shader) {}

float Material::GetFloat(const std::string& property) const {
    auto found = floats_.find(property);
    return found != floats_.end() ? found->second : shader_->GetFloatDefault(property, 0.0f);
}

glm::vec4 Material::GetColor(const std::string& property) const {
    auto found = colors_.find(property);
    return found != colors_.end() ? found->second
                                  : shader_->GetColorDefault(property, glm::vec4(0.0f));
}

const std::shared_ptr<Texture>& Material::GetTexture(const std::string& property) const {
    // One shared empty pointer, so that a missing texture can be returned by reference too.
    static const std::shared_ptr<Texture> none;
    auto found = textures_.find(property);
    return found == textures_.end() ? none : found->second;
}

// Scale and offset don't count: setting only those for a texture leaves this false.
bool Material::HasProperty(const std::string& property) const {
    return floats_.contains(property) || colors_.contains(property) ||
           textures_.contains(property) || shader_->HasFloatDefault(property) ||
           shader_->HasColorDefault(property);
}

// A negative own value means unset and defers to the shader; 0 is a real override.
int Material::renderQueue() const {
    return renderQueue_ >= 0 ? renderQueue_ : shader_->renderQueue();
}

bool Material::isTransparent() const {
    return renderQueue() >= RenderQueue::Transparent;
}

// Scale sits in x and y, offset in z and w. try_emplace inserts the neutral 1, 1, 0, 0 only when
// there is no entry yet, so an offset set after a scale of 2, 2 leaves that scale alone.
void Material::SetTextureOffset(const std::string& property, const glm::vec2& offset) {
    const auto found = textureScaleOffsets_.try_emplace(property, 1.0f, 1.0f, 0.0f, 0.0f).first;
    found->second.z = offset.x;
    found->second.w = offset.y;
}

void Material::SetTextureScale(const std::string& property, const glm::vec2& scale) {
    const auto found = textureScaleOffsets_.try_emplace(property, 1.0f, 1.0f, 0.0f, 0.0f).first;
    found->second.x = scale.x;
    found->second.y = scale.y;
}

// Reading adds no entry; a property never set gives the same neutral value the setters start from.
glm::vec2 Material::GetTextureOffset(const std::string& property) const {
    const auto found = textureScaleOffsets_.find(property);
    return found == textureScaleOffsets_.end() ? glm::vec2(0.0f)
                                               : glm::vec2(found->second.z, found->second.w);
}

glm::vec2 Material::GetTextureScale(const std::string& property) const {
    const auto found = textureScaleOffsets_.find(property);
    return found == textureScaleOffsets_.end() ? glm::vec2(1.0f)
                                               : glm::vec2(found->second.x, found->second.y);
}

}  // namespace engine
