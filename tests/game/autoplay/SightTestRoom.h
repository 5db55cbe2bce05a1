#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"

// Pieces of the small rooms the sight tests build by hand: a named layer that may not exist yet,
// and a box collider standing in for a bag, a wall or the monster.
inline int SightTestLayer(const char* name) {
    const int layer = engine::Layers::NameToLayer(name);
    return layer >= 0 ? layer : engine::Layers::Register(name);
}

inline engine::GameObject& SightTestBox(const char* name, const char* layer, const glm::vec3& at,
                                        const glm::vec3& size, const char* tag = "Untagged") {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.SetTag(tag);
    object.SetLayer(SightTestLayer(layer));
    object.transform().SetPosition(at);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
}

// The player's eyes: a camera at head height looking down +Z.
inline engine::Camera& SightTestCamera() {
    engine::GameObject& eye = engine::GameObject::Create("Eye");
    eye.transform().SetPosition({0.0f, 1.6f, 0.0f});
    return eye.AddComponent<engine::Camera>();
}
