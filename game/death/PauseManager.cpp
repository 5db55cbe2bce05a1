/*
 * Stops and resumes the round, with or without the pause menu. ShowMenu and HideMenu handle the
 * menu and call PauseOn and PauseOff, which other windows may also call directly. So isOpen means
 * the menu is up, while isPaused means the round is stopped, and the second can hold without the
 * first. Underneath, FreezeTime and ReleaseTime save and restore the time scale, guarded by
 * timeFrozen_ so that repeated calls do no harm.
 */
#include "game/death/PauseManager.h"

#include <vector>

#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/death/PauseMenuPages.h"
#include "game/death/WindowSwitch.h"
#include "game/round/InputActions.h"
#include "game/round/MouseManager.h"
#include "game/round/PlayerManager.h"
#include "game/services/CustomEvents.h"
#include "game/ui/OverlayScenes.h"

namespace game {

void PauseManager::Start() {
    if (engine::Scene* active = engine::Runtime::Current().scenes().GetActiveScene())
        sceneName = active->name();
    engine::Application::SetSleepTimeout(engine::Application::kSleepNever);
    // A handler that is already set is kept. If none is found yet, WritePlayerPause looks again.
    if (!playerHandler)
        playerHandler = PlayerManager::Instance().PlayerHandler();
}

void PauseManager::Update() {
    // A message box or question in front takes the back key and Enter itself.
    if (OverlayScenes::AnyDialogOpen())
        return;
    // The back key is also bound to Menu; one press is handled once, by the back-key rule.
    const bool backPressed = engine::Input::GetKeyDown(engine::Key::Escape);
    // Without the backPressed test, one Escape press would run Toggle and then Back in the same
    // frame, opening the menu and closing it at once.
    const engine::InputMap* map = engine::InputMap::Active();
    if (!backPressed && map && map->GetButtonDown(InputActions::Menu))
        Toggle();
    if (backPressed)
        Back();
}

void PauseManager::OnDestroy() {
    // A level left while paused must not leave the next scene without time.
    ReleaseTime();
    CustomSingleton<PauseManager>::OnDestroy();
}

// Tests isPaused rather than isOpen, so losing focus while another window holds the pause does not
// put the menu on top of it.
void PauseManager::OnApplicationFocus(bool focused) {
    if (!focused && !isPaused)
        ShowMenu();
}

void PauseManager::OnApplicationPause(bool paused) {
    if (paused && !isPaused)
        ShowMenu();
}

// One press undoes one layer, innermost first: the Options page, then the menu, then another
// window. Only with none of these open does it bring up the menu. The other window is closed by
// message, so this class need not know which one it is.
void PauseManager::Back() {
    engine::Canvas* menu = pauseMenu.Get();
    PauseMenuPages* pages = menu ? menu->gameObject().GetComponent<PauseMenuPages>() : nullptr;
    if (isOpen && pages && pages->IsOptionsShown())
        pages->ShowMain();  // back out of Options only
    else if (isOpen)
        HideMenu();
    else if (isOtherWindowOpen)
        Messenger::post(Messages::CLOSE_WINDOW);
    else
        ShowMenu();
}

void PauseManager::Toggle() {
    if (isOpen)
        HideMenu();
    else
        ShowMenu();
}

// PAUSE_GAME is posted here and not in PauseOn, so listeners hear about the menu but not about a
// pause made by another window. The screen may sleep again while the menu is up.
void PauseManager::ShowMenu() {
    isOpen = true;
    WindowSwitch::SetShown(pauseMenu.Get(), true);
    SelectFirstControl();
    PauseOn();
    engine::Application::SetSleepTimeout(engine::Application::kSleepSystemSetting);
    Messenger::post(Messages::PAUSE_GAME);
}

void PauseManager::HideMenu() {
    isOpen = false;
    WindowSwitch::SetShown(pauseMenu.Get(), false);
    PauseOff();
    engine::Application::SetSleepTimeout(engine::Application::kSleepNever);
    Messenger::post(Messages::UNPAUSE_GAME);
}

void PauseManager::PauseOn() {
    isPaused = true;
    Messenger::post(Messages::INPUT_OFF);
    MouseManager::Instance().unlockMouse();  // a window needs the pointer
    // Stopping time is not enough; the player's handler is told separately.
    WritePlayerPause(true);
    FreezeTime();
}

void PauseManager::PauseOff() {
    isPaused = false;
    MouseManager::Instance().lockMouse();  // mouse look again, where the input allows it
    ReleaseTime();
    WritePlayerPause(false);
    Messenger::post(Messages::INPUT_ON);
}

void PauseManager::QuitToMenu() {
    CustomEvents::LogLevelFinished(GameState::level, GameState::enemy, GameState::mode,
                                   GameState::difficulty, GameFinishedResult::EXIT_TO_MENU,
                                   GameState::expertMode);
    GameState::quitToMenu = true;
    // Gives back the time scale and input before leaving. The menu itself is not hidden and
    // UNPAUSE_GAME is not posted, as the scene is about to go.
    PauseOff();
    // Read before the load, because this clock counts from the current level's start.
    GameState::roundTime = static_cast<float>(engine::Time::timeSinceLevelLoad());
    engine::Runtime::Current().scenes().LoadScene(MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL);
}

void PauseManager::SelectFirstControl() {
    engine::Canvas* menu = pauseMenu.Get();
    if (!menu)
        return;
    std::vector<engine::Selectable*> controls;
    menu->gameObject().GetComponentsInChildren(controls);
    for (engine::Selectable* control : controls) {
        // Controls that are switched off are passed over, so the selection never starts on one; if
        // none is usable, it stays as it was.
        if (control->IsInteractable()) {
            engine::EventSystem::Current().SetSelected(control);
            return;
        }
    }
}

void PauseManager::WritePlayerPause(bool paused) {
    // Covers a pause that comes before Start found the player. If there is still no handler, the
    // rest of the pause works without it.
    if (!playerHandler)
        playerHandler = PlayerManager::Instance().PlayerHandler();
    if (engine::FirstPersonEventHandler* handler = playerHandler.Get())
        handler->SetPause(paused);
}

void PauseManager::FreezeTime() {
    // A second freeze would save the zero set by the first. With a scale of 0.5, the first call
    // saves 0.5; saving again would make ReleaseTime restore 0 and leave the game stopped.
    if (timeFrozen_)
        return;
    timeScaleBeforePause_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    timeFrozen_ = true;
}

void PauseManager::ReleaseTime() {
    // Called from both PauseOff and OnDestroy. Once time is released, another call must not write
    // the old scale over one set since.
    if (!timeFrozen_)
        return;
    engine::Time::SetTimeScale(timeScaleBeforePause_);
    timeFrozen_ = false;
}

}  // namespace game
