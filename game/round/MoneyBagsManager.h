#pragma once

#include <array>
#include <string>

#include "game/core/CustomSingleton.h"

namespace game {

// The objective of a round: which of the level's bag spots hold a bag this time (a fixed number
// per floor, picked at random), the count of bags taken, and when the way out opens.
class MoneyBagsManager : public CustomSingleton<MoneyBagsManager> {
public:
    static constexpr const char* kBagTag = "MoneyBag";
    static constexpr int kBagThatWakesTheMonster = 3;

    int bagsToCollect = 0;                ///< this round's goal
    int bagsCollected = 0;                ///< this round
    bool canEscape = false;               ///< every bag taken: the door opens
    std::array<int, 3> bagsToActivate{};  ///< bags kept on floors 0, 1 and 2

    bool CanEscape() const { return canEscape; }
    void CollectBag();
    // Posts the objective text: "7/20", or "7" in the endless mode.
    void HowManyBagsLeft();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ActivateBags();
    std::string objective_;  // reused between posts
};

}  // namespace game
