#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace engine {
class BoxCollider;
class Collider;
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace engine

namespace game {

// A door, lid or drawer that opens on one tap and closes on the next, moving between its
// closed pose (where it starts) and the pose of `endTransform`. The tap starts the movement,
// marks the piece searched, flips `isOpen`, gives the interaction lock back and plays the
// piece's sound; each kind adds its own extras and end of movement.
//
// Goes on the moving part, beside its tap collider. Without a rigid body the part's own
// transform is moved.
class OpeningFurniture : public Interactable {
public:
    // references
    engine::Ref<engine::GameObject> endTransform;     ///< the fully open pose
    engine::Ref<engine::Collider> furnitureCollider;  ///< the part's own (tap) collider
    engine::Ref<engine::Rigidbody> rigidb;            ///< moves the part, when it has one
    engine::Ref<engine::MeshRenderer> furnitureRenderer;
    std::shared_ptr<engine::Material> materialAfterInteraction;  ///< marks it searched; optional
    engine::Ref<engine::GameObject> collectible;  ///< the item inside, taken when it opens
    std::string collectibleName;  ///< the item inside by object name, found when it starts
    // Taps pass through triggers: while a door stands open as a trigger, this solid copy of its
    // box takes the taps that shut it again. Made by the doors that turn into triggers.
    engine::Ref<engine::BoxCollider> openTapCollider;

    // tuning
    float totalTime = 0.5f;                   ///< length of one opening or closing [s]
    std::string soundGroupName = "cupboard";  ///< played on every tap; empty for silence

    // state
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< the closed pose (world)
    glm::vec3 startPosition{0.0f};                    ///< the closed pose (world) [m]
    bool isOpen = false;

    void Clicked() final;
    std::string_view HintTerm() const override { return isOpen ? "HintClose" : "HintOpen"; }

protected:
    void Start() override;

    // What the kind does before the movement starts (the suitcase shows its note first).
    virtual void BeforeMovement() {}
    // First step of the movement, inside the tap.
    virtual void MovementBegins() {}
    // Puts the part `t` (0 to 1) of the way through an opening or a closing.
    virtual void ApplyPose(bool opening, float t);
    // After the movement; `isOpen` already tells the new state.
    virtual void MovementEnds() {}
    // Member extras after the sound.
    virtual void AfterTap() {}

    // Takes the item inside without a tap of its own, while it is still there.
    void TapCollectible();
    // Doors: off while they swing; solid once shut, so sight stops at them; a trigger once
    // open, to walk in, with the open tap collider taking the taps.
    void MakeOpenTapCollider();
    void DisableDoorColliders();
    void RestoreColliderAsDoor();
    void PlayAtFurniture(const std::string& group, const std::string& variation = {});

private:
    engine::Routine Movement();
    void SetRotation(const glm::quat& rotation);
    void FindCollectible();
};

}  // namespace game
