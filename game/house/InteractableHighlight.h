#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {

// The outline that grows on an interactable object as the player comes near, shown only on the
// Casual and Easy difficulties. Sits beside the object's MeshRenderer.
class InteractableHighlight : public engine::Component {
public:
    static constexpr const char* kShaderName = "Custom/DiffuseHighlight";
    static constexpr float kOutlineDistanceSquared = 70.0f;  ///< no outline beyond this [m^2]
    static constexpr float kOutlineScale = 10000.0f;  ///< outline width per m^2 nearer [1/m^2]

    static inline engine::Shader* highlightShader = nullptr;  ///< shared by every instance
    engine::Ref<engine::GameObject> playerHeart;  ///< found by the "Heart" tag when unset
    engine::Shader* originalShader = nullptr;
    std::shared_ptr<engine::Material> material;  ///< the renderer's own copy
    bool highlightEnabled = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
