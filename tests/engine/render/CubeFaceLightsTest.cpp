#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CubeFaceLights.h"
#include "engine/render/ShaderPass.h"

namespace {

using engine::CubeFaceLights;
using engine::FrameLight;

// Face numbers of the shared cube: +X, -X, +Y, -Y, +Z, -Z.
constexpr std::uint32_t kPlusY = 2;
constexpr std::uint32_t kMinusX = 1;
constexpr std::uint32_t kMinusZ = 5;

struct Drawn {
    std::uint32_t firstFace;
    std::uint32_t faces;
    std::vector<std::uint16_t> lights;
    bool operator==(const Drawn&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Drawn& d) {
    out << "faces " << d.firstFace << "+" << d.faces << " lamps";
    for (auto light : d.lights)
        out << ' ' << light;
    return out;
}

class CubeFaceLightsTest : public ::testing::Test {
protected:
    // A cube at `position` scaled by `size`, lit by every lamp of the frame in the given order.
    engine::DrawItem Cube(glm::vec3 position, glm::vec3 size) {
        engine::DrawItem item;
        item.mesh = engine::Mesh::SharedPrimitive(engine::PrimitiveType::Cube).get();
        item.part = {0, 36};
        item.pass = &pass_;
        item.model = glm::scale(glm::translate(glm::mat4(1.0f), position), size);
        item.lightCount = static_cast<int>(lights_.size());
        for (std::size_t i = 0; i < lights_.size(); ++i)
            item.lights[i] = static_cast<std::uint16_t>(i);
        return item;
    }
    std::vector<Drawn> Split(const engine::DrawItem& item, glm::vec4 eye) {
        std::vector<CubeFaceLights::Run> runs;
        EXPECT_TRUE(CubeFaceLights::Split(item, lights_, eye, runs));
        std::vector<Drawn> drawn;
        for (const auto& run : runs)
            drawn.push_back({run.part.indexStart / 6,
                             run.part.indexCount / 6,
                             {run.lights.begin(), run.lights.begin() + run.lightCount}});
        return drawn;
    }

    engine::ShaderPass pass_;
    std::vector<FrameLight> lights_;
};

// A wall 4 m wide, 3 m high and 20 cm thick whose near face is at z = 4.9, seen from the origin:
// only that face is drawn, with the lamps in front of it and within reach of it.
TEST_F(CubeFaceLightsTest, TheNearFaceOfAWallKeepsOnlyTheLampsThatReachIt) {
    struct Case {
        const char* what;
        glm::vec3 lamp;
        float range;
        bool kept;
    };
    const Case cases[] = {
        {"in the room, close", {0, 0, 3}, 8, true},
        {"in the next room, through the wall", {0, 0, 7}, 8, false},
        {"on the face's plane", {0, 0, 4.9f}, 8, true},
        {"a centimetre behind the face", {0, 0, 4.91f}, 8, false},
        {"in front, beyond its range", {0, 0, -4}, 8, false},
        {"in front, just reaching the face", {0, 0, -2.9f}, 8, true},
        {"off to the side, reaching the face's edge", {5, 0, 4}, 3.5f, true},
        {"off to the side, short of the face's edge", {5, 0, 4}, 3, false},
    };
    for (const Case& c : cases) {
        lights_ = {{c.lamp, glm::vec3(1.0f), c.range}};
        const auto drawn = Split(Cube({0, 0, 5}, {4, 3, 0.2f}), {0, 0, 0, 1});
        const std::vector<std::uint16_t> expected =
            c.kept ? std::vector<std::uint16_t>{0} : std::vector<std::uint16_t>{};
        EXPECT_EQ(drawn, (std::vector<Drawn>{{kMinusZ, 1, expected}})) << c.what;
    }
}

TEST_F(CubeFaceLightsTest, FacesKeepTheCubesLampOrderAndJoinWhenTheyShareLamps) {
    // Seen from up and to the left, the -X and +Y faces show; they lie next to each other in the
    // mesh.
    const glm::vec4 eye{-5, 5, 0, 1};
    lights_ = {{{-3, 3, 0}, glm::vec3(1.0f), 8}, {{-2, 2, 0.2f}, glm::vec3(0.5f), 8}};
    EXPECT_EQ(Split(Cube({0, 0, 0}, glm::vec3(1.0f)), eye),
              (std::vector<Drawn>{{kMinusX, 2, {0, 1}}}));

    lights_.push_back({{2, 3, 0}, glm::vec3(1.0f), 8});  // above, but on the far side of -X
    EXPECT_EQ(Split(Cube({0, 0, 0}, glm::vec3(1.0f)), eye),
              (std::vector<Drawn>{{kMinusX, 1, {0, 1}}, {kPlusY, 1, {0, 1, 2}}}));
}

TEST_F(CubeFaceLightsTest, WhatTheGpuWouldDrawIsKept) {
    lights_ = {{{0, 2, 0}, glm::vec3(1.0f), 8}};
    std::uint32_t drawnFaces = 0;
    auto count = [&](const std::vector<Drawn>& drawn) {
        drawnFaces = 0;
        for (const auto& d : drawn)
            drawnFaces += d.faces;
        return drawnFaces;
    };
    // A mirrored cube winds the other way: every face is drawn.
    EXPECT_EQ(count(Split(Cube({0, 0, 5}, {-1, 1, 1}), {0, 0, 0, 1})), 6u);
    // Faces drawn from both sides.
    pass_.cull = engine::CullMode::Off;
    EXPECT_EQ(count(Split(Cube({0, 0, 5}, glm::vec3(1.0f)), {0, 0, 0, 1})), 6u);
    pass_.cull = engine::CullMode::Back;
    // An orthographic camera looking from up, left and behind sees the same three faces
    // wherever the cube is; the lamp is out of reach of them all.
    EXPECT_EQ(Split(Cube({30, -20, 5}, glm::vec3(1.0f)), {-1, 1, -1, 0}),
              (std::vector<Drawn>{{kMinusX, 2, {}}, {kMinusZ, 1, {}}}));
    // From inside, the GPU culls every face.
    EXPECT_EQ(count(Split(Cube({0, 0, 0}, glm::vec3(4.0f)), {0, 0, 0, 1})), 0u);
}

TEST_F(CubeFaceLightsTest, LeavesAloneWhatIsNotAWholeLitCube) {
    lights_ = {{{0, 2, 0}, glm::vec3(1.0f), 8}};
    std::vector<CubeFaceLights::Run> runs;
    struct Case {
        const char* what;
        std::function<void(engine::DrawItem&, engine::ShaderPass&)> change;
    };
    const Case cases[] = {
        {"a sphere",
         [](auto& item, auto&) {
             item.mesh = engine::Mesh::SharedPrimitive(engine::PrimitiveType::Sphere).get();
         }},
        {"part of a cube",
         [](auto& item, auto&) {
             item.part = {6, 6};
         }},
        {"no lamps", [](auto& item, auto&) { item.lightCount = 0; }},
        {"unlit", [](auto&, auto& pass) { pass.model = engine::ShadingModel::Unlit; }},
        {"an outline", [](auto&, auto& pass) { pass.model = engine::ShadingModel::Outline; }},
    };
    for (const Case& c : cases) {
        pass_ = {};
        engine::DrawItem item = Cube({0, 0, 5}, glm::vec3(1.0f));
        c.change(item, pass_);
        EXPECT_FALSE(CubeFaceLights::Split(item, lights_, {0, 0, 0, 1}, runs)) << c.what;
    }
}

}  // namespace
