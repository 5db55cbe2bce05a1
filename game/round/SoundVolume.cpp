/*
 * Reads the preference only while GameState holds no volume, so a value already set in memory
 * wins, and applies it on every call.
 */
#include "game/round/SoundVolume.h"

#include "engine/audio/AudioManager.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"

namespace game {

void SoundVolume::LoadAndApply() {
    if (!GameState::soundVolume)
        GameState::soundVolume = engine::Preferences::GetFloat(kPreferenceKey, kDefault);
    engine::AudioManager& audio = engine::AudioManager::Current();
    audio.SetMasterVolume(*GameState::soundVolume);
    audio.SetPlaylistMasterVolume(*GameState::soundVolume);
}

}  // namespace game
