/*
 * Shows and hides the HUD's sign of a potion effect. Four messages, one per effect with an icon,
 * each carry an on/off flag, and all of them end in Show with that effect's own icon. The
 * observers added in Start are removed one for one in OnDestroy.
 */
#include "game/abilities/PotionEffectButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {

void PotionEffectButton::Start() {
    Messenger::addObserver(Messages::DRUNK_EFFECT, this, &PotionEffectButton::Drunk);
    Messenger::addObserver(Messages::BAGS_VISION_EFFECT, this, &PotionEffectButton::MoneyBags);
    Messenger::addObserver(Messages::LIMITED_VISION_EFFECT, this,
                           &PotionEffectButton::LimitedVision);
    Messenger::addObserver(Messages::CLOAK_EFFECT, this, &PotionEffectButton::Cloak);
}

void PotionEffectButton::OnDestroy() {
    Messenger::removeObserver(Messages::DRUNK_EFFECT, this, &PotionEffectButton::Drunk);
    Messenger::removeObserver(Messages::BAGS_VISION_EFFECT, this, &PotionEffectButton::MoneyBags);
    Messenger::removeObserver(Messages::LIMITED_VISION_EFFECT, this,
                              &PotionEffectButton::LimitedVision);
    Messenger::removeObserver(Messages::CLOAK_EFFECT, this, &PotionEffectButton::Cloak);
}

// Ring and counter are shared by all four effects, so "off" for one effect must come before "on"
// for the next, or it hides them again.
void PotionEffectButton::Show(const engine::Ref<engine::GameObject>& icon, bool on) {
    if (engine::Image* ring = circle.Get())
        ring->SetEnabled(on);
    if (engine::Text* seconds = counter.Get())
        seconds->SetEnabled(on);
    if (engine::GameObject* picture = icon.Get())
        picture->SetActive(on);
}

}  // namespace game
