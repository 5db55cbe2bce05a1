/*
 * Builds the player as a root with a capsule and two children, one marking the heart and one
 * carrying the main camera. Other code finds them by tag, so the tag strings must not change on
 * their own.
 */
#include "game/levels/PlayerRig.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelLayers.h"

namespace game {

engine::GameObject& PlayerRig::Build(const glm::vec3& feet, float yawDegrees) {
    engine::GameObject& player = engine::GameObject::Create("Player");
    player.SetTag("Player");
    // Set before the children are made, since both copy this layer.
    player.SetLayer(LevelLayers::Index("LocalPlayer"));
    // The root's origin is at the feet, so the heights below count from the floor.
    player.transform().SetPosition(feet);
    // Turns about the vertical axis only, which keeps the capsule upright.
    player.transform().SetRotation(
        glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f)));
    auto& body = player.AddComponent<engine::CapsuleCollider>();
    body.SetRadius(kBodyRadius);
    body.SetHeight(kBodyHeight);
    // Half of 1.8 m puts the centre at 0.9 and the bottom at the feet.
    body.SetCenter({0.0f, kBodyHeight * 0.5f, 0.0f});

    engine::GameObject& heart = engine::GameObject::Create("Heart", &player);
    heart.SetTag("Heart");
    heart.SetLayer(player.layer());
    heart.transform().SetLocalPosition({0.0f, kHeartHeight, 0.0f});

    engine::GameObject& eyes = engine::GameObject::Create("MainCamera", &player);
    eyes.SetTag("MainCamera");
    eyes.SetLayer(player.layer());
    eyes.transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    auto& camera = eyes.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 60.0f;
    // The pick-up animation draws its copies with a camera of its own.
    camera.cullingMask &= ~(1u << LevelLayers::Index("CollectibleAnimation"));
    return player;
}

}  // namespace game
