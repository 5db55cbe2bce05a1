#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The menu's coin total. It counts up (or down) to each new balance posted on COINS, a value
// every 0.05 s, instead of jumping.
class MenuTotalCoinsLabel : public engine::Component {
public:
    engine::Ref<engine::Text> label;  ///< the label on this object when not set
    int lastValue = 0;                ///< the balance the label settled on [coins]

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnCoins(int balance);
    engine::Routine Count(int balance);
    void Show(int value);
};

}  // namespace game
