/*
 * Opens and closes the map of one floor and keeps the round paused in between. Toggle, the HUD
 * button and the CLOSE_WINDOW message lead to ShowMap or CloseMap, whose isOpen checks turn
 * repeated calls into no-ops. The enemy view's state arrives by GHOST_VISION and blocks opening.
 * PauseManager is shared with other windows, so its pause and its isOtherWindowOpen flag are set
 * together on opening and cleared together on closing.
 */
#include "game/abilities/MapManager.h"

#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/PauseManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/house/FloorManager.h"
#include "game/house/InteractionManager.h"
#include "game/round/InputActions.h"
#include "game/round/PlayerManager.h"
#include "game/services/CustomEvents.h"

namespace game {

void MapManager::Awake() {
    Messenger::addObserver(Messages::GHOST_VISION, this, &MapManager::GhostVision);
    Messenger::addObserver(Messages::CLOSE_WINDOW, this, &MapManager::CloseMap);
    InteractionManager::SetActionMapping(
        this, [this] { Toggle(); }, InputActions::Map);
}

void MapManager::Start() {
    // The index is the floor number, so the order of the three matters.
    if (GameState::level == Level::Mansion)
        maps = {map0, map1, map2};
}

void MapManager::OnDestroy() {
    Messenger::removeObserver(Messages::GHOST_VISION, this, &MapManager::GhostVision);
    Messenger::removeObserver(Messages::CLOSE_WINDOW, this, &MapManager::CloseMap);
    InteractionManager::RemoveActionMapping(this, InputActions::Map);
    CustomSingleton<MapManager>::OnDestroy();
}

void MapManager::Toggle() {
    if (isOpen)
        CloseMap();
    else
        ShowMap();
}

// A Sandbox round has no monster to ask.
bool MapManager::PlayerIsDead() const {
    EnemyParent* monster = EnemyManager::Instance().CurrentEnemy();
    return monster && monster->isPlayerDead;
}

void MapManager::ShowMap() {
    PauseManager& pause = PauseManager::Instance();
    if (isOpen || pause.IsPaused() || isGhostVisionActive || GameState::level != Level::Mansion ||
        PlayerIsDead())
        return;
    engine::GameObject* heart = PlayerManager::Instance().Heart();
    // The heart's position is preferred, then the player object's; with neither, FloorManager's
    // own answer decides.
    engine::GameObject* player = heart ? heart : PlayerManager::Instance().Player();
    const int floor = player ? FloorManager::Instance().GetFloor(player->transform().position())
                             : FloorManager::Instance().GetPlayerFloor();
    isOpen = true;
    openedFloor_ = floor;
    if (engine::GameObject* button = resumeButton.Get())
        button->SetActive(true);
    // A floor outside the list, say 3 with three entries, shows no plan, but the round still
    // pauses and the resume button still appears.
    if (floor >= 0 && floor < static_cast<int>(maps.size())) {
        if (engine::GameObject* map = maps[static_cast<std::size_t>(floor)].Get())
            map->SetActive(true);
    }
    pause.PauseOn();
    // The back key now closes the map instead of opening the pause menu.
    pause.isOtherWindowOpen = true;
    CustomEvents::LogEvent("map_opened");
}

void MapManager::CloseMap() {
    // CLOSE_WINDOW also reaches a closed map; going on would lift a pause that another window
    // holds.
    if (!isOpen)
        return;
    isOpen = false;
    if (engine::GameObject* button = resumeButton.Get())
        button->SetActive(false);
    if (openedFloor_ >= 0 && openedFloor_ < static_cast<int>(maps.size())) {
        if (engine::GameObject* map = maps[static_cast<std::size_t>(openedFloor_)].Get())
            map->SetActive(false);
    }
    openedFloor_ = -1;
    PauseManager& pause = PauseManager::Instance();
    pause.PauseOff();
    pause.isOtherWindowOpen = false;
}

}  // namespace game
