#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"

namespace game {

// The Mansion's map of the floor the player stands on: the Map action (M, the pad's Back) or
// the HUD button opens it and pauses the round; the action again, the resume button or the
// back key closes it. On other levels it does nothing.
class MapManager : public CustomSingleton<MapManager> {
public:
    bool isOpen = false;
    std::vector<engine::Ref<engine::GameObject>> maps;  ///< by floor, made at start
    engine::Ref<engine::GameObject> map0;
    engine::Ref<engine::GameObject> map1;
    engine::Ref<engine::GameObject> map2;
    engine::Ref<engine::GameObject> resumeButton;
    bool isGhostVisionActive = false;  ///< the enemy view is on

    bool IsOpen() const { return isOpen; }
    void ShowMap();
    void CloseMap();
    void Toggle();
    int OpenedFloor() const { return openedFloor_; }  ///< -1 while closed

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void GhostVision(bool isOn) { isGhostVisionActive = isOn; }
    bool PlayerIsDead() const;

    int openedFloor_ = -1;  ///< closing hides this one, wherever the player stands by then
};

}  // namespace game
