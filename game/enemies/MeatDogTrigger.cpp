#include "game/enemies/MeatDogTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/enemies/DogManager.h"
#include "game/enemies/Meat.h"

namespace game {

void MeatDogTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& visitor = other.gameObject();
    if (!visitor.CompareTag("Enemy"))
        return;
    auto* dog = visitor.GetComponent<DogManager>();
    if (!dog || !dog->raycastOrigin)
        return;
    Meat* meat = meatInteraction.Get();
    // Noticed once: a second pass of the dog while it goes for the piece changes nothing.
    if (meat && !meat->canBeCollected)
        return;
    // From just above the floor the piece lies on, so the floor itself never stops the line.
    const glm::vec3 from = transform().position() + glm::vec3(0.0f, kLineLift, 0.0f);
    dirVector = dog->raycastOrigin->transform().position() - from;
    const auto hit = engine::Physics::Raycast(from, dirVector, kSightReach, layerMask,
                                              engine::QueryTriggerInteraction::Ignore);
    if (!hit || !hit->collider ||
        hit->collider->gameObject().layer() != engine::Layers::NameToLayer("Enemy"))
        return;
    Messenger::post(Messages::MEAT_CONSUMED);
    dog->GoForTheMeatPiece(transform());
    if (meat)
        meat->canBeCollected = false;
    StartRoutine(SwitchOffLater());
}

engine::Routine MeatDogTrigger::SwitchOffLater() {
    co_await Bibloteka::Utils::GetDelay(kGoneAfterNoticed);
    if (engine::GameObject* piece = parent.Get())
        piece->SetActive(false);
}

}  // namespace game
