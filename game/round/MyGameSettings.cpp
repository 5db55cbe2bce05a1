/*
 * Start resets the GameState fields that belong to one round, then reports the level start from
 * the fields it leaves alone, such as level and mode, which must be set beforehand. Values already
 * held in GameState win over stored preferences. The look sensitivity reaches the controller
 * later, through a routine.
 */
#include "game/round/MyGameSettings.h"

#include "engine/character/FirstPersonInput.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/Utils.h"
#include "game/round/MouseManager.h"
#include "game/round/PlayerManager.h"
#include "game/round/ScreenFader.h"
#include "game/round/SoundVolume.h"
#include "game/services/CustomEvents.h"

namespace game {

void MyGameSettings::Start() {
    MouseManager::Instance();
    ScreenFader::Instance().fadeIn = true;

    SoundVolume::LoadAndApply();
    // The preference is read only while no value is held, so a sensitivity already set in memory
    // survives into the next level.
    if (!GameState::lookSensitivity)
        GameState::lookSensitivity =
            engine::Preferences::GetFloat(kSensitivityKey, kDefaultSensitivity);

    GameState::chasedThisRound = false;
    GameState::eyeUsedThisRound = false;
    GameState::roundTime = 0.0f;
    GameState::eyesCollected = 0;
    GameState::exitedThroughDoor = false;

    if (engine::GameObject* player = PlayerManager::Instance().Player())
        playerInput = player->GetComponentInChildren<engine::FirstPersonInput>();
    StartRoutine(ApplySensitivity());

    // The total in GameState overwrites the stored one, so it must already be loaded here.
    ++GameState::playCounter;
    engine::Preferences::SetInt(PreferenceKeys::kPlayCounter, GameState::playCounter);

    CustomEvents::LogLevelStart(GameState::level, GameState::enemy, GameState::mode,
                                GameState::difficulty, GameState::expertMode);
}

engine::Routine MyGameSettings::ApplySensitivity() {
    co_await Bibloteka::Utils::GetDelay(kSensitivityDelay);
    // Asked again after the wait, because the player may have gone in the meantime.
    if (engine::FirstPersonInput* input = playerInput.Get()) {
        const float sensitivity = GameState::lookSensitivity.value_or(kDefaultSensitivity);
        input->lookSensitivity = {sensitivity, sensitivity};
        input->SetAsDefault();
    }
}

}  // namespace game
