#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class Button;
class Canvas;
class Text;
}  // namespace engine

namespace game {

// What follows a kill: a short wait for the kill to play out, then the offer to come back for a
// rewarded video or for coins (a limited number of offers per round), or the way to game over.
// The window's buttons call ShowAd, BuyReviveWithCoins and Cancel.
class ReviveManager : public CustomSingleton<ReviveManager> {
public:
    static constexpr float kDelayAfterDeath = 4.5f;  ///< the kill plays this long [s] game time
    static constexpr const char* kWatchVideoTerm = "ReviveButtonVer2";

    // scene content
    engine::Ref<engine::Canvas> canvas;  ///< the window; taken from this object
    engine::Ref<engine::Text> watchAdLabel;
    engine::Ref<engine::Text> revivePriceWithCoinsLabel;
    engine::Ref<engine::Button> reviveWithCoinsButton;

    // state
    bool isOpen = false;
    int reviveLimit = 99;   ///< offers in one round ("ReviveNumber")
    int reviveCounter = 0;  ///< offers made this round; a revive does not give one back

    void WaitAndShowMenu();
    void ShowReviveMenu();
    void ShowAd();
    void BuyReviveWithCoins();
    void Cancel();
    bool IsReviveMenuOpened() const { return isOpen; }
    void RevivePlayer();
    // The round is lost: off to the game-over screen through the scene after the level.
    void Continue();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine ShowAfterDelay();
};

}  // namespace game
