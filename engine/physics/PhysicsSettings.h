#pragma once

#include <glm/glm.hpp>

namespace engine {

struct PhysicsSettings {
    glm::vec3 gravity{0.0f, -9.81f, 0.0f};  ///< [m/s²]
    float friction = 0.6f;            ///< Coulomb friction of every surface, combined by product
    float restitution = 0.0f;         ///< bounciness of every surface [0..1]
    float rollingFriction = 0.02f;    ///< brakes rolling and spinning bodies so they come to rest
    float minimumMass = 0.001f;       ///< a dynamic body is never lighter than this [kg]
    bool queriesHitTriggers = false;  ///< what QueryTriggerInteraction::UseGlobal means
};

}  // namespace engine
