#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/CustomSingleton.h"

namespace game {

// The HUD's blinking "run" warning while a monster chases the player. In Double mode it keeps
// blinking until both monsters have given up.
class Blink : public CustomSingleton<Blink> {
public:
    engine::Ref<engine::Text> run;  ///< the warning text
    bool isChasing = false;
    float blinkingInterval = 0.5f;  ///< between two flips of the text [s]
    int monsterCounter = 0;         ///< monsters chasing now (Double mode)
    float t = 0.0f;                 ///< game time of the last flip [s]

    void ToggleBlink(bool chasing);
    void StopBlinking();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
