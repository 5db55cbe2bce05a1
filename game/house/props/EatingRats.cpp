#include "game/house/props/EatingRats.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Waits.h"
#include "game/enemies/NavAgent.h"

namespace game {

// The volume goes off once the rats run: they stand beside it, not under it, or they would go
// with it.
void EatingRats::Start() {
    for (const engine::Ref<engine::GameObject>& rat : rats) {
        if (rat && rat->transform().parent() == &transform()) {
            engine::Transform* above = transform().parent();
            rat->SetParent(above ? &above->gameObject() : nullptr, true);
        }
    }
}

void EatingRats::OnTriggerEnter(engine::Collider& other) {
    if (scattering_ || !other.gameObject().CompareTag("Player"))
        return;
    scattering_ = true;
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "eatingRats");
    StartRoutine(Scatter());
}

engine::Routine EatingRats::Scatter() {
    co_await engine::Wait(kScatterDelay);
    for (const engine::Ref<engine::GameObject>& rat : rats) {
        if (!rat)
            continue;
        if (auto* patrol = rat->GetComponent<Patrol>())
            patrol->SetEnabled(true);
    }
    gameObject().SetActive(false);
}

}  // namespace game
