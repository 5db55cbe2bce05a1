#include "game/round/ScreenFadeControl.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

namespace game {

void ScreenFadeControl::Use(std::shared_ptr<engine::Material> material) {
    fadeMaterial = std::move(material);
    Apply();
}

void ScreenFadeControl::OnEnable() {
    camera_ = gameObject().GetComponent<engine::Camera>();
    Apply();
}

// The colour changes at the end of the frame; it reaches the picture drawn next.
void ScreenFadeControl::LateUpdate() {
    Apply();
}

void ScreenFadeControl::OnDisable() {
    if (engine::Camera* camera = camera_.Get())
        camera->ClearOverlayColor();
}

void ScreenFadeControl::OnDestroy() {
    OnDisable();
}

void ScreenFadeControl::Apply() {
    engine::Camera* camera = camera_.Get();
    if (!camera || !fadeMaterial)
        return;
    camera->SetOverlayColor(fadeMaterial->color());
}

}  // namespace game
