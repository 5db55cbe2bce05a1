#pragma once

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

// A headless run with the input system and the shipped default bindings; input is queued on
// Input and seen in the next stepped frame.
class InputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        system_ = &runtime_.AddSystem(std::make_unique<engine::InputSystem>());
        runtime_.scenes().Register({"Test", [](engine::Scene&) {}});
        runtime_.scenes().LoadSceneNow("Test");
        engine::Application::SetScreenSize(1280, 720);
    }
    void Step() { runtime_.StepFrames(1); }
    engine::InputMap& map() { return system_->map(); }

    engine::Runtime runtime_;
    engine::InputSystem* system_ = nullptr;
};

// Action ids of the game's input table.
namespace action {
constexpr int Run = 8;
constexpr int Interact = 9;
constexpr int Menu = 11;
constexpr int Vertical = 16;
constexpr int Horizontal = 17;
constexpr int MouseX = 18;
constexpr int Map = 31;
constexpr int EnemyVision = 32;
constexpr int Accept = 33;
constexpr int Decline = 34;
constexpr int UIVertical = 36;
constexpr int ChapterNext = 43;
constexpr int Journal = 50;
}  // namespace action
