/*
 * Gives interface tests a running engine with an empty scene and a canvas, plus helpers that build
 * elements, read their screen rects and play finger gestures. Gestures go directly to the event
 * system, without the input queue. Elements are measured in reference units, rects and finger
 * points in screen pixels; the two agree at a scale of 1.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

// A headless runtime with one scene holding one canvas laid out for 1920 x 1080.
class UiFixture : public testing::Test {
protected:
    explicit UiFixture(int screenWidth = 1920, int screenHeight = 1080) {
        engine::Application::SetScreenSize(screenWidth, screenHeight);
        runtime.scenes().Register({"Menu", [](engine::Scene&) {}});
        // Create is given no scene, so one must be loaded before the canvas object is made.
        runtime.scenes().LoadSceneNow("Menu");
        canvasObject = &engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        // The reference resolution keeps its default; the scales that the tests expect rest on it
        // being 1920 x 1080.
        canvas = &canvasObject->AddComponent<engine::Canvas>();
    }

    // An element with an image, anchored at a point of its parent [reference units].
    engine::GameObject& Element(const std::string& name, engine::GameObject* parent,
                                glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        // A null parent puts the element directly under the canvas.
        auto& object = engine::GameObject::Create(name, parent ? parent : canvasObject);
        object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
        object.AddComponent<engine::Image>();
        return object;
    }

    engine::UiRect RectOf(engine::GameObject& object) {
        // The object must have a RectTransform, as the pointer is not checked.
        return object.GetComponent<engine::RectTransform>()->screenRect();
    }

    engine::EventSystem& events() { return engine::EventSystem::Current(); }

    void Tap(glm::vec2 at, int pointer = 0) {
        // Press and release come with no frame between them.
        events().PointerDown(pointer, at);
        events().PointerUp(pointer, at);
    }

    // A finger drawn from one point to another in even steps, one frame each.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 8, int pointer = 0) {
        events().PointerDown(pointer, from);
        for (int i = 1; i <= steps; ++i) {
            // The last step has i == steps and lands on the end point: 300 px in 8 steps moves
            // 37.5 px a frame. The frame after each move lets components follow the finger.
            events().PointerMove(pointer, from + (to - from) * (static_cast<float>(i) / steps));
            runtime.StepFrames(1);
        }
        events().PointerUp(pointer, to);
    }

    engine::Runtime runtime;
    engine::GameObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
};

// The default tolerance, in pixels, absorbs rounding from scales such as 2/3.
inline void ExpectRectNear(const engine::UiRect& actual, const engine::UiRect& expected,
                           float tolerance = 0.05f) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}
