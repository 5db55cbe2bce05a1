#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The game-over screen: pays one coin for every two collected bags, shows the panel of the
// mode, and takes the player to another round, the menu or the store.
class GameOverButtons : public engine::Component {
public:
    static constexpr int kBagsPerCoin = 2;

    // Set by the store button for the menu to open the store; the menu reads and clears it.
    static inline bool openStoreOnMenu = false;

    // scene content
    engine::Ref<engine::GameObject> standardPanel;
    engine::Ref<engine::GameObject> collectModePanel;  ///< the Halloween and endless modes

    // state
    int coinsEarned = 0;  ///< [coins]
    int coinsTotal = 0;   ///< the balance after paying them [coins]

    // Two collected objects give one coin, rounded down.
    static int CoinsForBags(int bags) { return bags > 0 ? bags / kBagsPerCoin : 0; }

    void PlayAgain();
    void BackToMenu();
    void GoToStore();

protected:
    void Start() override;
};

}  // namespace game
