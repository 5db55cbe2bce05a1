#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/house/doors/DoorLeaf.h"

namespace game {

// A doorway that opens by itself for the player and closes behind them. It sits on the door
// frame, whose trigger volume surrounds the doorway; monsters are noticed by a DoorTrigger in
// the doorway instead and never open it. Every door follows the school bell: shut for lessons,
// open and inert for breaks.
class Door : public engine::Component {
public:
    static constexpr float kOpenTime = 0.5f;   ///< the leaf swinging open [s]
    static constexpr float kCloseTime = 1.5f;  ///< the leaf swinging shut [s]
    static constexpr const char* kPlayerTag = "Player";

    // references
    engine::Ref<engine::GameObject> doorCollider;  ///< the doorway's blocker; active while closed
    engine::Ref<engine::GameObject> doorMesh;      ///< the leaf, turning on its hinge

    // tuning
    int angle = 90;  ///< how far the leaf turns when opening [degrees]
    std::string doorCloseGroupVariationName = "door";  ///< sound group of the closing
    bool isLocked = false;                             ///< a locked door never opens

    // state
    int rotation = 0;           ///< signed turn of the current opening, +angle or -angle [degrees]
    float baseRotation = 0.0f;  ///< the leaf's resting local yaw [degrees]
    bool isOpen = false;
    std::vector<engine::Ref<engine::BoxCollider>> colliders;  ///< every box in the door, at start

    void OpenDoor();
    void CloseDoor();

    // the school bell
    void LessonStarted();
    void BreakStarted();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void OpenRotateDoorMesh();
    virtual void CloseRotateDoorMesh();

    DoorLeaf leaf_;

private:
    // +1 when the player's heart is in front of the leaf (local +Z), else -1.
    int PlayerSide() const;

    // Switching the colliders off for a break tells the trigger the player left; the door must
    // stay open all the same.
    bool heldOpenForBreak_ = false;
};

}  // namespace game
