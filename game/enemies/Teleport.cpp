/*
 * The gates share a static record of the gate last arrived in and the run it happened in. A jump
 * sets the player down inside a trigger, whose gate finds itself in that record and does nothing;
 * stepping out of it clears the record.
 */
#include "game/enemies/Teleport.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "game/round/PlayerManager.h"

namespace game {

void Teleport::Start() {
    exitGates.clear();
    for (engine::GameObject* gate : engine::GameObject::FindGameObjectsWithTag(kGateTag))
        exitGates.emplace_back(gate);
    if (!player)
        player = PlayerManager::Instance().Player();
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "teleportLoop");
}

void Teleport::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || exitGates.empty() || !player)
        return;
    // Statics outlive a run, so a record from an earlier run must not count.
    if (arrivedRun_ == engine::Runtime::generation() && arrivedIn_.Get() == &gameObject())
        return;
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "teleportJump");
    const auto& gate = exitGates[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(exitGates.size())))];
    if (!gate)
        return;
    // Recorded before the move, so the entry that the move causes already finds it.
    arrivedIn_ = gate;
    arrivedRun_ = engine::Runtime::generation();
    player->transform().SetPosition(gate->transform().position());
}

void Teleport::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && arrivedIn_.Get() == &gameObject())
        arrivedIn_ = nullptr;
}

}  // namespace game
