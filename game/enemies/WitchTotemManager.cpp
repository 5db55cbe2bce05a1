/*
 * Keeps the level's totems lit by a count per floor. Start() switches them all off, shuffles them
 * and lights each floor up to its quota; after that, each totem going out reports back, which
 * lowers its floor's count and lights a replacement elsewhere. A totem's active flag marks it as
 * lit, so the counts have to change along with it.
 */
#include "game/enemies/WitchTotemManager.h"

#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/enemies/WitchTotem.h"
#include "game/house/FloorManager.h"

namespace game {

std::array<int, WitchTotemManager::kFloors> WitchTotemManager::MaxTotemsPerFloor(
    Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
        case Difficulty::Easy:
            return {4, 1, 4};
        case Difficulty::Normal:
            return {6, 2, 6};
        case Difficulty::Hard:
            return {7, 2, 8};
        case Difficulty::Nightmare:
            return {8, 3, 10};
    }
    return {6, 2, 6};
}

int WitchTotemManager::FloorOf(const engine::GameObject& totem) {
    return FloorManager::Instance().GetFloor(totem.transform().position());
}

void WitchTotemManager::Start() {
    totems.clear();
    for (engine::GameObject* totem : engine::GameObject::FindGameObjectsWithTag(kTotemTag)) {
        totem->SetActive(false);
        totems.emplace_back(totem);
    }
    activeTotemsPerFloor = {};
    if (GameState::enemy != Enemy::Witch)
        return;
    maxTotemsPerFloor = MaxTotemsPerFloor(GameState::difficulty);
    Bibloteka::Utils::Shuffle(totems);
    for (engine::Ref<engine::GameObject>& totem : totems) {
        const int floor = FloorOf(*totem);
        // Totems off the three floors stay dark, and the check keeps the array index in range.
        if (floor < 0 || floor >= kFloors)
            continue;
        if (activeTotemsPerFloor[floor] < maxTotemsPerFloor[floor]) {
            totem->SetActive(true);
            ++activeTotemsPerFloor[floor];
        }
    }
}

// WitchTotem calls this before it switches itself off, so the search below cannot pick the same
// totem again. A failed one stays active for its 2 s linger, and LitCount() still includes it.
void WitchTotemManager::NotifyOfTotemDeactivation(WitchTotem& totem) {
    const int floor = FloorOf(totem.gameObject());
    if (floor >= 0 && floor < kFloors)
        --activeTotemsPerFloor[floor];
    ActivateNewTotem();
}

int WitchTotemManager::FloorForNewTotem(int playerFloor) const {
    if (playerFloor < 0 || playerFloor >= kFloors)
        return -1;
    const int first = playerFloor == 0 ? 1 : 0;
    const int second = playerFloor == 2 ? 1 : 2;
    // Free room may be negative. On Normal with every quota full and the player on floor 0, floors
    // 1 and 2 tie at 0, so floor 2 goes to 7 of 6; next time its -1 loses to floor 1's 0.
    const int freeFirst = maxTotemsPerFloor[first] - activeTotemsPerFloor[first];
    const int freeSecond = maxTotemsPerFloor[second] - activeTotemsPerFloor[second];
    return freeFirst > freeSecond ? first : second;  // a tie goes to the higher floor
}

// Lights the first dark totem of the chosen floor; the quota is not checked here, so a floor
// can go above it.
void WitchTotemManager::ActivateNewTotem() {
    const int floor = FloorForNewTotem(FloorManager::Instance().GetPlayerFloor());
    if (floor < 0)
        return;
    // If the chosen floor has no dark totem left, none is lit; the other floor is not tried.
    for (engine::Ref<engine::GameObject>& totem : totems) {
        if (!totem || totem->activeSelf() || FloorOf(*totem) != floor)
            continue;
        totem->SetActive(true);
        ++activeTotemsPerFloor[floor];
        return;
    }
}

int WitchTotemManager::LitCount() const {
    int lit = 0;
    for (const engine::Ref<engine::GameObject>& totem : totems)
        lit += totem && totem->activeSelf() ? 1 : 0;
    return lit;
}

}  // namespace game
