/*
 * Builds the player that the first-person tests drive and records what its event handler reports.
 * A test calls LoadRoom, or calls Load with a builder that runs SpawnPlayer, before it touches the
 * component pointers. Helpers then queue input for the next stepped frame, and footsteps and state
 * changes collect in steps and changes in the order they are reported.
 */
#pragma once

#include <vector>

#include "CharacterScene.h"
#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonFootsteps.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/input/InputCodes.h"
#include "engine/physics/CapsuleCollider.h"

// The player as the levels build it: a capsule body with the first-person components and the
// eyes on a child 1.6 m up. Records the footsteps and state changes the handler passes on.
class PlayerRigScene : public CharacterScene {
protected:
    void SpawnPlayer(glm::vec3 feet) {
        engine::GameObject& root = engine::GameObject::Create("Player");
        root.transform().SetPosition(feet);
        auto& capsule = root.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        // Half the height, which puts the bottom of the capsule at the object's origin; that is
        // why the root position can be read as the feet.
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        handler = &root.AddComponent<engine::FirstPersonEventHandler>();
        input = &root.AddComponent<engine::FirstPersonInput>();
        controller = &root.AddComponent<engine::FirstPersonController>();
        footsteps = &root.AddComponent<engine::FirstPersonFootsteps>();
        engine::GameObject& eyes = engine::GameObject::Create("MainCamera", &root);
        eyes.transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        camera = &eyes.AddComponent<engine::FirstPersonCamera>();
        player = &root;
        // Must come before a test switches the state, since an undefined name is answered with
        // Unknown.
        DefineUnsteadyState();
        handler->AddFootstepListener(
            this, [this](const engine::FootstepEvent& step) { steps.push_back(step); });
        handler->AddStateListener(this, [this](const engine::FirstPersonStateEvent& change) {
            // Copies the name into a string, so the record does not depend on the event after the
            // callback.
            changes.push_back({change.source, std::string(change.state), change.on});
        });
    }
    // A state of the game's kind: a slower walk, a swaying view and uneven steps.
    void DefineUnsteadyState() {
        // Multiplies, so that it combines with the pace in use: 4.5 m/s running becomes 2.7. Each
        // of the three components gets its own definition under the same name and is switched
        // separately.
        controller->states().Define("Unsteady", [](engine::FirstPersonMotion& motion) {
            motion.speedScale *= 0.6f;
            motion.lookSwayAngle = 7.0f;
            motion.lookSwayFrequency = 0.3f;
        });
        camera->states().Define("Unsteady", [](engine::FirstPersonCameraMotion& motion) {
            motion.rollSwayAngle = 6.0f;
            motion.swayFrequency = 0.25f;
        });
        footsteps->states().Define(
            "Unsteady", [](engine::FootstepMotion& motion) { motion.strideJitter = 0.35f; });
    }
    // A floor, and the player standing on it at the origin, facing +Z.
    void LoadRoom() {
        Load([this](engine::Scene&) {
            Floor();
            SpawnPlayer({0.0f, 0.0f, 0.0f});
        });
        // Start hooks run in the first frame, so input queued after this meets a rig that has
        // already started.
        runtime.StepFrames(2);
    }

    glm::vec3 feet() const { return player->transform().position(); }
    // The key stays down over later frames until it is queued again with down = false.
    static void Hold(engine::Key key, bool down = true) { engine::Input::QueueKey(key, down); }
    // The pointer position is the same in each call; the delta is what turns the view.
    static void MoveMouse(glm::vec2 delta) { engine::Input::QueueMouseMove({640, 360}, delta); }

    struct Change {
        const engine::Component* source;
        std::string state;
        bool on;
        // Compares the source by address, so two components switching the same state give
        // different records.
        bool operator==(const Change&) const = default;
    };

    engine::GameObject* player = nullptr;
    engine::FirstPersonEventHandler* handler = nullptr;
    engine::FirstPersonInput* input = nullptr;
    engine::FirstPersonController* controller = nullptr;
    engine::FirstPersonFootsteps* footsteps = nullptr;
    engine::FirstPersonCamera* camera = nullptr;
    std::vector<engine::FootstepEvent> steps;
    std::vector<Change> changes;
};
