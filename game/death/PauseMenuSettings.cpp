/*
 * Fills the two sliders from GameState and then follows their changes. A value missing in
 * GameState is first read from the preferences, so after Start both are set. Each change goes to
 * the running system, to GameState and to the preferences together, so the three stay in step.
 */
#include "game/death/PauseMenuSettings.h"

#include <fmt/format.h>

#include "engine/audio/AudioManager.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/round/MyGameSettings.h"
#include "game/round/PlayerManager.h"
#include "game/round/SoundVolume.h"

namespace game {

void PauseMenuSettings::Start() {
    if (!GameState::soundVolume)
        GameState::soundVolume =
            engine::Preferences::GetFloat(SoundVolume::kPreferenceKey, SoundVolume::kDefault);
    if (!GameState::lookSensitivity)
        GameState::lookSensitivity = engine::Preferences::GetFloat(
            MyGameSettings::kSensitivityKey, MyGameSettings::kDefaultSensitivity);

    if (engine::Slider* slider = volumeSlider.Get()) {
        slider->minValue = 0.0f;
        slider->maxValue = 1.0f;
        // Set without notifying, and before the listener is added: showing the stored value must
        // not count as a change and write it back.
        slider->SetValueWithoutNotify(*GameState::soundVolume);
        slider->onValueChanged.AddListener([this](float value) { SetVolume(value); });
    }
    if (engine::Slider* slider = sensitivitySlider.Get()) {
        slider->minValue = kMinSensitivity;
        slider->maxValue = kMaxSensitivity;
        slider->SetValueWithoutNotify(*GameState::lookSensitivity);
        slider->onValueChanged.AddListener([this](float value) { SetSensitivity(value); });
    }
    if (engine::Text* label = sensitivityLabel.Get())
        label->text = fmt::format("{:.1f}", *GameState::lookSensitivity);
}

void PauseMenuSettings::SetVolume(float volume) {
    GameState::soundVolume = volume;
    engine::Preferences::SetFloat(SoundVolume::kPreferenceKey, volume);
    engine::AudioManager& audio = engine::AudioManager::Current();
    // The playlist has a master volume of its own, so the slider has to set both.
    audio.SetMasterVolume(volume);
    audio.SetPlaylistMasterVolume(volume);
}

// The player's input is looked up on the first change and kept in playerInput. With no player the
// value is still stored and shown. Both look axes get the same number, and the label rounds to one
// decimal, so 3.27 reads "3.3".
void PauseMenuSettings::SetSensitivity(float sensitivity) {
    if (!playerInput) {
        if (engine::GameObject* player = PlayerManager::Instance().Player())
            playerInput = player->GetComponentInChildren<engine::FirstPersonInput>();
    }
    if (engine::FirstPersonInput* input = playerInput.Get()) {
        input->lookSensitivity = {sensitivity, sensitivity};
    }
    GameState::lookSensitivity = sensitivity;
    engine::Preferences::SetFloat(MyGameSettings::kSensitivityKey, sensitivity);
    if (engine::Text* label = sensitivityLabel.Get())
        label->text = fmt::format("{:.1f}", sensitivity);
}

}  // namespace game
