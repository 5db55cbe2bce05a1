#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// In the level scene: turns the round's messages into achievements (the potions, the eyes, the
// dog's meat, the map, the portraits, the tenth death, giving up at the door). A round without
// a monster counts nothing. While signed out nothing is reported, but "Persistent" and the
// chase flag still update.
class AchievementsInGame : public engine::Component {
public:
    static constexpr const char* kPersistentPreference = "Persistent";
    static constexpr int kPersistentStep = 10;
    static constexpr int kPersistentGoal = 100;
    static constexpr int kMapFragmentsForExplorer = 23;

    bool extraEyes = false;
    bool sprint = false;
    bool moneyBags = false;
    bool cloak = false;
    int potionsCounter = 0;
    int counter = 0;  ///< map fragments found this round
    bool alreadyHasGoodBoy = false;

    // Reports progress 100 when signed in; the outcome is not awaited.
    static void UnlockAchievement(const std::string& id);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnExtraEyes();
    void OnSprint(bool started);
    void OnBagsVision(bool started);
    void OnCloak(bool started);
    void PotionCheck();
    void OnDeath();
    void OnAllEyes();
    void OnMeat();
    void OnChase(bool chasing);
    void OnMapFragment();
    void OnPortraits();
    void OnSoClose();

    bool observing_ = false;
};

}  // namespace game
