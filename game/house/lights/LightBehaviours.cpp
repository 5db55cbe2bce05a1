/*
 * Wires the level's lights and screens to their behaviours. Register() maps level kinds to
 * functions that add a component to the built object and fill in its references, child objects
 * being looked up by name. BuildLightSwitch() then makes one object per scene that holds the
 * ambient levels and the blackout components, and turns some ceiling lights into failing tubes. It
 * searches the scene for the level's settings and lights, so those must exist before it is called.
 */
#include "game/house/lights/LightBehaviours.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "game/house/BlackoutIfSameFloor.h"
#include "game/house/BlackoutManager.h"
#include "game/house/BlackoutPc.h"
#include "game/house/Candle.h"
#include "game/house/Lamp.h"
#include "game/house/LightmapBlackoutHandler.h"
#include "game/house/Negatoscope.h"
#include "game/house/ThunderStrikes.h"
#include "game/house/lights/FlickeringTube.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelObjectSettings.h"

namespace game {
namespace {

using engine::GameObject;

// the baked lighting of a level
constexpr glm::vec3 kAmbientLit{0.2f};         ///< light on every surface, lit [linear RGB]
// An upper limit: BuildLightSwitch() goes lower in levels whose lit ambient is under 0.07.
constexpr glm::vec3 kAmbientBlackout{0.035f};  ///< the same in a blackout [linear RGB]

// the flame
constexpr float kCandleRange = 2.5f;      ///< [m]
constexpr float kCandleIntensity = 0.6f;  ///< of the flame's own light
constexpr glm::vec3 kCandleColour{1.0f, 0.65f, 0.3f};

// the screens
constexpr glm::vec4 kBlueScreen{0.1f, 0.25f, 0.95f, 1.0f};
constexpr glm::vec4 kBlackScreen{0.01f, 0.01f, 0.02f, 1.0f};
constexpr glm::vec4 kXrayDark{0.12f, 0.13f, 0.15f, 1.0f};
constexpr glm::vec4 kXrayGlow{0.85f, 0.95f, 1.0f, 1.0f};

// Returns null both when the child is missing and when it has no renderer, but only the first is
// logged. Callers then add no component at all.
engine::MeshRenderer* ScreenOf(GameObject& root) {
    GameObject* screen = root.FindChild("screen");
    if (!screen) {
        spdlog::error("{}: no child \"screen\", it stays as it is", root.name());
        return nullptr;
    }
    return screen->GetComponent<engine::MeshRenderer>();
}

// Gives back a new material, so colouring it leaves the one the screen shares with other objects
// unchanged. A screen without a material gets a plain unlit one.
std::shared_ptr<engine::Material> ScreenLook(const engine::MeshRenderer& screen,
                                             const glm::vec4& colour) {
    auto look = screen.sharedMaterial()
                    ? std::make_shared<engine::Material>(*screen.sharedMaterial())
                    : std::make_shared<engine::Material>("Unlit/Color");
    look->SetColor(colour);
    return look;
}

void AttachCandle(GameObject& root, const LevelObject&) {
    // Added before the flame is looked up, so a root without a "fire" child still gets its Candle,
    // with `fire` unset.
    auto& candle = root.AddComponent<Candle>();
    GameObject* fire = root.FindChild("fire");
    if (!fire) {
        spdlog::error("{}: no child \"fire\", the candle has no flame to blow out", root.name());
        return;
    }
    candle.fire = fire;
    // The flame's own glow; it only shines while the flame burns, blackout or not.
    auto& light = fire->AddComponent<engine::Light>();
    light.color = kCandleColour;
    light.range = kCandleRange;
    light.intensity = kCandleIntensity;
    // In both sets, so a switch between lit and blackout lighting doesn't put the flame out.
    light.lightSets = engine::LightSets::Both;
}

void AttachBlackoutPc(GameObject& root, const LevelObject&) {
    engine::MeshRenderer* screen = ScreenOf(root);
    if (!screen)
        return;
    auto& pc = root.AddComponent<BlackoutPc>();
    pc.meshRenderer = screen;
    // Both looks are copied from the screen's present material, so they must be made before the
    // black one replaces it below.
    pc.blueScreen = ScreenLook(*screen, kBlueScreen);
    pc.blackScreen = ScreenLook(*screen, kBlackScreen);
    screen->SetSharedMaterial(pc.blackScreen);
}

void AttachNegatoscope(GameObject& root, const LevelObject&) {
    engine::MeshRenderer* screen = ScreenOf(root);
    if (!screen)
        return;
    auto& viewer = root.AddComponent<Negatoscope>();
    // Each viewer gets a material of its own, so changing its texture affects this screen alone.
    viewer.negatoscope = std::make_shared<engine::Material>("Unlit/Texture");
    // One pixel is enough for an even colour over the whole screen.
    viewer.darkTexture = std::make_shared<engine::Texture2D>(1, 1, kXrayDark);
    viewer.lightTexture = std::make_shared<engine::Texture2D>(1, 1, kXrayGlow);
    // The viewer starts dark, with the glowing texture kept ready in `lightTexture`.
    viewer.negatoscope->SetMainTexture(viewer.darkTexture);
    screen->SetSharedMaterial(viewer.negatoscope);
}

// Every so many ceiling lights, in the order the level lists them, is a failing tube: a share of
// 0.25 makes every fourth one flicker, the same ones every round.
void AddFailingTubes(float share) {
    if (share <= 0.0f)
        return;
    // Turns the share into a whole step between failing tubes, rounded to the nearest: 0.3 gives
    // 3.33, so every third light, and 0.7 gives 1.43, so every one. Shares above 1 count as 1. The
    // early return above keeps zero out of the division.
    const int every = std::max(1, static_cast<int>(std::lround(1.0f / std::min(share, 1.0f))));
    std::vector<LevelObjectSettings*> ceilingLights;
    for (LevelObjectSettings* settings : engine::FindObjectsOfType<LevelObjectSettings>())
        if (settings->kind == "CeilingLight")
            ceilingLights.push_back(settings);
    // The search promises no order here, so sorting by name is what makes the same lights fail
    // each round.
    std::sort(ceilingLights.begin(), ceilingLights.end(),
              [](const LevelObjectSettings* a, const LevelObjectSettings* b) {
                  return a->gameObject().name() < b->gameObject().name();
              });
    // Counting starts at the first light, so any positive share gives at least one failing tube if
    // the level has a ceiling light. With nine lights and a step of 4, those at 0, 4 and 8
    // flicker.
    for (std::size_t i = 0; i < ceilingLights.size(); i += static_cast<std::size_t>(every)) {
        GameObject& root = ceilingLights[i]->gameObject();
        auto& tube = root.AddComponent<FlickeringTube>();
        // A missing "Light" or "bulb" child just leaves that reference unset; the tube checks each
        // before using it.
        if (GameObject* lamp = root.FindChild("Light"))
            tube.light = lamp->GetComponent<engine::Light>();
        if (GameObject* bulb = root.FindChild("bulb"))
            tube.bulb = bulb->GetComponent<engine::MeshRenderer>();
    }
}

}  // namespace

// The kind strings must match those in the level data. The functions run later, once for each
// object built, with that object as `root`.
void LightBehaviours::Register() {
    // Standing lamps: each stutters with the monster on the upper floor.
    LevelBehaviours::Register(
        "Lamp", [](GameObject& root, const LevelObject&) { root.AddComponent<Lamp>(); });
    LevelBehaviours::Register("Candle", &AttachCandle);
    LevelBehaviours::Register("BlackoutPc", &AttachBlackoutPc);
    LevelBehaviours::Register("Negatoscope", &AttachNegatoscope);
    LevelBehaviours::Register("ThunderStrikes", [](GameObject& root, const LevelObject&) {
        root.AddComponent<ThunderStrikes>();
    });
}

void LightBehaviours::BuildLightSwitch(engine::Scene& scene) {
    GameObject& lights = scene.CreateObject("LightSwitch");
    auto& baked = lights.AddComponent<LightmapBlackoutHandler>();
    // These defaults stand when the scene has no LevelInfo; such a scene gets no failing tubes
    // either.
    baked.lightProbesOn = kAmbientLit;
    baked.lightProbesOff = kAmbientBlackout;
    if (const LevelInfo* level = engine::FindObjectOfType<LevelInfo>()) {
        // A dark building is lit by its lamps alone: pools of light with the dark between.
        const float ambient = level->GetFloat("ambient", kAmbientLit.x);
        baked.lightProbesOn = glm::vec3(ambient);
        // Keeps a blackout darker than the lit state even in a dim level: an ambient of 0.2 halves
        // to 0.1 and the usual 0.035 wins, while 0.04 halves to 0.02 and that is used.
        baked.lightProbesOff = glm::min(kAmbientBlackout, glm::vec3(ambient * 0.5f));
        // A level that doesn't set the share gets 0, which adds no failing tubes.
        AddFailingTubes(level->GetFloat("flickeringLights", 0.0f));
    }
    lights.AddComponent<BlackoutManager>();
    // Every floor: the lights stutter wherever the monster shares the player's floor.
    lights.AddComponent<BlackoutIfSameFloor>();
}

}  // namespace game
