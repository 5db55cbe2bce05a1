#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/abilities/PotionEffect.h"
#include "game/core/CustomSingleton.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

// Runs the potions' effects, one at a time. Each round draws which colour belongs to which kind
// (the hint icons on the walls tell), thins the bottles out, and then: a potion alone starts its
// kind's effect, a second one during it the combination of both, a witch's curse its own kind's
// effect. Every change ends the running effect before the next begins, and changes asked for
// while one is under way wait their turn, so no effect is ever left running unseen.
class PotionEffectManager : public CustomSingleton<PotionEffectManager> {
public:
    static constexpr const char* kBottleTag = "Potion";
    static constexpr int kMostBottles = 20;  ///< bottles a round keeps at most

    // the effects, indexed as the potions drink them
    std::vector<engine::Ref<PotionEffect>> basicEffects;     ///< by potion id
    std::vector<engine::Ref<PotionEffect>> compoundEffects;  ///< id + running basic × count
    // the two colours
    std::shared_ptr<engine::Material> redBottle;
    std::shared_ptr<engine::Material> greenBottle;
    std::shared_ptr<engine::Material> redIcon;
    std::shared_ptr<engine::Material> greenIcon;

    engine::Ref<PotionEffect> currentEffect;
    int basicEffectsCount = 0;
    int greenKind = 0;  ///< the kind whose bottles are green this round (the draw)

    void msg_ActivatePotion(int potionId);
    void msg_ActivateWitchTotemVersionOfTheEffect(int potionId, float durationMultiplier);
    void msg_PotionExpired();

    // A change of effect is asked for or under way.
    bool IsChanging() const { return working_ || !requests_.empty(); }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Request {
        bool expire = false;  ///< the countdown ran out; otherwise an activation
        int potionId = 0;
        bool ignoreEffectStacking = false;
        float durationMultiplier = 1.0f;
    };

    void ColourIcons();
    void ThinOutBottles(std::vector<engine::GameObject*>& bottles);
    void ColourBottles(const std::vector<engine::GameObject*>& bottles);
    void Enqueue(const Request& request);
    engine::Routine RunRequests();
    engine::Routine ActivatePotionEffect(Request request);
    engine::Routine EndCurrentEffect();
    PotionEffect* Choose(const Request& request, PotionEffect* ended) const;

    std::deque<Request> requests_;
    bool working_ = false;
    int activationsAhead_ = 0;  ///< asked for and not yet counting down
};

}  // namespace game
