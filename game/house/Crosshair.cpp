#include "game/house/Crosshair.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

bool Crosshair::IsShown() const {
    return dot_ && dot_->activeInHierarchy();
}

void Crosshair::Awake() {
    auto& canvasObject = engine::GameObject::Create("CrosshairCanvas", &gameObject());
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    auto& dotObject = engine::GameObject::Create("CrosshairDot", &canvasObject);
    dotObject.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                {size, size});
    auto& image = dotObject.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;  // the tap under it belongs to the world
    dot_ = &dotObject;
    dotObject.SetActive(engine::Input::cursorLocked());
}

void Crosshair::LateUpdate() {
    if (engine::GameObject* shown = dot_.Get()) {
        const bool wanted = engine::Input::cursorLocked() && engine::Input::mouseAsTouch();
        if (shown->activeSelf() != wanted)
            shown->SetActive(wanted);
    }
}

}  // namespace game
