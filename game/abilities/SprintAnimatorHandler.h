#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace game {

// Flashes the sprint button when the sprint potion's run starts.
class SprintAnimatorHandler : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Highlight(bool started);
};

}  // namespace game
