#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The HUD's picture of the running effect: its icon in a circle, with the countdown beside.
// The sprint and the extra eyes have no icon.
class PotionEffectButton : public engine::Component {
public:
    engine::Ref<engine::GameObject> drunk;
    engine::Ref<engine::GameObject> moneyBags;
    engine::Ref<engine::GameObject> limitedVision;
    engine::Ref<engine::GameObject> cloak;
    engine::Ref<engine::Image> circle;
    engine::Ref<engine::Text> counter;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Drunk(bool on) { Show(drunk, on); }
    void MoneyBags(bool on) { Show(moneyBags, on); }
    void LimitedVision(bool on) { Show(limitedVision, on); }
    void Cloak(bool on) { Show(cloak, on); }
    void Show(const engine::Ref<engine::GameObject>& icon, bool on);
};

}  // namespace game
