#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"

// A headless run with input and physics, and builders for the rooms the character tests walk
// through. Input queued on engine::Input is seen in the next stepped frame.
class CharacterScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::ResetToDefaults();
        engine::Input::Reset();
        inputSystem = &runtime.AddSystem(std::make_unique<engine::InputSystem>());
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::Layers::ResetToDefaults();
    }

    void Load(std::function<void(engine::Scene&)> build) {
        runtime.scenes().Register({"Test", std::move(build)});
        runtime.scenes().LoadSceneNow("Test");
    }

    static engine::BoxCollider& Box(const std::string& name, glm::vec3 centre, glm::vec3 size) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // A 40 m square floor whose top is at y = 0.
    static void Floor() { Box("Floor", {0.0f, -0.5f, 0.0f}, {40.0f, 1.0f, 40.0f}); }
    // A flight of solid steps rising along +Z from z = 1, then a 10 m landing at the top.
    static void Staircase(int steps, float rise, float going, float width) {
        for (int i = 0; i < steps; ++i) {
            float top = rise * static_cast<float>(i + 1);
            float z = 1.0f + going * static_cast<float>(i);
            Box("Step" + std::to_string(i), {0.0f, top * 0.5f, z + going * 0.5f},
                {width, top, going});
        }
        float landing = rise * static_cast<float>(steps);
        float end = 1.0f + going * static_cast<float>(steps);
        Box("Landing", {0.0f, landing * 0.5f, end + 5.0f}, {width, landing, 10.0f});
    }

    engine::Runtime runtime;
    engine::InputSystem* inputSystem = nullptr;
};

// Action ids of the game's input table.
namespace action {
constexpr int Run = 8;
constexpr int Vertical = 16;
constexpr int Horizontal = 17;
constexpr int MouseX = 18;
constexpr int MouseY = 19;
}  // namespace action
