/*
 * Gives an object an outline that grows as the object tagged "Heart" comes nearer, on Casual and
 * Easy only. Start takes the renderer's own material and remembers its shader; Update swaps
 * between that shader and the outline one by distance and sets the width.
 */
#include "game/house/InteractableHighlight.h"

#include "engine/render/MeshRenderer.h"
#include "game/core/GameState.h"

namespace game {

void InteractableHighlight::Start() {
    if (!highlightShader)
        highlightShader = engine::Shader::Find(kShaderName);
    if (!playerHeart)
        playerHeart = engine::GameObject::FindWithTag("Heart");
    if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) {
        renderer->material();  // makes the renderer's own copy, so only this object glows
        material = renderer->materials().front();
        originalShader = &material->shader();
    }
    // Read once, so a difficulty changed later has no effect on this object.
    highlightEnabled =
        GameState::difficulty == Difficulty::Casual || GameState::difficulty == Difficulty::Easy;
}

void InteractableHighlight::Update() {
    // Without a renderer the material stays unset, and the object is then left alone.
    if (!highlightEnabled || !material || !playerHeart)
        return;
    const glm::vec3 offset = transform().position() - playerHeart->transform().position();
    const float distanceSquared = glm::dot(offset, offset);
    if (distanceSquared < kOutlineDistanceSquared) {
        // The shader is swapped only when it differs, while the width below is set on every frame
        // in range because the distance keeps changing.
        if (highlightShader && &material->shader() != highlightShader)
            material->SetShader(*highlightShader);
        // The width is 0 at the edge of the range, so the outline fades in without a jump, and
        // reaches kOutlineDistanceSquared / kOutlineScale at distance 0. At half the range it
        // already has 1 - 0.25 = 0.75 of that, since the distances are squared.
        material->SetFloat("_OutlineWidth",
                           (kOutlineDistanceSquared - distanceSquared) / kOutlineScale);
    } else if (originalShader && &material->shader() != originalShader) {
        material->SetShader(*originalShader);
    }
}

}  // namespace game
