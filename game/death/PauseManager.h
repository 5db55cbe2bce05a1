#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Canvas;
class FirstPersonEventHandler;
}  // namespace engine

namespace game {

// The round's pause: the primitive every window of the level uses to freeze the player (and the
// hunt with it), and the pause menu on top of it, opened by the Menu action, the back key, the
// pause button or the game losing focus. The back key closes whichever window is in front.
class PauseManager : public CustomSingleton<PauseManager> {
public:
    // scene content
    engine::Ref<engine::Canvas> pauseMenu;                       ///< disabled while closed
    engine::Ref<engine::FirstPersonEventHandler> playerHandler;  ///< found at start when unset

    // state
    bool isOpen = false;             ///< the pause menu is shown
    bool isPaused = false;           ///< the player is frozen, by the menu or another window
    std::string sceneName;           ///< the level's scene, taken at start
    bool isOtherWindowOpen = false;  ///< the map, journal, tips or an offer is in front

    void ShowMenu();
    void HideMenu();
    void Toggle();
    void PauseOn();
    void PauseOff();
    bool IsPaused() const { return isPaused; }
    bool IsPauseMenuOpen() const { return isOpen; }
    // The menu's quit button: the round ends as left, and the scene flow goes on to the menu.
    void QuitToMenu();
    // What the back key does: close the pause menu, else the window in front, else pause.
    void Back();

    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SelectFirstControl();
    void WritePlayerPause(bool paused);
    void FreezeTime();
    void ReleaseTime();

    // While paused game time stands still, so the monster cannot walk up to a frozen player.
    bool timeFrozen_ = false;
    float timeScaleBeforePause_ = 1.0f;
};

}  // namespace game
