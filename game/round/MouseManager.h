#pragma once

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class FirstPersonEventHandler;
class FirstPersonInput;
}  // namespace engine

namespace game {

// Holds the cursor for mouse look on the desktop and lets it go for menus. With touch input
// there is no cursor to hold, and both do nothing.
class MouseManager : public CustomSingleton<MouseManager> {
public:
    engine::Ref<engine::FirstPersonInput> mouse;
    engine::Ref<engine::FirstPersonEventHandler> m_Player;

    void lockMouse();
    void unlockMouse();

protected:
    void Start() override;
};

}  // namespace game
