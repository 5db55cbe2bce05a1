/*
 * Decides whether a tap on the door ends the round, and carries out the ending. Clicked either
 * posts a line of feedback or calls Leave, which records the result, starts the fade, announces
 * the win and starts the routine that loads the next scene. The leaving flag makes this happen
 * once, and every tap ends its interaction whatever the outcome.
 */
#include "game/round/ExitDoor.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/MyScenes.h"
#include "game/round/MoneyBagsManager.h"
#include "game/round/ScreenFader.h"
#include "game/services/CustomEvents.h"

namespace game {
namespace {

// A flag preference counts as set only when it holds 1.
bool IsSet(const char* key) {
    // A key that was never stored reads as 0, so an outro plays unless it was explicitly skipped.
    return engine::Preferences::GetInt(key, 0) == 1;
}

}  // namespace

// Enemy and level must match as a pair: Krasue in Mansion leads to the outro while its skip flag
// is unset, but Krasue in Hospital does not. Modes other than STANDARD go straight to the last
// return.
const char* ExitDoor::NextSceneAfterWin() {
    if (GameState::mode == Mode::STANDARD) {
        const bool mansionOutro = GameState::enemy == Enemy::Krasue &&
                                  GameState::level == Level::Mansion &&
                                  !IsSet("SKIP_OUTRO_MANSION");
        const bool hospitalOutro = GameState::enemy == Enemy::Charlie &&
                                   GameState::level == Level::Hospital &&
                                   !IsSet("SKIP_OUTRO_HOSPITAL");
        const bool schoolOutro = GameState::enemy == Enemy::Dog &&
                                 GameState::level == Level::School && !IsSet("SKIP_OUTRO_SCHOOL");
        if (mansionOutro || hospitalOutro || schoolOutro)
            return MyScenes::OUTRO;
    }
    return MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL;
}

void ExitDoor::Clicked() {
    if (leaving_) {
        InteractionEnd();
        return;
    }
    if (GameState::mode == Mode::ENDLESS)
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("ExitDoorEndless"));
    else if (MoneyBagsManager::Instance().CanEscape())
        Leave();
    else
        Messenger::post(Messages::FEEDBACK_LABEL,
                        engine::Tr(GameState::mode == Mode::HALLOWEEN ? "QuitConditionHalloween"
                                                                      : "QuitCondition"));
    InteractionEnd();
}

void ExitDoor::Leave() {
    // Set before anything else, so a second tap during the fade cannot log the result or load the
    // scene again.
    leaving_ = true;
    CustomEvents::LogLevelFinished(GameState::level, GameState::enemy, GameState::mode,
                                   GameState::difficulty, GameFinishedResult::WIN,
                                   GameState::expertMode);
    // The time is counted from a scene load and the next scene is about to load, so it is saved
    // now. It is also stored before the win is posted, so that observers can read it.
    GameState::roundTime = static_cast<float>(engine::Time::timeSinceLevelLoad());
    GameState::exitedThroughDoor = true;
    ScreenFader::Instance().fadeIn = false;
    Messenger::post(Messages::WIN);
    StartRoutine(LoadWhenCovered(NextSceneAfterWin()));
}

// The next scene is prepared at once and shown when the fade to black is over, so the round
// visibly ends instead of cutting away.
engine::Routine ExitDoor::LoadWhenCovered(const char* sceneName) {
    std::shared_ptr<engine::AsyncOperation> load =
        engine::Runtime::Current().scenes().LoadSceneAsync(sceneName);
    // Keeps the loaded scene from taking over by itself; otherwise a quick load would cut the fade
    // short. The routine must reach the last line, or the next scene is never shown.
    load->allowSceneActivation = false;
    // The fade starts on the next frame; wait for it to cover the screen.
    co_await engine::NextFrame();
    co_await engine::WaitUntil([] { return ScreenFader::Instance().faded; });
    load->allowSceneActivation = true;
}

}  // namespace game
