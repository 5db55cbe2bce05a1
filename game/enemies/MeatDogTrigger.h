#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "engine/routine/Routine.h"

namespace game {

class Meat;

// The volume around a piece of meat: a dog that comes into it and has the piece in view goes to
// it and eats it.
class MeatDogTrigger : public engine::Component {
public:
    static constexpr float kSightReach = 4.0f;        ///< the piece to the dog's eyes [m]
    static constexpr float kGoneAfterNoticed = 2.0f;  ///< [s]
    static constexpr float kLineLift = 0.2f;          ///< line test start above the piece [m]

    engine::Ref<engine::GameObject> parent;  ///< the piece, switched off after eating
    glm::vec3 dirVector{0.0f};               ///< of the last line test
    engine::LayerMask layerMask;             ///< what the line test can hit
    engine::Ref<Meat> meatInteraction;       ///< the piece's own pick-up

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine SwitchOffLater();
};

}  // namespace game
