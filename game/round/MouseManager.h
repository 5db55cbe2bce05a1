#pragma once

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class FirstPersonEventHandler;
class FirstPersonInput;
}  // namespace engine

namespace game {

// Holds the cursor for mouse look while the round is played with keys and mouse (or a pad),
// and lets it go whenever the player needs the pointer or is not playing: the game paused (the
// pause menu, any window that freezes the player), the window without focus, or the level left.
// With touch input there is no cursor to hold.
class MouseManager : public CustomSingleton<MouseManager> {
public:
    engine::Ref<engine::FirstPersonInput> mouse;
    engine::Ref<engine::FirstPersonEventHandler> m_Player;

    // The round's wish; the look is held only while nothing above says otherwise.
    void lockMouse();
    void unlockMouse();
    bool WantsMouseLook() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Apply();
    bool released_ = false;  // unlockMouse was called and no lockMouse since
};

}  // namespace game
