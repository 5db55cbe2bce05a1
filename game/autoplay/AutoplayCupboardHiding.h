#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "game/autoplay/AutoplayCupboard.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayThreat.h"
#include "game/autoplay/AutoplayTuning.h"

namespace game {

class AutoplayRoute;
class AutoplaySight;

// Hiding in a cupboard: choosing one it can get into and shut before the monster is near, then
// opening it from in front, stepping in, tapping the door shut, keeping still, and stepping out.
class AutoplayCupboardHiding {
public:
    // In order.
    enum class Step { Opening, GettingIn, Shutting, Staying, Leaving };

    struct Choice {
        float score = 0.0f;  ///< weighed like a hideout's [m]
        std::optional<AutoplayMemory::ThingId> piece;
        std::optional<AutoplayCupboard> cupboard;
    };

    explicit AutoplayCupboardHiding(const AutoplayTuning& tuning) : tuning_(tuning) {}

    // The best remembered cupboard it can get into and shut before the monster arrives; marks
    // the ones that turn out too small or with nowhere to stand.
    Choice Choose(AutoplayMemory& memory, const AutoplaySight& sight,
                  const AutoplayThreat& threat) const;

    void Begin(Choice choice, float roundTime);
    // One frame of hiding; false once it is over, given up or come out.
    bool Advance(AutoplayHands& hands, AutoplayMemory& memory, const AutoplayRoute& route,
                 const glm::vec3& feet, float deltaSeconds, float roundTime);
    // Peeking out into the monster: back in, and shut again.
    void BackInIfLeaving(const glm::vec3& feet, float roundTime);

    bool active() const { return cupboard_.has_value(); }
    Step step() const { return step_; }
    const AutoplayCupboard* cupboard() const { return cupboard_ ? &*cupboard_ : nullptr; }

private:
    void Next(Step step, float roundTime);
    void End(bool givenUp, AutoplayMemory& memory, float roundTime);
    void Open(AutoplayHands& hands, AutoplayMemory& memory, const AutoplayRoute& route,
              float deltaSeconds, float roundTime);
    void GetIn(AutoplayHands& hands, AutoplayMemory& memory, const glm::vec3& feet,
               float deltaSeconds, float roundTime);
    void Shut(AutoplayHands& hands, AutoplayMemory& memory, float deltaSeconds, float roundTime);
    void Stay(AutoplayHands& hands, float deltaSeconds, float roundTime);
    void Leave(AutoplayHands& hands, AutoplayMemory& memory, const AutoplayRoute& route,
               const glm::vec3& feet, float deltaSeconds, float roundTime);

    const AutoplayTuning& tuning_;
    std::optional<AutoplayCupboard> cupboard_;  // the one it is hiding in
    std::optional<AutoplayMemory::ThingId> piece_;
    Step step_ = Step::Opening;
    float stepTime_ = 0.0f;  // [s] on the current step
    int stepTaps_ = 0;       // on the current step
    bool ended_ = false;     // this frame's step ended the hiding
};

}  // namespace game
