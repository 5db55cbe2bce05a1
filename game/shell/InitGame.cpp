/*
 * Settles consent first, then the first-launch flag, then the scene. When an ads manager is found,
 * Start hands it two consent prompts and a callback that runs LoadGame; without one it calls
 * LoadGame directly. LoadGame reads the play counter before it looks at firstRun, because the
 * presence of the stored key decides that flag.
 */
#include "game/shell/InitGame.h"

#include <functional>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/AdsManager.h"
#include "game/shell/ConsentScreens.h"

namespace game {

void InitGame::Start() {
    AdsManager* ads = AdsManager::Find();
    if (!ads) {
        LoadGame();
        return;
    }
    // Consent first: the game leaves the boot chain only once it is known.
    engine::Ref<InitGame> self(this);
    ConsentPrompts prompts;
    prompts.toggleDialog = [](std::function<void(bool)> answer) {
        ConsentScreens::ShowToggleDialog(std::move(answer));
    };
    prompts.consentScreen = [] { ShowConsentDialog(); };
    // The callback holds a Ref rather than a raw pointer and checks it, so an answer that arrives
    // after this component is gone loads nothing.
    ads->Init(std::move(prompts), [self] {
        if (InitGame* live = self.Get())
            live->LoadGame();
    });
}

void InitGame::ShowConsentDialog() {
    ConsentScreens::ShowConsentScreen([](bool hasConsent) {
        if (AdsManager* ads = AdsManager::Find())
            ads->GdprHasConsent(hasConsent);
    });
}

void InitGame::LoadGame() {
    LoadPlayCounter();
    engine::Runtime::Current().scenes().LoadScene(GameState::firstRun ? MyScenes::INTRO
                                                                      : MyScenes::MENU_LOADER);
}

void InitGame::LoadPlayCounter() {
    if (engine::Preferences::HasKey(PreferenceKeys::kPlayCounter)) {
        GameState::playCounter = engine::Preferences::GetInt(PreferenceKeys::kPlayCounter, 0);
        GameState::firstRun = false;
    } else {
        GameState::playCounter = 0;
        // Storing 0 creates the key, so the next call counts as a later launch even if no round
        // was played.
        engine::Preferences::SetInt(PreferenceKeys::kPlayCounter, 0);
        GameState::firstRun = true;
    }
    spdlog::info("boot done: {} launch, {} rounds played", GameState::firstRun ? "first" : "later",
                 GameState::playCounter);
}

}  // namespace game
