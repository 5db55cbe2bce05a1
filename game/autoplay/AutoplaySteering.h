#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class FirstPersonInput;
class GameObject;
}  // namespace engine

namespace game {

// The player's thumbs: turns the view towards a point with the look pad and pushes the stick,
// as a person on the touch screen would. The turn is found from where the body and the camera
// point now, so it closes on the target whatever the look sensitivity.
class AutoplaySteering {
public:
    float turnRate = 540.0f;  ///< fastest turn of the view [degrees/s]
    float walkCone = 35.0f;   ///< full stick forward while the heading is this close [degrees]
    float stopCone = 80.0f;   ///< no forward push while facing farther off than this [degrees]

    AutoplaySteering(engine::FirstPersonInput& input, engine::GameObject& body,
                     engine::GameObject& eyes);

    // Turns the view towards `point` this frame; returns the angle still to turn [degrees].
    float LookAt(const glm::vec3& point, float deltaSeconds);
    // Turns the body towards `point` and walks there, the view level.
    void WalkTowards(const glm::vec3& point, float deltaSeconds, float speedScale = 1.0f);
    void Stop();

    // The heading of the body about +Y [degrees], 0 facing +Z.
    float bodyYaw() const;
    float eyesPitch() const;  ///< up is positive [degrees]

private:
    void Turn(float yawError, float pitchError, float deltaSeconds);

    engine::Ref<engine::FirstPersonInput> input_;
    engine::Ref<engine::GameObject> body_;
    engine::Ref<engine::GameObject> eyes_;
};

}  // namespace game
