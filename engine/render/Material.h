#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

class Shader;
class Texture;

// How a surface looks: a shader, its colour and texture, named values and keywords. Shared by
// every renderer that holds it; MeshRenderer::material() makes a renderer its own copy.
class Material {
public:
    // An unknown shader name falls back to "Standard" (and logs), so a typo shows as grey, not
    // as a hole in the level.
    explicit Material(const std::string& shaderName = "Standard");
    explicit Material(Shader& shader);
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    Shader& shader() const { return *shader_; }
    void SetShader(Shader& shader) { shader_ = &shader; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // A room surface's texture by where it is (x: metres a repeat across, 0 = off; y: the
    // height the picture starts at; z: the height it covers [m]), kept as a colour property.
    static constexpr const char* kWorldTile = "_WorldTile";

    glm::vec4 color() const { return GetColor("_Color"); }
    void SetColor(const glm::vec4& value) { SetColor("_Color", value); }
    const std::shared_ptr<Texture>& mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    // Where a texture lies on the surface: uv * scale + offset (scale 1, offset 0 unless set).
    void SetTextureOffset(const std::string& property, const glm::vec2& offset);
    void SetTextureScale(const std::string& property, const glm::vec2& scale);
    glm::vec2 GetTextureOffset(const std::string& property) const;
    glm::vec2 GetTextureScale(const std::string& property) const;

    // Values not set on the material come from the shader's defaults, then 0 / black.
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    float GetFloat(const std::string& property) const;
    void SetColor(const std::string& property, const glm::vec4& value) {
        colors_[property] = value;
    }
    glm::vec4 GetColor(const std::string& property) const;
    void SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
        textures_[property] = std::move(texture);
    }
    const std::shared_ptr<Texture>& GetTexture(const std::string& property) const;
    bool HasProperty(const std::string& property) const;

    void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.contains(keyword); }

    // -1 uses the shader's queue; 3000 and above draws blended, after the opaque world.
    int renderQueue() const;
    void SetRenderQueue(int queue) { renderQueue_ = queue; }
    bool isTransparent() const;

private:
    Shader* shader_;
    std::string name_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, glm::vec4> colors_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, glm::vec4> textureScaleOffsets_;  ///< scale xy, offset zw
    std::set<std::string> keywords_;
    int renderQueue_ = -1;
};

}  // namespace engine
