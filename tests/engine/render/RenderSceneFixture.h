/*
 * Sets up a fresh world for each render test: a runtime with an empty scene loaded, a fixed screen
 * size and a tagged main camera, to which tests add cubes and lamps.
 */
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// A headless world with a camera at the origin looking along +Z and helpers to place props.
class RenderSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_.scenes().Register({"Test", [](engine::Scene&) {}});
        // The scene is loaded before any object is created, and it must be registered under this
        // name first.
        runtime_.scenes().LoadSceneNow("Test");
        engine::Application::SetScreenSize(1280, 720);
        auto& object = engine::GameObject::Create("Main Camera");
        object.SetTag("MainCamera");
        camera_ = &object.AddComponent<engine::Camera>();
    }

    engine::MeshRenderer& Prop(const std::string& name, glm::vec3 position,
                               const std::string& shader = "Standard", int layer = 0) {
        // Each prop gets a material of its own, so changing one leaves the others alone. The
        // position is the centre: a cube at z = 5 spans 4.5 to 5.5.
        auto& renderer = engine::MeshRenderer::CreatePrimitive(
            engine::PrimitiveType::Cube, name, std::make_shared<engine::Material>(shader));
        renderer.transform().SetPosition(position);
        renderer.gameObject().SetLayer(layer);
        return renderer;
    }

    engine::Light& Lamp(glm::vec3 position, float range, std::uint8_t sets) {
        auto& object = engine::GameObject::Create("Lamp");
        object.transform().SetPosition(position);
        auto& light = object.AddComponent<engine::Light>();
        light.range = range;
        light.lightSets = sets;
        return light;
    }

    // Members of derived fixtures, such as a draw list, are destroyed before this runtime.
    engine::Runtime runtime_;
    engine::Camera* camera_ = nullptr;
};
