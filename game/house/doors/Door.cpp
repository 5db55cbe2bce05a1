/*
 * Opens and closes a door from two sources, the player crossing the trigger and the lesson and
 * break messages. Both go through OpenDoor and CloseDoor, which keep isOpen, the blocker and the
 * leaf in step and ignore a repeated request. The turning itself sits in two virtual methods, so a
 * subclass can move more than one leaf.
 */
#include "game/house/doors/Door.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

void Door::Start() {
    leaf_.Bind(doorMesh.Get());
    // Later turns are measured from this yaw, so the leaf must stand shut when Start runs. At rest
    // on 30 with an angle of 90, it opens to 120 or -60 and returns to 30.
    baseRotation = leaf_.yaw();
    std::vector<engine::BoxCollider*> boxes;
    gameObject().GetComponentsInChildren<engine::BoxCollider>(boxes, true);
    colliders.assign(boxes.begin(), boxes.end());
    Messenger::addObserver(Messages::LESSON_STARTED, this, &Door::LessonStarted);
    Messenger::addObserver(Messages::BREAK_STARTED, this, &Door::BreakStarted);
}

void Door::OnDestroy() {
    Messenger::removeObserver(Messages::LESSON_STARTED, this, &Door::LessonStarted);
    Messenger::removeObserver(Messages::BREAK_STARTED, this, &Door::BreakStarted);
}

void Door::OnTriggerEnter(engine::Collider& other) {
    if (!heldOpenForBreak_ && other.gameObject().CompareTag(kPlayerTag))
        OpenDoor();
}

void Door::OnTriggerExit(engine::Collider& other) {
    if (!heldOpenForBreak_ && other.gameObject().CompareTag(kPlayerTag))
        CloseDoor();
}

int Door::PlayerSide() const {
    engine::GameObject* heart = PlayerManager::Instance().Heart();
    if (!heart)
        return 1;
    const engine::Transform& leaf = doorMesh ? doorMesh->transform() : transform();
    // Measured in the leaf's own space: a heart at z = -0.4 gives -1 and so a turn of -angle,
    // while exactly 0 counts as the front.
    return leaf.InverseTransformPoint(heart->transform().position()).z < 0.0f ? -1 : 1;
}

void Door::OpenDoor() {
    if (isLocked || isOpen)
        return;
    // The leaf swings away from the player.
    rotation = PlayerSide() < 0 ? -angle : angle;
    if (doorCollider)
        doorCollider->SetActive(false);
    engine::AudioManager::Current().PlaySound3DAtTransform("door", transform());
    isOpen = true;
    OpenRotateDoorMesh();
}

void Door::CloseDoor() {
    if (!isOpen)
        return;
    engine::AudioManager::Current().PlaySound3DAtTransform(doorCloseGroupVariationName,
                                                           transform());
    isOpen = false;
    if (doorCollider)
        doorCollider->SetActive(true);
    CloseRotateDoorMesh();
}

void Door::OpenRotateDoorMesh() {
    leaf_.TurnTo(baseRotation + static_cast<float>(rotation), kOpenTime);
}

void Door::CloseRotateDoorMesh() {
    leaf_.TurnTo(baseRotation, kCloseTime);
}

void Door::LessonStarted() {
    // Lowered before the boxes come back on, so the trigger events that follow are obeyed again.
    heldOpenForBreak_ = false;
    CloseDoor();
    for (const engine::Ref<engine::BoxCollider>& box : colliders) {
        if (box)
            box->SetEnabled(true);
    }
}

void Door::BreakStarted() {
    OpenDoor();
    // Must be set before the boxes go off, or the exit this causes would close the door.
    heldOpenForBreak_ = true;
    for (const engine::Ref<engine::BoxCollider>& box : colliders) {
        if (box)
            box->SetEnabled(false);
    }
}

}  // namespace game
