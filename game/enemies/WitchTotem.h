#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/core/Difficulty.h"

namespace engine {
class Collider;
class Material;
class ParticleSystem;
}  // namespace engine

namespace game {

class TotemSound;

// One of the witch's traps. Lit, its trigger waits for the player; the player walking in opens
// the timing test. Passed, the totem dissolves; failed, it bursts, curses the player and calls
// the witch. Either way the manager lights another one on another floor.
class WitchTotem : public engine::Component {
public:
    static constexpr float kBurstSeconds = 0.05f;       ///< growth before it goes [s]
    static constexpr float kBurstScale = 1.4f;          ///< a failed totem grows this much [x]
    static constexpr float kDissolveGrowScale = 1.2f;   ///< a passed totem first grows [x]
    static constexpr float kDissolveSeconds = 0.15f;    ///< then shrinks to nothing [s]
    static constexpr float kSoundFadeSeconds = 1.0f;    ///< [s]
    static constexpr float kBurstLingerSeconds = 2.0f;  ///< before a failed totem is off [s]
    static constexpr int kBurstParticles = 7;
    static constexpr glm::vec4 kParticleColour{0.5f, 0.5f, 0.5f, 0.53f};

    engine::Ref<engine::GameObject> totemModelT;  ///< the visible model
    std::shared_ptr<engine::Material> material;   ///< the glow that fades as it goes
    engine::Ref<engine::ParticleSystem> ps;
    int totemType = 0;  ///< the potion effect a failure inflicts
    engine::Ref<TotemSound> totemSound;
    engine::Ref<engine::Collider> coll;  ///< its own trigger

    // The curse's share of the effect's duration.
    static float PotionDurationMultiplier(Difficulty difficulty);

    void Explode(bool inflictCurseOnThePlayer);
    // Its trigger is armed: the player walking in would open the test.
    bool IsArmed() const;

protected:
    void OnEnable() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Light();
    void SetModelScale(float scale);
    void SetAlpha(float alpha);
    void GoOut();
    engine::Routine Burst();
    engine::Routine Dissolve();
    engine::Routine RearmWhenTheTestCloses();

    glm::vec4 litColour_{1.0f};
    glm::vec3 modelScale_{1.0f};  ///< the model's own scale, lit [x]
    bool litLookKnown_ = false;
};

}  // namespace game
