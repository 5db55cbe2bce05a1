#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/gl/UiGlPass.h"

// A frame read back, asked in screen pixels (origin bottom-left, as the interface lays out).
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< top row first

    glm::ivec4 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Pixels of a rect (whole pixels whose centres lie inside) that match.
    int CountIn(const engine::UiRect& rect, auto matches) const {
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rect.Contains({x + 0.5f, y + 0.5f}) && matches(At(x, y)))
                    ++count;
        return count;
    }
    glm::vec3 MeanIn(const engine::UiRect& rect) const {
        glm::dvec3 sum{0.0};
        int count = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (rect.Contains({x + 0.5f, y + 0.5f})) {
                    sum += glm::dvec3(glm::ivec3(At(x, y)));
                    ++count;
                }
        return count ? glm::vec3(sum / static_cast<double>(count)) : glm::vec3(0.0f);
    }
};

inline float Area(const engine::UiRect& rect) {
    return rect.size().x * rect.size().y;
}
inline bool IsBlack(const glm::ivec4& c) {
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// A windowless GL context, a 640x360 offscreen frame, the renderer with the interface pass,
// and one canvas laid out in screen pixels. No EGL is a failure, not a skip: the machines that
// run the tests have Mesa.
class UiScreenFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 360;

    void SetUp() override {
        auto made = engine::gl::EglContext::CreateSurfaceless();
        ASSERT_TRUE(made.context) << "offscreen rendering needs EGL on Mesa: " << made.error;
        context_ = std::move(made.context);
        runtime_ = std::make_unique<engine::Runtime>();
        output_ = std::make_unique<engine::gl::OffscreenOutput>(kWidth, kHeight);
        renderer_ = &runtime_->AddSystem(std::make_unique<engine::gl::GlRenderer>(*output_));
        pass_ = &engine::gl::UiGlPass::AttachTo(*renderer_);
        runtime_->scenes().Register({"Hud", [](engine::Scene&) {}});
        runtime_->scenes().LoadSceneNow("Hud");
        engine::Application::SetScreenSize(kWidth, kHeight);
        canvasObject_ = &engine::GameObject::Create("Canvas");
        canvasObject_->AddComponent<engine::RectTransform>();
        auto& canvas = canvasObject_->AddComponent<engine::Canvas>();
        canvas.referenceResolution = {kWidth, kHeight};
    }
    void TearDown() override { runtime_.reset(); }  // GL objects go while the context lives

    // An element centred on a screen point with an image of one colour.
    engine::Image& Box(const std::string& name, glm::vec2 centre, glm::vec2 size, glm::vec4 color,
                       engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::Create(name, parent ? parent : canvasObject_);
        auto& rect = object.AddComponent<engine::RectTransform>();
        if (parent)
            rect.SetAnchored({0.5f, 0.5f}, centre, size);
        else
            rect.SetAnchored({0.0f, 0.0f}, centre, size);
        auto& image = object.AddComponent<engine::Image>();
        image.color = color;
        return image;
    }
    static engine::UiRect RectOf(const engine::Component& component) {
        return component.gameObject().GetComponent<engine::RectTransform>()->screenRect();
    }
    Screenshot Frame(int frames = 1) {
        runtime_->StepFrames(frames);
        return Screenshot{kWidth, kHeight, output_->ReadPixels()};
    }

    std::unique_ptr<engine::gl::EglContext> context_;
    std::unique_ptr<engine::gl::OffscreenOutput> output_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::gl::GlRenderer* renderer_ = nullptr;
    engine::gl::UiGlPass* pass_ = nullptr;
    engine::GameObject* canvasObject_ = nullptr;
};
