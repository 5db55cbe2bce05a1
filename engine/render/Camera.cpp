/*
 * Turns a camera's fields into pixel rectangles, matrices, point conversions and rays, and keeps
 * the registry of enabled cameras. The target's size feeds the pixel rectangle, that gives the
 * aspect ratio, and the aspect shapes the projection. Screen conversions go through viewport
 * space, so the perspective and orthographic cases are handled there alone. Nothing is cached
 * between these steps, so a changed field counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// A null shader also drops the tag, so a stale tag can't outlive its replacement.
void Camera::SetReplacementShader(Shader* shader, std::string tag) {
    replacementShader_ = shader;
    replacementTag_ = shader ? std::move(tag) : std::string{};
}

glm::ivec2 Camera::targetSize() const {
    if (targetTexture)
        return {targetTexture->width(), targetTexture->height()};
    return {Application::screenWidth(), Application::screenHeight()};
}

// Rounds the edges, not the width, so that rectangles sharing an edge neither overlap nor leave a
// gap. On a target 101 px wide, the halves 0..0.5 and 0.5..1 both round their common edge 50.5 to
// 51, giving widths of 51 and 50.
glm::ivec4 Camera::pixelRect() const {
    const glm::vec2 size(targetSize());
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f) * size.x;
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f) * size.y;
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f) * size.x;
    const float y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f) * size.y;
    const int left = static_cast<int>(std::lround(x0));
    const int bottom = static_cast<int>(std::lround(y0));
    return {left, bottom, std::max(0, static_cast<int>(std::lround(x1)) - left),
            std::max(0, static_cast<int>(std::lround(y1)) - bottom)};
}

float Camera::aspect() const {
    const glm::ivec4 pixels = pixelRect();
    // An empty rectangle gives 1 instead of dividing by zero.
    return pixels.w > 0 ? static_cast<float>(pixels.z) / static_cast<float>(pixels.w) : 1.0f;
}

glm::mat4 Camera::worldToCameraMatrix() const {
    // Cameras ignore scale: a scaled parent must not squash the view.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform().position()) *
                           glm::mat4_cast(transform().rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        const float w = h * aspect();
        // Left-handed with clip depth -1..1, the range Frustum expects when it takes its planes
        // from this matrix.
        return glm::orthoLH_NO(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = projectionMatrix() * view;
    // A point in the camera's own plane has w near 0 in perspective and would divide by zero.
    // Points behind keep their negative w, so their x and y come out mirrored; a negative z in the
    // result tells them apart.
    const float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // z is the view distance, not clip depth, which is what ViewportToWorldPoint needs to go back.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::ivec4 pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.z, pixels.y + viewport.y * pixels.w, viewport.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::ivec4 pixels = pixelRect();
    const float width = pixels.z > 0 ? static_cast<float>(pixels.z) : 1.0f;
    const float height = pixels.w > 0 ? static_cast<float>(pixels.w) : 1.0f;
    return {(screen.x - pixels.x) / width, (screen.y - pixels.y) / height, screen.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const glm::vec2 ndc(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    glm::vec2 halfSize;
    if (orthographic) {
        halfSize = glm::vec2(orthographicSize * aspect(), orthographicSize);
    } else {
        // Half the view's height at that distance: 60 degrees and z = 10 give tan(30°) * 10, about
        // 5.77 m.
        const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * viewport.z;
        halfSize = glm::vec2(halfHeight * aspect(), halfHeight);
    }
    const glm::vec3 local(ndc * halfSize, viewport.z);
    // Rotation and position only, the same scale-free pose that worldToCameraMatrix inverts.
    return transform().position() + transform().rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    // Rays start on the near plane, so nothing between the eye and that plane is hit. In
    // perspective nearClipPlane must be above 0, or the start would be the eye itself and leave no
    // direction to normalise.
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return {onNear, transform().forward()};
    return {onNear, glm::normalize(onNear - transform().position())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

Camera* Camera::main() {
    for (Camera* camera : registry_) {
        if (camera->gameObject().CompareTag("MainCamera"))
            return camera;
    }
    return nullptr;
}

// Sorts a copy, leaving the registry in enabling order. The next call overwrites the returned
// list, so don't hold on to it across calls.
const std::vector<Camera*>& Camera::allCameras() {
    ordered_ = registry_;
    // Insertion sort: stable like the registry's order, and no buffer of its own for a handful.
    for (std::size_t i = 1; i < ordered_.size(); ++i) {
        Camera* camera = ordered_[i];
        std::size_t at = i;
        // The strict comparison keeps ties in order: depths 1, 0, 1 become 0, then the first 1,
        // then the second.
        for (; at > 0 && ordered_[at - 1]->depth > camera->depth; --at)
            ordered_[at] = ordered_[at - 1];
        ordered_[at] = camera;
    }
    return ordered_;
}

void Camera::OnEnable() {
    // Enabling twice must not list the camera twice, or it would appear twice in allCameras.
    if (std::find(registry_.begin(), registry_.end(), this) == registry_.end())
        registry_.push_back(this);
}

void Camera::OnDisable() {
    // Does nothing when the camera is already gone, so OnDestroy may call this after an earlier
    // disable.
    std::erase(registry_, this);
}

}  // namespace engine
