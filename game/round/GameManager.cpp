/*
 * Sets up the menu once at start: caps the frame rate, starts the music, then applies the saved
 * volume.
 */
#include "game/round/GameManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "game/round/SoundVolume.h"

namespace game {

void GameManager::Start() {
    engine::Application::SetTargetFrameRate(kMenuFrameRate);
    engine::AudioManager::Current().PlaySound("Menu", 1.0f, "Menu");
    SoundVolume::LoadAndApply();
}

}  // namespace game
