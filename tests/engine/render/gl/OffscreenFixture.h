/*
 * Gives a rendering test a live renderer on an offscreen target and hands each frame back as plain
 * bytes. SetUp makes the GL context, StartRun builds a runtime, output and renderer on it, and the
 * helpers put cameras, props and lamps into the loaded scene. Frame then steps the runtime once
 * and reads the output into a Picture for the test to sample. The GL objects must go before the
 * context, which TearDown and the order of the members both see to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"

// What the frame looks like, read back top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    glm::ivec4 At(int x, int y) const {
        // Four bytes a pixel: in a 320-wide picture (2, 1) starts at byte (1 * 320 + 2) * 4 =
        // 1288. Coordinates are not checked, so callers must stay inside the frame.
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Sum of the three colour channels, 0 to 765; alpha is left out.
    int Brightness(int x, int y) const {
        const glm::ivec4 c = At(x, y);
        return c.r + c.g + c.b;
    }
    int CountWhere(auto predicate) const {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                count += predicate(At(x, y)) ? 1 : 0;
        return count;
    }
};

// A windowless GL context, a 320x180 offscreen frame and the renderer in a fresh run. No EGL
// is a failure, not a skip: the machines that run the tests have Mesa.
class OffscreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void SetUp() override {
        auto made = engine::gl::EglContext::CreateSurfaceless();
        // A fatal failure here leaves SetUp, so StartRun never works without a context.
        ASSERT_TRUE(made.context) << "offscreen rendering needs EGL on Mesa: " << made.error;
        context_ = std::move(made.context);
        StartRun();
    }
    // A fresh run on the same context.
    void StartRun() {
        // The old runtime goes first: its renderer was built on the old output, which is replaced
        // below, and two runtimes never exist at once.
        runtime_.reset();
        runtime_ = std::make_unique<engine::Runtime>();
        output_ = std::make_unique<engine::gl::OffscreenOutput>(kWidth, kHeight);
        // The runtime owns the renderer; renderer_ only borrows it and is renewed by each
        // StartRun.
        renderer_ = &runtime_->AddSystem(std::make_unique<engine::gl::GlRenderer>(*output_));
        runtime_->scenes().Register({"Test", [](engine::Scene&) {}});
        runtime_->scenes().LoadSceneNow("Test");
        engine::Application::SetScreenSize(kWidth, kHeight);
    }
    void TearDown() override { runtime_.reset(); }  // GL objects go while the context lives

    engine::Camera& MakeCamera(const std::string& name, glm::vec3 position = glm::vec3(0.0f)) {
        auto& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        return object.AddComponent<engine::Camera>();
    }
    engine::MeshRenderer& Prop(engine::PrimitiveType type, glm::vec3 position, glm::vec4 color,
                               const std::string& shader = "Standard") {
        auto material = std::make_shared<engine::Material>(shader);
        material->SetColor(color);
        auto& renderer = engine::MeshRenderer::CreatePrimitive(type, "Prop", material);
        renderer.transform().SetPosition(position);
        return renderer;
    }
    engine::Light& Lamp(glm::vec3 position, float range = 10.0f, float intensity = 1.5f) {
        auto& object = engine::GameObject::Create("Lamp");
        object.transform().SetPosition(position);
        auto& light = object.AddComponent<engine::Light>();
        light.color = glm::vec3(1.0f);
        light.range = range;
        light.intensity = intensity;
        return light;
    }
    Picture Frame() {
        runtime_->StepFrames(1);
        return Picture{kWidth, kHeight, output_->ReadPixels()};
    }

    // Members are destroyed in reverse order, so the context, declared first, goes last.
    std::unique_ptr<engine::gl::EglContext> context_;
    std::unique_ptr<engine::gl::OffscreenOutput> output_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::gl::GlRenderer* renderer_ = nullptr;
};
