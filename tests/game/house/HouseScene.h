#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "game/core/GameState.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/house/Interactable.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/SwitchLog.h"

namespace house_test {

constexpr glm::vec2 kScreenCentre{640.0f, 360.0f};  ///< of the 1280 x 720 test screen [px]

// A tappable thing that notes each tap and gives the lock back at once.
class TapCounter : public game::Interactable {
public:
    int clicks = 0;
    void Clicked() override {
        ++clicks;
        InteractionEnd();
    }
};

// Holds the lock for a while, as the piano does for its melody.
class LongAction : public game::Interactable {
public:
    float seconds = 2.0f;  ///< [s]
    int clicks = 0;
    void Clicked() override {
        ++clicks;
        StartRoutine(Play());
    }

private:
    engine::Routine Play() {
        co_await engine::Wait(seconds);
        InteractionEnd();
    }
};

using testsupport::SwitchLog;

// Keeps every bool posted with one message id.
class BoolListener : public engine::Component {
public:
    explicit BoolListener(game::Messages id) : id_(id) {}
    std::vector<bool> values;
    void Heard(bool value) { values.push_back(value); }

protected:
    void Awake() override { game::Messenger::addObserver(id_, this, &BoolListener::Heard); }

private:
    game::Messages id_;
};

// A headless level: input with the shipped bindings, the game's layers, a camera at eye height
// looking along +Z, and a player body on "LocalPlayer" under it. Round choice back to defaults.
class HouseScene : public ::testing::Test {
protected:
    void SetUp() override {
        playerLayer = engine::Layers::Register("LocalPlayer");
        interactableLayer = engine::Layers::Register("Interactable");
        engine::Application::SetScreenSize(1280, 720);
        input = &runtime.AddSystem(std::make_unique<engine::InputSystem>());
    }

    // Loads a level scene with the camera, the player and whatever `build` adds, then steps past
    // the first quarter second so the tap guard is open.
    void Load(const std::function<void()>& build) {
        runtime.scenes().Register(
            {"Level", [this, build](engine::Scene&) {
                 engine::GameObject::Create("Cleaner").AddComponent<game::MessageTablesCleaner>();
                 MakePlayer();
                 build();
             }});
        runtime.scenes().LoadSceneNow("Level");
        runtime.StepFrames(20);
    }

    void MakePlayer() {
        auto& body = engine::GameObject::Create("Player");
        body.SetTag("Player");
        body.SetLayer(playerLayer);
        body.transform().SetPosition({0.0f, 0.9f, 0.0f});
        auto& capsule = body.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        auto& eyes = engine::GameObject::Create("PlayerCamera", &body);
        eyes.SetTag("MainCamera");
        eyes.transform().SetPosition(eyePosition);
        camera = &eyes.AddComponent<engine::Camera>();
        camera->nearClipPlane = kNearPlane;
        player = &body;
    }

    // Where a 0.4 m box goes for its near face to be `distance` beyond the camera's near plane,
    // where a tap's cast starts.
    glm::vec3 BoxAhead(float distance, float sideways = 0.0f) const {
        return eyePosition + glm::vec3(sideways, 0.0f, kNearPlane + distance + 0.2f);
    }
    // Such a box on the interactable layer.
    template <typename T = TapCounter>
    T& Tappable(const std::string& name, float distance, float sideways = 0.0f) {
        auto& object = engine::GameObject::Create(name);
        object.SetLayer(interactableLayer);
        object.transform().SetPosition(BoxAhead(distance, sideways));
        object.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
        return object.AddComponent<T>();
    }

    // The screen point of a world position, for a finger to land on.
    glm::vec2 ScreenPointOf(const glm::vec3& world) const {
        return glm::vec2(camera->WorldToScreenPoint(world));
    }

    // Fingers that all land in one frame, in this order, and lift in the next.
    void TapFrame(const std::vector<glm::vec2>& fingers) {
        int finger = 10;
        for (const glm::vec2& at : fingers) {
            engine::Input::QueueFingerDown(finger, at);
            engine::Input::QueueFingerUp(finger, at);
            ++finger;
        }
        runtime.StepFrames(1);
    }
    void Tap(glm::vec2 at = kScreenCentre) { TapFrame({at}); }
    void Seconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static constexpr float kNearPlane = 0.05f;  ///< of the player's camera [m]

    engine::Runtime runtime;
    testsupport::GameTestEnvironment environment;  ///< after the runtime: reset once it stands
    engine::InputSystem* input = nullptr;
    int playerLayer = -1;
    int interactableLayer = -1;
    glm::vec3 eyePosition{0.0f, 1.7f, 0.0f};
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace house_test
