/*
 * Runs a modal notice for offline players. Build makes it closed; Update opens it when network ads
 * are on, the interval has passed and TimeCheating reports no connection. ShowWindow and
 * CloseWindow work as a pair with the level's PauseManager: pausedRound_ records whether this
 * window stopped the round, so closing it undoes only its own pause.
 */
#include "game/death/InternetConnectionRequired.h"

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/TimeCheating.h"
#include "game/death/PauseManager.h"
#include "game/death/WindowSwitch.h"
#include "game/services/AdsService.h"
#include "game/ui/WindowBuilder.h"

namespace game {
namespace {

using W = WindowBuilder;
constexpr int kSortOrder = 60;  ///< over the round's windows and the pause menu

// The pause of the level it is in; a menu has none.
PauseManager* LevelPause() {
    // Null is a normal answer here, and both callers test for it.
    if (PauseManager::HasInstance())
        return &PauseManager::Instance();
    return engine::FindObjectOfType<PauseManager>();
}

}  // namespace

InternetConnectionRequired& InternetConnectionRequired::Build() {
    engine::Canvas& window = W::Window("InternetConnectionRequired", kSortOrder);
    window.modal = true;
    engine::GameObject& root = window.gameObject();
    W::Backdrop(root, W::kDim);
    engine::GameObject& panel = W::Panel("InternetPanel", root, {0.0f, 0.0f}, {1100.0f, 520.0f});
    W::Label("InternetMessage", panel, {0.0f, 80.0f}, {1000.0f, 260.0f}, engine::Tr(kTerm), 44.0f);
    auto& notice = root.AddComponent<InternetConnectionRequired>();
    notice.canvas = &window;
    // The button holds a Ref, so a press after the notice is gone does nothing.
    engine::Ref<InternetConnectionRequired> self(&notice);
    W::Button("InternetOkButton", panel, {0.0f, -160.0f}, engine::Tr("DialogOk"), [self] {
        if (InternetConnectionRequired* live = self.Get())
            live->CloseWindow();
    });
    WindowSwitch::SetShown(&window, false);
    return notice;
}

// An ads provider that works without the network makes the notice pointless, so it counts as no.
bool InternetConnectionRequired::ShouldDisplayAds() {
    if (GameState::adsDisabled)
        return false;
    const AdsService* ads = AdsService::Find();
    return ads && ads->ShouldDisplayAds() && ads->NeedsNetwork();
}

void InternetConnectionRequired::Start() {
    // A time in the future delays the first check: started at 100 s, it stores 125, and Update
    // waits until the clock passes 185.
    lastTimeCheck = engine::Time::unscaledTime() + kFirstCheckDelay;
    // Refreshes the connection flag early, unless a check ran within the minimum gap, as the flag
    // starts out true.
    TimeCheating::Instance().CheckTimeCheatingAgain();
    Messenger::addObserver(Messages::CLOSE_WINDOW, this, &InternetConnectionRequired::CloseWindow);
}

void InternetConnectionRequired::OnDestroy() {
    Messenger::removeObserver(Messages::CLOSE_WINDOW, this,
                              &InternetConnectionRequired::CloseWindow);
    CustomSingleton<InternetConnectionRequired>::OnDestroy();
}

void InternetConnectionRequired::Update() {
    if (!ShouldDisplayAds())
        return;
    // Real time keeps running while the pause holds the time scale at zero.
    const double now = engine::Time::unscaledTime();
    if (now <= lastTimeCheck + timeInterval)
        return;
    // Stamped whatever the outcome, so a player who closes the notice while offline is not shown
    // it again by the next frame's Update.
    lastTimeCheck = now;
    if (!isWindowOpen && !TimeCheating::Instance().IsInternetConnectionAvailable())
        ShowWindow();
}

void InternetConnectionRequired::ShowWindow() {
    if (GameState::immersiveMode || isWindowOpen)
        return;
    WindowSwitch::SetShown(canvas.Get(), true);
    isWindowOpen = true;
    if (PauseManager* pause = LevelPause()) {
        // The back key now closes this window; the hunt waits while the player reads.
        pause->isOtherWindowOpen = true;
        // If the round is already paused, that pause belongs to someone else; pausedRound_ stays
        // false and closing leaves it in place.
        if (!pause->IsPaused()) {
            pause->PauseOn();
            pausedRound_ = true;
        }
    }
    if (engine::Canvas* window = canvas.Get()) {
        // Selecting the button lets the notice be answered without a pointer.
        if (auto* ok = window->gameObject().GetComponentInChildren<engine::Button>())
            engine::EventSystem::Current().SetSelected(ok);
    }
}

void InternetConnectionRequired::CloseWindow() {
    // CLOSE_WINDOW is a broadcast that may be meant for another window. Without this test a closed
    // notice would clear isOtherWindowOpen on that window's behalf.
    if (!isWindowOpen)
        return;
    WindowSwitch::SetShown(canvas.Get(), false);
    isWindowOpen = false;
    if (PauseManager* pause = LevelPause()) {
        pause->isOtherWindowOpen = false;
        if (pausedRound_)
            pause->PauseOff();
    }
    pausedRound_ = false;
}

}  // namespace game
