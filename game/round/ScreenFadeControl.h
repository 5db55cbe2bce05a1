#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// Sits on a camera while the screen fader works: after the camera has drawn, the picture is
// covered with the fade material's colour. Disabled, it covers nothing.
class ScreenFadeControl : public engine::Component {
public:
    std::shared_ptr<engine::Material> fadeMaterial;  ///< the fader's; its colour carries the alpha

    // Takes the fader's material and covers the camera with it from this frame on.
    void Use(std::shared_ptr<engine::Material> material);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    engine::Ref<engine::Camera> camera_;
};

}  // namespace game
