/*
 * Holds the stock of eyes and decides which placed eyes stay in the level. Finds and potions raise
 * the stock and UseEye lowers it, each followed by UPDATE_EYES_COUNTER so the HUD reads the new
 * number. Only finds count towards eyesCollected and the round's goal.
 */
#include "game/abilities/EyesManager.h"

#include <array>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/FloorManager.h"
#include "game/round/PlayerManager.h"

namespace game {

void EyesManager::Awake() {
    Messenger::addObserver(Messages::EYE_FOUND, this, &EyesManager::AddEye);
    Messenger::addObserver(Messages::EXTRA_EYES_EFFECT, this, &EyesManager::ExtraEyesEffect);
}

void EyesManager::Start() {
    PlaceEyes();
}

void EyesManager::OnDestroy() {
    Messenger::removeObserver(Messages::EYE_FOUND, this, &EyesManager::AddEye);
    Messenger::removeObserver(Messages::EXTRA_EYES_EFFECT, this, &EyesManager::ExtraEyesEffect);
    CustomSingleton<EyesManager>::OnDestroy();
}

// A floor with fewer spots than its share keeps fewer eyes; the other floors do not make up for
// it, so such a round never has all its eyes collected.
void EyesManager::PlaceEyes() {
    std::vector<engine::GameObject*> eyes = engine::GameObject::FindGameObjectsWithTag(kEyeTag);
    // The loop keeps the first eyes it meets on each floor, so the shuffle is what varies the
    // spots between rounds.
    Bibloteka::Utils::Shuffle(eyes);
    // Whole division: 12 eyes over 3 floors would be 4 each, and any remainder is not handed out.
    const int perFloor = eyesToCollect / kFloorCount;
    std::array<int, kFloorCount> keptPerFloor{};
    int kept = 0;
    FloorManager& floors = FloorManager::Instance();
    for (engine::GameObject* eye : eyes) {
        const int floor = floors.GetFloor(eye->transform().position());
        // The floor is used directly as an index, so GetFloor must return 0 to kFloorCount - 1 for
        // every eye.
        if (kept < eyesToCollect && keptPerFloor[floor] < perFloor) {
            ++keptPerFloor[floor];
            ++kept;
        } else {
            eye->SetActive(false);
        }
    }
}

void EyesManager::AddEye() {
    ++eyesAvailable;
    PlayEyeSound(kCollectVolume);
    Messenger::post(Messages::UPDATE_EYES_COUNTER);
    ++eyesCollected;
    GameState::eyesCollected = eyesCollected;
    // Equality announces the goal once as the count climbs past it; later finds in endless mode
    // stay silent.
    if (eyesCollected == eyesToCollect)
        Messenger::post(Messages::ALL_EYES_COLLECTED);
}

void EyesManager::ExtraEyesEffect() {
    eyesAvailable += kExtraEyesPotion;
    PlayEyeSound(kPotionVolume);
    Messenger::post(Messages::UPDATE_EYES_COUNTER);
}

void EyesManager::UseEye() {
    // Callers need an eye in hand: the stock is not checked here, and 0 would become -1.
    --eyesAvailable;
    Messenger::post(Messages::UPDATE_EYES_COUNTER);
    if (firstUseOfEye) {
        firstUseOfEye = false;
        GameState::eyeUsedThisRound = true;
    }
    ++eyesCounter;
}

void EyesManager::PlayEyeSound(float volume) {
    engine::GameObject* player = PlayerManager::Instance().Player();
    if (!player)
        return;
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", player->transform(), volume,
                                                           "eye");
}

}  // namespace game
