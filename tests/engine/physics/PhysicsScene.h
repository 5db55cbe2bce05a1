/*
 * Gives physics tests a runtime, three named layers, and short ways to place boxes and balls. A
 * derived fixture calls this SetUp first and then Load, whose callback creates the objects while
 * the scene is loading. The layer numbers are valid only after SetUp, because they come from
 * registering names in a table shared by the process, which is reset again on teardown.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/SphereCollider.h"

// A runtime with one loaded scene that the test fills, and helpers for the usual bodies.
class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Layers::ResetToDefaults();
        walls = engine::Layers::Register("Walls");
        furniture = engine::Layers::Register("Furniture");
        player = engine::Layers::Register("LocalPlayer");
    }
    void TearDown() override { engine::Layers::ResetToDefaults(); }

    // Registers the scene and loads it at once, so pointers that the callback stores are ready
    // when this returns. Without an argument the scene is empty.
    void Load(std::function<void(engine::Scene&)> build = [](engine::Scene&) {}) {
        runtime.scenes().Register({"Test", std::move(build)});
        runtime.scenes().LoadSceneNow("Test");
    }

    // The layer and position are set before the collider is added. The returned reference belongs
    // to a component of the new object, so it must not be used after that object is destroyed.
    static engine::BoxCollider& Box(const std::string& name, glm::vec3 position, glm::vec3 size,
                                    int layer = engine::Layers::Default) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.SetLayer(layer);
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    static engine::SphereCollider& Ball(const std::string& name, glm::vec3 position, float radius,
                                        bool trigger = false) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        auto& ball = object.AddComponent<engine::SphereCollider>();
        ball.SetRadius(radius);
        ball.SetIsTrigger(trigger);
        return ball;
    }

public:
    engine::Runtime runtime;
    // Stays -1, which is no valid layer, until SetUp has registered the names.
    int walls = -1;
    int furniture = -1;
    int player = -1;
};
