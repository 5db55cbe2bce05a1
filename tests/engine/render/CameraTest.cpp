/*
 * Checks the camera's conversions between world, screen and viewport against worked numbers, then
 * its render target, ordering and overlay colour. Screen points carry pixels from the bottom-left
 * in x and y and the depth along the view in z; viewport points use 0 to 1 instead of pixels.
 * Every test builds its cameras through MakeCamera in a freshly loaded empty scene.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {

using engine::Camera;

// The tolerance bounds each axis separately, not the distance between the points; the label tells
// which case failed.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance,
                const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// A 1280x720 screen and one camera built by each case.
class CameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        runtime_.scenes().Register({"Test", [](engine::Scene&) {}});
        runtime_.scenes().LoadSceneNow("Test");
        // Cameras without a target texture take their pixel size from here, hence the recurring
        // centre of 640, 360.
        engine::Application::SetScreenSize(1280, 720);
    }
    Camera& MakeCamera(glm::vec3 position = glm::vec3(0.0f), glm::vec3 euler = glm::vec3(0.0f)) {
        auto& object = engine::GameObject::Create("Camera");
        object.transform().SetPosition(position);
        object.transform().SetEulerAngles(euler);
        return object.AddComponent<Camera>();
    }
    engine::Runtime runtime_;
};

TEST_F(CameraTest, WorldToScreenPointTable) {
    const float edgeY = 10.0f * std::tan(glm::radians(30.0f));  // top of a 60 degree view at 10 m
    // The field of view is vertical and the width follows from the aspect: 5.77 m * 1.78 is about
    // 10.26 m.
    const float edgeX = edgeY * 1280.0f / 720.0f;
    struct Case {
        const char* name;
        glm::vec3 cameraPosition;
        glm::vec3 cameraEuler;
        engine::ViewportRect rect;
        glm::vec3 world;
        glm::vec3 expectedScreen;
    };
    // For the right half, the rect starts at 0.5 * 1280 = 640 and is 640 pixels wide, so its
    // middle is 640 + 320 = 960. For the moved camera, the depth is 7 - (-3) = 10.
    const Case cases[] = {
        {"ahead lands mid-screen", {0, 0, 0}, {0, 0, 0}, {}, {0, 0, 10}, {640, 360, 10}},
        {"top edge of the view", {0, 0, 0}, {0, 0, 0}, {}, {0, edgeY, 10}, {640, 720, 10}},
        {"right edge, +X is right", {0, 0, 0}, {0, 0, 0}, {}, {edgeX, 0, 10}, {1280, 360, 10}},
        {"bottom-left corner", {0, 0, 0}, {0, 0, 0}, {}, {-edgeX, -edgeY, 10}, {0, 0, 10}},
        {"camera moved", {5, 2, -3}, {0, 0, 0}, {}, {5, 2, 7}, {640, 360, 10}},
        {"turned right looks along +X", {0, 0, 0}, {0, 90, 0}, {}, {10, 0, 0}, {640, 360, 10}},
        {"right half of the screen",
         {0, 0, 0},
         {0, 0, 0},
         {0.5f, 0, 0.5f, 1},
         {0, 0, 4},
         {960, 360, 4}},
        {"behind the camera has negative depth",
         {0, 0, 0},
         {0, 0, 0},
         {},
         {0, 0, -5},
         {640, 360, -5}},
    };
    for (const Case& c : cases) {
        Camera& camera = MakeCamera(c.cameraPosition, c.cameraEuler);
        camera.rect = c.rect;
        ExpectNear(camera.WorldToScreenPoint(c.world), c.expectedScreen, 0.05f, c.name);
        // Takes this camera out of the enabled ones before the next case adds its own; the object
        // itself is not destroyed here.
        camera.SetEnabled(false);
    }
}

TEST_F(CameraTest, ScreenAndViewportPointsRoundTripToTheWorld) {
    // Pitch, yaw and an unusual field of view together make sure the inverse undoes the full
    // transform, not just a simple straight-ahead one.
    Camera& camera = MakeCamera({1, 1.6f, -2}, {10, 35, 0});
    camera.fieldOfView = 75.0f;
    // All three points lie in front of the camera. The last is only about 0.73 m deep and far to
    // the left of the view, so the round trip must hold off screen too.
    for (glm::vec3 world : {glm::vec3(0, 0, 5), glm::vec3(3, 2, 4), glm::vec3(-2, 1.6f, 1)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f, "screen");
        const glm::vec3 viewport = camera.WorldToViewportPoint(world);
        ExpectNear(camera.ViewportToWorldPoint(viewport), world, 1e-3f, "viewport");
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlaneAndPointThroughThePixel) {
    Camera& camera = MakeCamera({0, 1, 0});
    const engine::Ray centre = camera.ScreenPointToRay({640, 360, 0});
    // The camera sits at z = 0 without rotation, so the near plane distance is directly the z of
    // the origin.
    ExpectNear(centre.origin, {0, 1, camera.nearClipPlane}, 1e-4f, "origin");
    ExpectNear(centre.direction, {0, 0, 1}, 1e-4f, "direction");

    // Through the top-right corner: the ray reaches the corner of the view at 10 m.
    const engine::Ray corner = camera.ViewportPointToRay({1, 1, 0});
    // The viewport z is a depth along the view axis, not a distance along the slanted ray.
    const glm::vec3 expectedAt10 = camera.ViewportToWorldPoint({1, 1, 10});
    // Solves origin.z + along * direction.z = 10. The corner ray is slanted, so it travels more
    // than 10 m to get that deep.
    const float along = (10.0f - corner.origin.z) / corner.direction.z;
    ExpectNear(corner.GetPoint(along), expectedAt10, 1e-3f, "corner");
    EXPECT_NEAR(glm::length(corner.direction), 1.0f, 1e-5f);
}

TEST_F(CameraTest, OrthographicRaysAreParallel) {
    Camera& camera = MakeCamera();
    camera.orthographic = true;
    // This is half the height of the view: the top edge is 2 m up and the right edge 2 * 1280 /
    // 720, about 3.56 m, across.
    camera.orthographicSize = 2.0f;
    const engine::Ray a = camera.ViewportPointToRay({0, 0, 0});
    const engine::Ray b = camera.ViewportPointToRay({1, 1, 0});
    ExpectNear(a.direction, b.direction, 1e-5f, "parallel");
    ExpectNear(b.origin, {2.0f * 1280 / 720, 2.0f, camera.nearClipPlane}, 1e-3f, "corner");
}

TEST_F(CameraTest, TargetTextureSetsThePixelSizeAndAspect) {
    Camera& camera = MakeCamera();
    // The texture's size replaces the screen's, so the middle moves from 640, 360 to 40, 30.
    camera.targetTexture = std::make_shared<engine::RenderTexture>(80, 60);
    EXPECT_EQ(camera.pixelRect(), glm::ivec4(0, 0, 80, 60));
    EXPECT_NEAR(camera.aspect(), 80.0f / 60.0f, 1e-6f);
    ExpectNear(camera.WorldToScreenPoint({0, 0, 3}), {40, 30, 3}, 1e-3f, "centre of texture");
}

TEST_F(CameraTest, CamerasAreOrderedByDepthAndMainIsTheTaggedOne) {
    // The cameras are created with depths 5, -1 and 2, so creation order cannot pass for depth
    // order.
    Camera& overlay = MakeCamera();
    overlay.depth = 5;
    Camera& world = MakeCamera();
    world.depth = -1;
    world.gameObject().SetTag("MainCamera");
    Camera& eye = MakeCamera();
    eye.depth = 2;
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&world, &eye, &overlay}));
    EXPECT_EQ(Camera::main(), &world);

    world.SetEnabled(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&eye, &overlay}));
    // Two cameras are still enabled, but neither carries the tag, so there is no fallback main
    // camera.
    EXPECT_EQ(Camera::main(), nullptr);
    // Deactivating the object drops its camera from the list just as disabling the component does.
    eye.gameObject().SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&overlay}));
}

TEST_F(CameraTest, OverlayColourIsKeptUntilCleared) {
    Camera& camera = MakeCamera();
    // No overlay is a state of its own, distinct from a fully transparent colour.
    EXPECT_FALSE(camera.overlayColor());
    camera.SetOverlayColor({0, 0, 0, 0.25f});
    ASSERT_TRUE(camera.overlayColor());
    EXPECT_FLOAT_EQ(camera.overlayColor()->a, 0.25f);
    camera.ClearOverlayColor();
    EXPECT_FALSE(camera.overlayColor());
}

}  // namespace
