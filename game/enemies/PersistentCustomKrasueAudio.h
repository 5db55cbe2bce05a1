#pragma once

#include <memory>

#include "game/core/CustomSingleton.h"

namespace engine {
struct AudioClip;
}

namespace game {

// Holds the voice the player recorded for the Custom monster for as long as the game runs;
// nothing of it is written to storage.
class PersistentCustomKrasueAudio : public CustomSingleton<PersistentCustomKrasueAudio> {
public:
    std::shared_ptr<engine::AudioClip> customKrasueSound;  ///< null until a voice is recorded

    const std::shared_ptr<engine::AudioClip>& GetCustomKrasueSound() const {
        return customKrasueSound;
    }
    void SetCustomKrasueSound(std::shared_ptr<engine::AudioClip> clip) {
        customKrasueSound = std::move(clip);
    }

protected:
    void Awake() override;  // kept across scene loads, its clip cleared
};

}  // namespace game
