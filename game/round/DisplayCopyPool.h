#pragma once

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Copies of display templates (a bag, an eye, a key drawn with mesh renderers) handed out and
// taken back, so that a pick-up animation builds no objects once each kind has been seen. A copy
// reproduces the template's children, poses and renderers.
class DisplayCopyPool {
public:
    // An active copy at the given pose, in the scene of the template.
    engine::GameObject& Take(engine::GameObject& templateObject, const glm::vec3& position,
                             const glm::quat& rotation);
    void Return(engine::GameObject& copy);
    std::size_t idleCount() const;

private:
    static engine::GameObject& Copy(const engine::GameObject& source, engine::GameObject* parent);
    struct Idle {
        engine::Ref<engine::GameObject> templateObject;
        std::vector<engine::Ref<engine::GameObject>> copies;
    };
    std::vector<Idle> idle_;
    std::map<const engine::GameObject*, engine::Ref<engine::GameObject>> templateOf_;
};

}  // namespace game
