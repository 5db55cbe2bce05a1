#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class LocalizedText;

// The coins bar of the result screens: counts the coins just earned up from zero, then tells
// how far the balance is from the next unlock, or blinks that something can be unlocked now.
class ProgressBar : public CustomSingleton<ProgressBar> {
public:
    static constexpr int kNextUnlockPrice = 300;  ///< the hint's price of the next unlock [coins]
    static constexpr float kBlinkSeconds = 0.5f;  ///< half a blink [s]

    // scene content
    engine::Ref<engine::Text> progressBarLabel;
    engine::Ref<engine::GameObject> onlyCoinsLeftLabel;
    engine::Ref<engine::GameObject> youCanUnlockLabel;
    engine::Ref<engine::Text> progressBarUnlockNewFeatures;
    engine::Ref<LocalizedText> localizationParams;  ///< of onlyCoinsLeftLabel

    int coins = 0;           ///< earned, being counted [coins]
    int coinsAvailable = 0;  ///< balance [coins]

    // A new call replaces a count or blink still running.
    void UpdateProgressBar(int coinsEarned, int available, bool showLabel = true);

private:
    engine::Routine Run(bool showLabel);
    engine::Routine Blink();
    void ShowCoinsLeft(int price);
};

}  // namespace game
