#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace game {

class ModelBuilder;

// The three monster objects of every level, switched off until the round's monster manager
// switches one on: "Enemy_Krasue" (with a Krasue and a witch model), "Enemy_Charlie" and
// "Enemy_Dog". Each has its agent, eye point, eye camera, face point and overlay camera. The
// models hang their moving parts from named pivots that their animations turn: the Krasue's
// "Head", "Organs" and "Entrails", the witch's and Charlie's "Upper" body, the dog's "Body",
// "Head" and four legs ("FrontLeftLeg"...).
class MonsterRig {
public:
    static engine::GameObject& BuildKrasue(ModelBuilder& models, const glm::vec3& feet);
    static engine::GameObject& BuildCharlie(ModelBuilder& models, const glm::vec3& feet);
    static engine::GameObject& BuildDog(ModelBuilder& models, const glm::vec3& feet);
};

}  // namespace game
