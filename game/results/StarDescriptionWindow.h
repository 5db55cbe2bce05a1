#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The window that explains what the stars of a store chapter mean.
class StarDescriptionWindow : public engine::Component {
public:
    engine::Ref<engine::GameObject> starDescriptionWindow;

    void ShowWindow();
    void CloseWindow();
};

}  // namespace game
