/*
 * Moves a furniture part between its resting pose and an open pose, and deals with what a tap sets
 * off. Start records the resting pose and finds the held item; Clicked then starts Movement, flips
 * isOpen and calls AfterTap. Subclasses fit themselves in through the hooks around the movement
 * and through ApplyPose, and call the collider and item helpers from there. The state shared by
 * all of this is isOpen, so the order of steps within Clicked matters.
 */
#include "game/house/furniture/OpeningFurniture.h"

#include <spdlog/spdlog.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Waits.h"

namespace game {

void OpeningFurniture::Start() {
    if (!furnitureCollider)
        furnitureCollider = gameObject().GetComponent<engine::Collider>();
    if (!rigidb)
        rigidb = gameObject().GetComponent<engine::Rigidbody>();
    if (!furnitureRenderer)
        furnitureRenderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    // The closed pose, read once in world space. The part has to stand closed when Start runs.
    startRotation = transform().rotation();
    startPosition = transform().position();
    if (!endTransform)
        spdlog::error("{}: no open pose, the part will not move", gameObject().name());
    FindCollectible();
}

void OpeningFurniture::FindCollectible() {
    // An item set beforehand wins over the name, and an empty name means that nothing is held.
    if (collectible || collectibleName.empty())
        return;
    // The item may already be switched off (a bag spot left out this round): look through the
    // whole scene, not only the active objects.
    if (engine::Scene* scene = gameObject().scene()) {
        for (const auto& object : scene->objects()) {
            // The first match is taken, so a held item needs a name of its own in the scene.
            if (object->name() == collectibleName) {
                collectible = object.get();
                return;
            }
        }
    }
    spdlog::error("{}: holds \"{}\", but the scene has no object of that name", gameObject().name(),
                  collectibleName);
}

void OpeningFurniture::Clicked() {
    BeforeMovement();
    // Has to come before the flip below, because Movement reads its direction from the old isOpen.
    StartRoutine(Movement());
    if (materialAfterInteraction && furnitureRenderer)
        furnitureRenderer->SetSharedMaterial(materialAfterInteraction);
    isOpen = !isOpen;
    InteractionEnd();
    if (!soundGroupName.empty())
        PlayAtFurniture(soundGroupName);
    // Runs within the tap: isOpen is already the new state, but the part has barely begun to move.
    AfterTap();
}

engine::Routine OpeningFurniture::Movement() {
    const bool opening = !isOpen;  // the tap flips isOpen right after this first step
    // This hook still sees the old isOpen, while MovementEnds sees the new one after a single tap.
    MovementBegins();
    const double startTime = engine::Time::time();
    double elapsed = 0.0;  // [s]
    // A totalTime of zero skips the loop, and with it the division, and goes straight to the end
    // pose. With 2 s, half a second in gives t = 0.25.
    while (elapsed < totalTime) {
        ApplyPose(opening, static_cast<float>(elapsed / totalTime));
        co_await engine::NextFrame();
        elapsed = engine::Time::time() - startTime;
    }
    // Land exactly on the end pose: a door left a few degrees ajar is a gap to be seen through.
    ApplyPose(opening, 1.0f);
    MovementEnds();
}

void OpeningFurniture::ApplyPose(bool opening, float t) {
    if (!endTransform)
        return;
    const glm::quat open = endTransform->transform().rotation();
    // The closing turn starts at the open pose, not at the part's current one: closing at t = 0.25
    // matches opening at 0.75.
    SetRotation(opening ? engine::math::Slerp(startRotation, open, t)
                        : engine::math::Slerp(open, startRotation, t));
}

void OpeningFurniture::SetRotation(const glm::quat& rotation) {
    // With a body the turn goes through physics; the transform is set directly only when there is
    // none.
    if (engine::Rigidbody* body = rigidb.Get())
        body->MoveRotation(rotation);
    else
        transform().SetRotation(rotation);
}

void OpeningFurniture::TapCollectible() {
    engine::GameObject* item = collectible.Get();
    // An item already taken or left out this round is inactive and must not be collected.
    if (!item || !item->activeInHierarchy())
        return;
    if (auto* interactable = item->GetComponent<Interactable>())
        interactable->Clicked();
}

// Adds a second box of the door's size to the same object, enabled only while open. It needs
// furnitureCollider to be a box, and a repeated call adds nothing.
void OpeningFurniture::MakeOpenTapCollider() {
    auto* door = dynamic_cast<engine::BoxCollider*>(furnitureCollider.Get());
    if (!door || openTapCollider)
        return;
    auto& shell = gameObject().AddComponent<engine::BoxCollider>();
    shell.SetCenter(door->center());
    shell.SetSize(door->size());
    shell.SetEnabled(isOpen);
    openTapCollider = &shell;
}

void OpeningFurniture::DisableDoorColliders() {
    if (engine::Collider* collider = furnitureCollider.Get())
        collider->SetEnabled(false);
    if (engine::BoxCollider* shell = openTapCollider.Get())
        shell->SetEnabled(false);
}

void OpeningFurniture::RestoreColliderAsDoor() {
    engine::Collider* collider = furnitureCollider.Get();
    if (!collider)
        return;
    // Open, the door's own collider turns into a trigger and no longer blocks the way, and the
    // second box is on; closed, it is solid again and the second box is off.
    collider->SetIsTrigger(isOpen);
    collider->SetEnabled(true);
    if (engine::BoxCollider* shell = openTapCollider.Get())
        shell->SetEnabled(isOpen);
}

void OpeningFurniture::PlayAtFurniture(const std::string& group, const std::string& variation) {
    engine::AudioManager::Current().PlaySound3DAtTransform(group, transform(), 1.0f, variation);
}

}  // namespace game
