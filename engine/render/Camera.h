#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Ray.h"

namespace engine {

class RenderTexture;
class Shader;

enum class CameraClearFlags {
    SolidColor,  ///< colour and depth
    Depth,       ///< depth only: draws on top of the cameras before it
    Nothing,
};

// A normalised part of the screen or target: (0,0) bottom left, (1,1) top right.
struct ViewportRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 1.0f;
    float height = 1.0f;
};

// Looks along its object's +Z. Screen points are pixels from the bottom-left corner of the
// screen (or of the target texture) with z the distance in front of the camera [m]; viewport
// points are the same in 0..1 of the camera's own rectangle.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;     ///< vertical [degrees]
    float nearClipPlane = 0.3f;    ///< [m]
    float farClipPlane = 1000.0f;  ///< [m]
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< half the view's height when orthographic [m]
    ViewportRect rect;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n draws objects on layer n
    float depth = 0.0f;                       ///< cameras render from low to high depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    glm::vec4 backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::shared_ptr<RenderTexture> targetTexture;

    // Draws every object with `shader`, taking per object the sub-shader whose `tag` value
    // matches the object's own shader; objects without a match are not drawn. An empty tag
    // draws everything with the first sub-shader.
    void SetReplacementShader(Shader* shader, std::string tag);
    void ResetReplacementShader() { SetReplacementShader(nullptr, {}); }
    Shader* replacementShader() const { return replacementShader_; }
    const std::string& replacementTag() const { return replacementTag_; }

    // A colour laid over the whole picture after this camera drew (the screen fader).
    void SetOverlayColor(const glm::vec4& rgba) { overlayColor_ = rgba; }
    void ClearOverlayColor() { overlayColor_.reset(); }
    const std::optional<glm::vec4>& overlayColor() const { return overlayColor_; }

    bool DrawsLayer(int layer) const {
        return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
    }

    // Size of the screen or target texture, and this camera's part of it [px].
    glm::ivec2 targetSize() const;
    glm::ivec4 pixelRect() const;  ///< x, y, width, height
    int pixelWidth() const { return pixelRect().z; }
    int pixelHeight() const { return pixelRect().w; }
    float aspect() const;

    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;
    glm::mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    Ray ViewportPointToRay(const glm::vec3& viewport) const;

    // The first enabled camera tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Every active and enabled camera, lowest depth first (ties in the order enabled). The list
    // is the camera registry's own, refreshed by each call: asked every frame, it never
    // allocates once it has grown to the scene's camera count.
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

private:
    Shader* replacementShader_ = nullptr;
    std::string replacementTag_;
    std::optional<glm::vec4> overlayColor_;
    static inline std::vector<Camera*> registry_;
    static inline std::vector<Camera*> ordered_;
};

}  // namespace engine
