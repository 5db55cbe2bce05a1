#include "game/house/school/SchoolBehaviours.h"

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/school/BreakLessonClock.h"
#include "game/house/school/BreakSoundsManager.h"
#include "game/house/school/ClockDial.h"
#include "game/house/school/LessonBreakManager.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"

namespace game {
namespace {

using engine::GameObject;

// The hands turn about the dial's axis, out of the wall.
constexpr glm::vec3 kHandAxis{0.0f, 0.0f, 1.0f};
// The School's dials, strong enough to read across a dim classroom: red while the doors are
// shut, green while they stand open.
constexpr glm::vec4 kLessonShare{0.6f, 0.08f, 0.06f, 0.85f};
constexpr glm::vec4 kBreakShare{0.15f, 0.55f, 0.2f, 0.85f};

GameObject* Part(GameObject& root, const char* name) {
    GameObject* part = root.FindChild(name);
    if (!part)
        spdlog::error("{}: no child \"{}\"", root.name(), name);
    return part;
}

void AttachClock(GameObject& root, const LevelObject&) {
    auto& clock = root.AddComponent<BreakLessonClock>();
    clock.rotateAround = kHandAxis;
    clock.lessonColor = kLessonShare;
    clock.breakColor = kBreakShare;
    clock.clockHand = Part(root, "clockHand");
    clock.clockHand2 = Part(root, "clockHand2");
    // The short hand rides on the long one and turns back as much as it turns: it stays on the
    // cycle's start while the long hand goes round.
    if (clock.clockHand && clock.clockHand2)
        clock.clockHand2->SetParent(clock.clockHand.Get(), true);
    GameObject* dial = Part(root, "dial");
    if (!dial)
        return;
    GameObject& face = GameObject::Create("face", dial);
    auto& renderer = face.AddComponent<engine::MeshRenderer>();
    renderer.mesh = ClockDial::Build();
    if (auto* body = dial->GetComponent<engine::MeshRenderer>())
        renderer.sharedMaterials = body->sharedMaterials;
    clock.meshFilter = &renderer;
}

}  // namespace

void SchoolBehaviours::Register() {
    LevelBehaviours::Register("LessonBreakManager", [](GameObject& root, const LevelObject&) {
        root.AddComponent<LessonBreakManager>();
    });
    LevelBehaviours::Register("BreakSoundsManager", [](GameObject& root, const LevelObject&) {
        root.AddComponent<BreakSoundsManager>();
    });
    LevelBehaviours::Register("BreakLessonClock", &AttachClock);
}

}  // namespace game
