// Draws fixed views of a seeded Mansion round offscreen at 1280x720 and writes them as PNG files,
// so two builds of the renderer can be compared picture by picture:
//   capture_views OUTPUT_DIR [RENDER_SCALE]
// fade-60.png is the start view a second into the fade-in, start.png the same view once it is
// over, look-<degrees>.png the view from the player's eyes turned about, exit.png the exit door.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OffscreenOutput.h"
#include "engine/ui/gl/UiGlPass.h"
#include "game/core/GameState.h"
#include "game/core/Utils.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr int kWidth = 1280;         ///< [px]
constexpr int kHeight = 720;         ///< [px]
constexpr std::uint64_t kSeed = 28;  ///< the round's random set-up

bool Write(const engine::gl::OffscreenOutput& output, const std::filesystem::path& file) {
    const auto pixels = output.ReadPixels();
    if (!stbi_write_png(file.c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4)) {
        std::fprintf(stderr, "%s: could not be written\n", file.c_str());
        return false;
    }
    std::printf("%s\n", file.c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: capture_views OUTPUT_DIR [RENDER_SCALE]\n");
        return 2;
    }
    const float renderScale = argc == 3 ? std::strtof(argv[2], nullptr) : 1.0f;
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    auto made = engine::gl::EglContext::CreateSurfaceless();
    if (!made.context) {
        std::fprintf(stderr, "no offscreen OpenGL: %s\n", made.error.c_str());
        return 1;
    }
    bool ok = true;
    {
        spdlog::set_level(spdlog::level::warn);
        engine::gl::OffscreenOutput output(kWidth, kHeight);
        engine::Application::SetScreenSize(kWidth, kHeight);
        engine::RuntimeSettings settings;
        settings.headless = false;
        engine::Runtime runtime(settings);
        auto& renderer = runtime.AddSystem(std::make_unique<engine::gl::GlRenderer>(output));
        renderer.SetRenderScale(renderScale);
        engine::gl::UiGlPass::AttachTo(renderer);
        const auto data = std::filesystem::temp_directory_path() / "nokthar-capture-views";
        std::filesystem::remove_all(data);
        engine::Random::Seed(kSeed);
        Bibloteka::Utils::Generator().seed(kSeed);
        game::InstallGame(runtime, {data, NOKTHAR_CONTENT_DIR});
        game::GameState::level = game::Level::Mansion;
        game::GameState::difficulty = game::Difficulty::Normal;
        // No monster walks into a view.
        game::GameState::enemy = game::Enemy::Sandbox;
        game::StartRoundNow();
        runtime.StepFrames(60);
        ok &= Write(output, out / "fade-60.png");
        runtime.StepFrames(180);
        ok &= Write(output, out / "start.png");

        const engine::Camera* eyes = engine::Camera::main();
        if (!eyes) {
            std::fprintf(stderr, "the round has no main camera\n");
            return 1;
        }
        engine::GameObject& viewObject = engine::GameObject::Create("ViewCamera");
        auto& view = viewObject.AddComponent<engine::Camera>();
        view.fieldOfView = eyes->fieldOfView;
        view.nearClipPlane = eyes->nearClipPlane;
        view.farClipPlane = eyes->farClipPlane;
        view.cullingMask = eyes->cullingMask;
        view.depth = 100.0f;
        const glm::vec3 eyePoint = eyes->transform().position();
        for (int degrees : {0, 90, 180, 270}) {
            viewObject.transform().SetPosition(eyePoint);
            viewObject.transform().SetRotation(
                glm::angleAxis(glm::radians(static_cast<float>(degrees)), glm::vec3(0, 1, 0)));
            runtime.StepFrames(1);
            ok &= Write(output, out / ("look-" + std::to_string(degrees) + ".png"));
        }
        if (const engine::GameObject* exit = engine::GameObject::FindWithTag("ExitDoor")) {
            const glm::vec3 door = exit->transform().position();
            const glm::vec3 front = door + exit->transform().forward() * 3.0f;
            viewObject.transform().SetPosition(front + glm::vec3(0.0f, 1.6f, 0.0f));
            const glm::vec3 toDoor = glm::normalize(door + glm::vec3(0.0f, 1.0f, 0.0f) -
                                                    viewObject.transform().position());
            viewObject.transform().SetRotation(glm::quatLookAtLH(toDoor, glm::vec3(0, 1, 0)));
            runtime.StepFrames(1);
            ok &= Write(output, out / "exit.png");
        }
        game::ShutdownGame();
    }
    return ok ? 0 : 1;
}
