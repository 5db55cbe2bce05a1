#include "game/enemies/TotemSound.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/LevelLayers.h"

namespace game {
namespace {

// Only the player hears it: the witch passing by must neither start nor cut the hum.
bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().layer() == LevelLayers::Index("LocalPlayer");
}

}  // namespace

void TotemSound::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayer(other))
        engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f,
                                                               "totem_loop");
}

void TotemSound::OnTriggerExit(engine::Collider& other) {
    if (IsPlayer(other))
        engine::AudioManager::Current().StopAllSoundsOfTransform(transform());
}

void TotemSound::StopSoundLoop() {
    engine::AudioManager::Current().FadeOutAllSoundsOfTransform(transform(), kFadeSeconds);
}

}  // namespace game
