#include "game/house/portraits/PortraitsBehaviours.h"

#include <array>
#include <memory>

#include <spdlog/spdlog.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/portraits/Portrait.h"
#include "game/house/portraits/PortraitsMinigame.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"

namespace game {
namespace {

using engine::GameObject;

// Each portrait's canvas and its sketch share a colour, the one clue that pairs them.
constexpr std::array<glm::vec4, PortraitsMinigame::kPortraits> kLikeness{
    glm::vec4{0.16f, 0.22f, 0.45f, 1.0f},  // the father: dark blue
    glm::vec4{0.55f, 0.12f, 0.14f, 1.0f},  // the mother: deep red
    glm::vec4{0.18f, 0.4f, 0.2f, 1.0f},    // the older child: green
    glm::vec4{0.75f, 0.6f, 0.15f, 1.0f},   // the younger child: ochre
};
constexpr glm::vec4 kTouched{0.3f, 0.3f, 0.3f, 1.0f};  ///< a touched canvas goes grey
constexpr float kTipAngle = 14.0f;  ///< a touched portrait hangs askew by [degrees]

std::shared_ptr<engine::Material> Tinted(const engine::MeshRenderer& renderer,
                                         const glm::vec4& colour) {
    auto look = renderer.sharedMaterial()
                    ? std::make_shared<engine::Material>(*renderer.sharedMaterial())
                    : std::make_shared<engine::Material>();
    look->SetColor(colour);
    return look;
}

int IndexOf(const LevelObject& source) {
    return std::clamp(source.GetInt("index", 0), 0, PortraitsMinigame::kPortraits - 1);
}

void AttachPortrait(GameObject& root, const LevelObject& source) {
    auto& portrait = root.AddComponent<Portrait>();
    portrait.portraitIndex = IndexOf(source);
    portrait.journalId = portrait.portraitIndex;
    portrait.journalEntry = source.Get("journal");
    if (GameObject* canvas = root.FindChild("canvas")) {
        if (auto* renderer = canvas->GetComponent<engine::MeshRenderer>()) {
            portrait.mesh = renderer;
            portrait.interactable =
                Tinted(*renderer, kLikeness[static_cast<std::size_t>(portrait.portraitIndex)]);
            portrait.nonInteractable = Tinted(*renderer, kTouched);
            renderer->SetSharedMaterial(portrait.interactable);
        }
    } else {
        spdlog::error("{}: no child \"canvas\"", root.name());
    }
    // It tips about the axis out of the wall, through its hook.
    GameObject& tipped = GameObject::Create(root.name() + "_tipped", root.parent());
    tipped.transform().SetPosition(root.transform().position());
    tipped.transform().SetRotation(
        root.transform().rotation() *
        glm::angleAxis(glm::radians(kTipAngle), glm::vec3(0.0f, 0.0f, 1.0f)));
    portrait.endRotation = &tipped;
}

// The sketch's drawn face takes its portrait's colour.
void AttachSketch(GameObject& root, const LevelObject& source) {
    const glm::vec4 colour = kLikeness[static_cast<std::size_t>(IndexOf(source))];
    for (GameObject* part : root.children()) {
        auto* renderer = part->GetComponent<engine::MeshRenderer>();
        if (renderer &&
            renderer->mesh == engine::Mesh::SharedPrimitive(engine::PrimitiveType::Sphere))
            renderer->SetSharedMaterial(Tinted(*renderer, colour));
    }
}

}  // namespace

void PortraitsBehaviours::Register() {
    LevelBehaviours::Register("PortraitsMinigame", [](GameObject& root, const LevelObject&) {
        root.AddComponent<PortraitsMinigame>();
    });
    LevelBehaviours::Register("Portrait", &AttachPortrait);
    LevelBehaviours::Register("Sketch", &AttachSketch);
}

}  // namespace game
