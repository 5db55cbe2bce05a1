/*
 * Picks which bags exist in the round and tracks how many were taken. Start reads the goal and the
 * floor quotas from the level configuration, thins out the bags and posts the first objective.
 * Each found bag then goes through CollectBag, which either updates the count or, at the goal,
 * opens the escape.
 */
#include "game/round/MoneyBagsManager.h"

#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/LevelConfig.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"

namespace game {

void MoneyBagsManager::Start() {
    // This tally lives outside the component, so without the reset the bags of the previous round
    // would be carried over.
    GameState::bagsCollected = 0;
    Messenger::addObserver(Messages::MONEY_BAG_FOUND, this, &MoneyBagsManager::CollectBag);
    const LevelConfig config(GameState::difficulty, GameState::level, Platform::Mobile,
                             GameState::enemy);
    bagsToCollect = config.GetBagsToCollect();
    bagsToActivate = config.GetBagsToActivate();
    ActivateBags();
    HowManyBagsLeft();
}

void MoneyBagsManager::OnDestroy() {
    Messenger::removeObserver(Messages::MONEY_BAG_FOUND, this, &MoneyBagsManager::CollectBag);
    CustomSingleton<MoneyBagsManager>::OnDestroy();
}

// A floor with fewer spots than its quota keeps fewer bags; the other floors do not make up
// for it.
void MoneyBagsManager::ActivateBags() {
    std::vector<engine::GameObject*> bags = engine::GameObject::FindGameObjectsWithTag(kBagTag);
    // Bags are kept in list order until the quotas are full, so the shuffle is what makes the
    // choice differ between rounds.
    Bibloteka::Utils::Shuffle(bags);
    const int quotaSum = bagsToActivate[0] + bagsToActivate[1] + bagsToActivate[2];
    std::array<int, 3> keptPerFloor{};
    int kept = 0;
    FloorManager& floors = FloorManager::Instance();
    for (engine::GameObject* bag : bags) {
        const int floor = floors.GetFloor(bag->transform().position());
        // With quotas 2, 3 and 1, the third bag met on floor 0 is switched off even if floor 1 is
        // still short. The floor number indexes both arrays, so it must be 0, 1 or 2.
        if (kept < quotaSum && keptPerFloor[floor] < bagsToActivate[floor]) {
            ++keptPerFloor[floor];
            ++kept;
        } else {
            bag->SetActive(false);
        }
    }
}

void MoneyBagsManager::CollectBag() {
    ++bagsCollected;
    ++GameState::bagsCollected;
    engine::AudioManager::Current().PlaySound3DAtVector3("fx", transform().position(), 1.0f,
                                                         "takeIt");
    if (GameState::mode != Mode::ENDLESS) {
        if (bagsCollected == kBagThatWakesTheMonster)
            Messenger::post(Messages::MONSTER_ACTIVATED);
        // Tested for equality, so the escape is announced at exactly the goal. The early return
        // keeps the count from overwriting the call to escape: with a goal of 6, the fifth bag
        // shows "5/6" and the sixth shows the exit text.
        if (bagsCollected == bagsToCollect) {
            canEscape = true;
            Messenger::post(Messages::OBJECTIVE, engine::Tr("FindTheExitAndEscape"));
            return;
        }
    }
    HowManyBagsLeft();
}

void MoneyBagsManager::HowManyBagsLeft() {
    objective_ = std::to_string(bagsCollected);
    // Endless mode has no goal, so only the bare number is posted.
    if (GameState::mode != Mode::ENDLESS) {
        objective_ += '/';
        objective_ += std::to_string(bagsToCollect);
    }
    Messenger::post(Messages::OBJECTIVE, objective_);
}

}  // namespace game
