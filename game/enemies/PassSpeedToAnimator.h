#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace game {

// Lets a monster's walk animation follow the speed its agent is set to.
class PassSpeedToAnimator : public engine::Component {
public:
    static constexpr const char* kSpeedParameter = "agent_speed";

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::Animator> animator;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
