// Draws fixed views of a seeded round offscreen at 1280x720 and writes them as PNG files, so two
// builds can be compared picture by picture:
//   capture_views OUTPUT_DIR [RENDER_SCALE] [LEVEL]
// LEVEL is Mansion (default), Hospital or School. fade-60.png is the start view a second into
// the fade-in, start.png the same view once it is over, look-<degrees>.png the view from the
// player's eyes turned about, exit.png the exit door, room.png the first bed (or school desk)
// of the level, stairs.png the foot of the first flight, near-<Object>.png the first of each
// piece of furniture close up.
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
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: capture_views OUTPUT_DIR [RENDER_SCALE] [LEVEL]\n");
        return 2;
    }
    const float renderScale = argc >= 3 ? std::strtof(argv[2], nullptr) : 1.0f;
    const std::string levelName = argc == 4 ? argv[3] : "Mansion";
    game::Level level = game::Level::Mansion;
    if (levelName == "Hospital")
        level = game::Level::Hospital;
    else if (levelName == "School")
        level = game::Level::School;
    else if (levelName != "Mansion") {
        std::fprintf(stderr, "unknown level '%s'\n", levelName.c_str());
        return 2;
    }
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
        game::GameState::level = level;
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
        // A view from `distance` in front of an object, at eye height, looking at its middle.
        auto lookAt = [&](const engine::GameObject& object, float distance, float sideways,
                          const char* file) {
            const glm::vec3 at = object.transform().position();
            const glm::vec3 front = at + object.transform().forward() * distance +
                                    object.transform().right() * sideways;
            viewObject.transform().SetPosition(front + glm::vec3(0.0f, 1.6f, 0.0f));
            const glm::vec3 toObject = glm::normalize(at + glm::vec3(0.0f, 0.8f, 0.0f) -
                                                      viewObject.transform().position());
            viewObject.transform().SetRotation(glm::quatLookAtLH(toObject, glm::vec3(0, 1, 0)));
            runtime.StepFrames(1);
            ok &= Write(output, out / file);
        };
        if (const engine::GameObject* exit = engine::GameObject::FindWithTag("ExitDoor"))
            lookAt(*exit, 3.0f, 0.0f, "exit.png");
        for (const char* prefix : {"Bed_", "HospitalBed_", "SchoolDesk_"}) {
            if (const engine::GameObject* room =
                    engine::GameObject::Find(prefix + std::string("1"))) {
                lookAt(*room, 2.6f, 0.8f, "room.png");
                break;
            }
        }
        // The first of each piece of furniture the level has, close up.
        for (const char* piece :
             {"Wardrobe_1", "Cupboard_1", "Toilet_1", "StaticTv_1", "Sofa_1", "Shelf_1", "Table_1",
              "Desk_1", "Lamp_1", "Freezer_1", "Drawer_1", "Safe_1", "Crate_1"}) {
            if (const engine::GameObject* found = engine::GameObject::Find(piece))
                lookAt(*found, 2.0f, 0.6f, (std::string("near-") + piece + ".png").c_str());
        }
        if (const engine::GameObject* step = engine::GameObject::FindWithTag("stairs"))
            lookAt(*step, 2.5f, 0.0f, "stairs.png");
        game::ShutdownGame();
    }
    return ok ? 0 : 1;
}
