#include "game/enemies/WitchTotem.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/enemies/TimingMinigame.h"
#include "game/enemies/TotemSound.h"
#include "game/enemies/WitchTotemManager.h"
#include "game/levels/LevelLayers.h"

namespace game {

float WitchTotem::PotionDurationMultiplier(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Casual:
            return 0.16f;
        case Difficulty::Easy:
            return 0.2f;
        case Difficulty::Normal:
            return 0.3f;
        case Difficulty::Hard:
            return 0.4f;
        case Difficulty::Nightmare:
            return 0.5f;
    }
    return 0.3f;
}

void WitchTotem::OnEnable() {
    // The model and the glow are handed over after the component is made: their lit look is
    // taken the first time it lights.
    if (!litLookKnown_ && totemModelT && material) {
        modelScale_ = totemModelT->transform().localScale();
        litColour_ = material->color();
        litLookKnown_ = true;
    }
    Light();
}

// Every time it comes on it is whole again, turned a new way. Outside Witch rounds the manager
// puts every totem away before anyone meets one: nothing is armed and nothing is drawn, so the
// other rounds replay as they would without totems.
void WitchTotem::Light() {
    const bool witchRound = GameState::enemy == Enemy::Witch;
    if (coll)
        coll->SetEnabled(witchRound);
    if (engine::Collider* hum =
            totemSound ? totemSound->gameObject().GetComponent<engine::Collider>() : nullptr)
        hum->SetEnabled(witchRound);
    if (!witchRound)
        return;
    totemType = 0;
    if (engine::ParticleSystem* particles = ps.Get())
        particles->SetStartColor(kParticleColour);
    if (material)
        material->SetColor(litColour_);
    SetModelScale(1.0f);
    if (engine::GameObject* model = totemModelT.Get()) {
        const float yaw = static_cast<float>(engine::Random::RangeInclusive(0, 359));
        model->transform().SetLocalRotation(
            glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

bool WitchTotem::IsArmed() const {
    return gameObject().activeInHierarchy() && coll && coll->enabled();
}

void WitchTotem::OnTriggerEnter(engine::Collider& other) {
    // The player's body alone springs the trap; the witch walks through her own totems.
    if (other.gameObject().layer() != LevelLayers::Index("LocalPlayer"))
        return;
    if (!coll || !coll->enabled())
        return;
    coll->SetEnabled(false);
    engine::Ref<WitchTotem> self(this);
    const bool opened = TimingMinigame::Instance().StartMinigame([self](bool success) {
        WitchTotem* totem = self.Get();
        if (!totem || !totem->gameObject().activeInHierarchy())
            return;
        if (success)
            totem->StartRoutine(totem->Dissolve());
        else
            totem->Explode(true);
    });
    // Another test is open: this totem waits for it to close and is armed again.
    if (!opened)
        StartRoutine(RearmWhenTheTestCloses());
}

engine::Routine WitchTotem::RearmWhenTheTestCloses() {
    co_await engine::WaitUntil(
        [] { return !TimingMinigame::HasInstance() || !TimingMinigame::Instance().IsOpen(); });
    if (coll)
        coll->SetEnabled(true);
}

void WitchTotem::Explode(bool inflictCurseOnThePlayer) {
    if (inflictCurseOnThePlayer)
        Messenger::post(Messages::WITCH_TRAP_ACTIVATED, totemType,
                        PotionDurationMultiplier(GameState::difficulty));
    engine::AudioManager::Current().PlaySound3DAtTransform("fx", transform(), 1.0f, "totem_fail");
    if (engine::ParticleSystem* particles = ps.Get())
        particles->Emit(kBurstParticles);
    StartRoutine(Burst());
}

engine::Routine WitchTotem::Burst() {
    co_await Bibloteka::Utils::ChangeOverTime(kBurstSeconds, [this](float t) {
        SetModelScale(1.0f + (kBurstScale - 1.0f) * t);
        SetAlpha(1.0f - t);
    });
    GoOut();
    co_await Bibloteka::Utils::GetDelay(kBurstLingerSeconds);
    gameObject().SetActive(false);
}

engine::Routine WitchTotem::Dissolve() {
    co_await Bibloteka::Utils::ChangeOverTime(
        kBurstSeconds, [this](float t) { SetModelScale(1.0f + (kDissolveGrowScale - 1.0f) * t); });
    co_await Bibloteka::Utils::ChangeOverTime(kDissolveSeconds, [this](float t) {
        SetModelScale(kDissolveGrowScale * (1.0f - t));
        SetAlpha(1.0f - t);
    });
    GoOut();
    gameObject().SetActive(false);
}

void WitchTotem::GoOut() {
    WitchTotemManager::Instance().NotifyOfTotemDeactivation(*this);
    if (TotemSound* sound = totemSound.Get())
        sound->StopSoundLoop();
}

void WitchTotem::SetModelScale(float scale) {
    if (engine::GameObject* model = totemModelT.Get())
        model->transform().SetLocalScale(modelScale_ * scale);
}

void WitchTotem::SetAlpha(float alpha) {
    if (material)
        material->SetColor({litColour_.r, litColour_.g, litColour_.b, litColour_.a * alpha});
}

}  // namespace game
