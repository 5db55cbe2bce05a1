/*
 * Shows and hides a text at a fixed interval while a chase is on. The CHASE and REVIVE handlers
 * only change the chase state; Update alone touches the text.
 */
#include "game/house/Blink.h"

#include "engine/core/Time.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

void Blink::Start() {
    t = static_cast<float>(engine::Time::time());
    Messenger::addObserver(Messages::CHASE, this, &Blink::ToggleBlink);
    Messenger::addObserver(Messages::REVIVE, this, &Blink::StopBlinking);
}

void Blink::ToggleBlink(bool chasing) {
    if (GameState::enemy != Enemy::Double) {
        isChasing = chasing;
        return;
    }
    if (chasing) {
        // Two chase starts count to 2; the first monster to give up leaves 1, so isChasing stays
        // set until the second one does too.
        ++monsterCounter;
        isChasing = true;
        return;
    }
    // A revive makes both monsters say they gave up, chasing or not: never count below none.
    if (monsterCounter > 0)
        --monsterCounter;
    if (monsterCounter == 0)
        isChasing = false;
}

void Blink::StopBlinking() {
    isChasing = false;
}

void Blink::Update() {
    engine::Text* text = run.Get();
    if (!text)
        return;
    if (!isChasing) {
        if (text->enabled())
            text->SetEnabled(false);
        return;
    }
    const auto now = static_cast<float>(engine::Time::time());
    // The timer is not restarted when a chase begins, so after a quiet spell longer than the
    // interval the hidden text appears on the first frame of the chase.
    if (now - t > blinkingInterval) {
        text->SetEnabled(!text->enabled());
        t = now;
    }
}

}  // namespace game
