/*
 * Builds the components of a prop for a level object of its kind. Register ties a kind's name to
 * an Attach function, which adds the behaviour to the root, finds the model's parts among its
 * children, copies settings from the level object and wires up the animator where there is one.
 * Trigger names are taken from the behaviour itself, so its SetTrigger calls and the motions
 * agree. A missing part is logged or left unset, and whatever does not need it is still put
 * together.
 */
#include "game/house/props/PropBehaviours.h"

#include <memory>

#include <spdlog/spdlog.h>

#include "engine/anim/Animator.h"
#include "engine/anim/OpenCloseMotion.h"
#include "engine/anim/TurnMotion.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/NavAgent.h"
#include "game/house/props/Call.h"
#include "game/house/props/EatingRats.h"
#include "game/house/props/Globe.h"
#include "game/house/props/Gramofon.h"
#include "game/house/props/MusicBox.h"
#include "game/house/props/Phone.h"
#include "game/house/props/Piano.h"
#include "game/house/props/PlayRandomSound.h"
#include "game/house/props/PlaySoundWhenPlayerInTrigger.h"
#include "game/house/props/Printer.h"
#include "game/house/props/RadioPlayChildSong.h"
#include "game/house/props/RecordPlayer.h"
#include "game/house/props/ShakingItem.h"
#include "game/house/props/SoundTrap.h"
#include "game/house/props/StaticTv.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"

namespace game {
namespace {

using engine::GameObject;

// a played-with prop looks a little worn afterwards
constexpr float kUsedShade = 0.7f;  ///< of its colour [0..1]

// the music box's lid
constexpr glm::vec3 kLidOpenAngles{-75.0f, 0.0f, 0.0f};   ///< [degrees]
constexpr glm::vec3 kLidOpenOffset{0.0f, 0.05f, -0.07f};  ///< [m]

// the printed page, pushed out of the front
constexpr float kPageTravel = 0.25f;  ///< [m]
// The slide starts when Printer triggers it, 5.5 s after the tap, so the page is fully out after 7
// s.
constexpr float kPageOutTime = 1.5f;  ///< [s]

// the globe
constexpr float kGlobeTurn = 720.0f;    ///< one spin [degrees]
// The 720 degrees are two full turns, 288 degrees per second on average, and leave the ball facing
// as it began.
constexpr float kGlobeSpinTime = 2.5f;  ///< [s]

// the rats
constexpr float kRatSpeed = 3.0f;    ///< [m/s]
constexpr float kRatRadius = 0.12f;  ///< [m]
constexpr float kRatHeight = 0.2f;   ///< [m]

// Finds a child the prop needs by name; a missing one is logged and comes back null, which the
// caller has to allow for.
GameObject* Part(GameObject& root, const char* name) {
    GameObject* part = root.FindChild(name);
    if (!part)
        spdlog::error("{}: no child \"{}\"", root.name(), name);
    return part;
}

// The first renderer of the prop's model: its body.
engine::MeshRenderer* Body(GameObject& root) {
    if (auto* own = root.GetComponent<engine::MeshRenderer>())
        return own;
    // Only direct children are looked at, and the first with a renderer wins, so the children's
    // order matters.
    for (GameObject* child : root.children()) {
        if (auto* renderer = child->GetComponent<engine::MeshRenderer>())
            return renderer;
    }
    return nullptr;
}

std::shared_ptr<engine::Material> Worn(const engine::MeshRenderer* body) {
    if (!body || !body->sharedMaterial())
        return nullptr;
    // A copy, since the body's material may be shared with other objects, which must not darken
    // too.
    auto worn = std::make_shared<engine::Material>(*body->sharedMaterial());
    const glm::vec4 colour = worn->color();
    // Alpha stays as it is; a colour of 1.0, 0.5, 0.2 becomes 0.7, 0.35, 0.14.
    worn->SetColor({glm::vec3(colour) * kUsedShade, colour.a});
    return worn;
}

void AttachPhone(GameObject& root, const LevelObject&) {
    auto& phone = root.AddComponent<Phone>();
    GameObject* receiver = Part(root, "Call");
    // Without a receiver the phone still rings, but there is nothing to answer it with.
    if (!receiver)
        return;
    phone.phoneCollider = receiver->GetComponent<engine::Collider>();
    receiver->AddComponent<Call>().phone = &phone;
}

void AttachMusicBox(GameObject& root, const LevelObject&) {
    auto& box = root.AddComponent<MusicBox>();
    box.meshRenderer = Body(root);
    box.materialAfterInteraction = Worn(box.meshRenderer.Get());
    // Goes on the root because MusicBox looks for its animator on its own object in Start.
    auto& animator = root.AddComponent<engine::Animator>();
    if (GameObject* lid = Part(root, "lid")) {
        auto& hinge = animator.AddMotion<engine::OpenCloseMotion>(*lid, "lid");
        hinge.openTrigger = box.openBox;
        hinge.closeTrigger = box.closeBox;
        hinge.openAngles = kLidOpenAngles;
        hinge.openOffset = kLidOpenOffset;
        // The lid takes as long to open as Music waits, so the tune begins as it stands open.
        hinge.duration = MusicBox::kOpeningTime;
    }
}

void AttachGramofon(GameObject& root, const LevelObject& source) {
    // On the same object as the Gramofon, whose Start looks for it there.
    root.AddComponent<RecordPlayer>();
    auto& gramofon = root.AddComponent<Gramofon>();
    gramofon.journalEntryGramofon = source.Get("journal", gramofon.journalEntryGramofon);
}

void AttachRadio(GameObject& root, const LevelObject&) {
    auto& radio = root.AddComponent<RadioPlayChildSong>();
    radio.meshRenderer = Body(root);
    radio.materialAfterInteraction = Worn(radio.meshRenderer.Get());
}

void AttachPrinter(GameObject& root, const LevelObject&) {
    auto& printer = root.AddComponent<Printer>();
    // Taken before the page is looked for, so a printer without one still works for a single tap.
    printer.coll = root.GetComponent<engine::Collider>();
    GameObject* page = Part(root, "page");
    if (!page)
        return;
    printer.page = page;
    // The page rests inside and slides out of the front.
    page->transform().SetLocalPosition(page->transform().localPosition() -
                                       glm::vec3(0.0f, 0.0f, kPageTravel));
    auto& animator = page->AddComponent<engine::Animator>();
    auto& out = animator.AddMotion<engine::OpenCloseMotion>(*page, "print");
    out.openTrigger = printer.pageClip;
    // Equal and opposite to the shift above: a page modelled at z 0.1 rests at -0.15 and, with
    // this offset, comes out to 0.1.
    out.openOffset = {0.0f, 0.0f, kPageTravel};
    out.duration = kPageOutTime;
    printer.pageAnimation = &animator;
}

void AttachGlobe(GameObject& root, const LevelObject& source) {
    auto& globe = root.AddComponent<Globe>();
    globe.journalEntry = source.Get("journal", globe.journalEntry);
    // The ball turns on its stand.
    GameObject* ball = nullptr;
    // The ball is known by its shared sphere mesh, not by name; with several spheres the last one
    // is taken.
    for (GameObject* child : root.children()) {
        auto* renderer = child->GetComponent<engine::MeshRenderer>();
        if (renderer &&
            renderer->mesh == engine::Mesh::SharedPrimitive(engine::PrimitiveType::Sphere))
            ball = child;
    }
    if (!ball) {
        spdlog::error("{}: no ball to spin", root.name());
        // Leaves the globe without animator or materials, which Clicked checks for; the journal
        // note still works.
        return;
    }
    globe.meshRenderer = ball->GetComponent<engine::MeshRenderer>();
    globe.materialAfterInteraction = Worn(globe.meshRenderer.Get());
    auto& animator = root.AddComponent<engine::Animator>();
    auto& spin = animator.AddMotion<engine::TurnMotion>(*ball, "spin");
    spin.trigger = globe.spinClip;
    spin.angle = kGlobeTurn;
    spin.duration = kGlobeSpinTime;
    globe.anim = &animator;
}

void AttachRats(GameObject& root, const LevelObject&) {
    auto& rats = root.AddComponent<EatingRats>();
    for (GameObject* rat : root.children()) {
        if (rat->name() != "Rat")
            continue;
        auto& agent = rat->AddComponent<engine::NavMeshAgent>();
        agent.speed = kRatSpeed;
        agent.radius = kRatRadius;
        agent.height = kRatHeight;
        rat->AddComponent<NavAgent>();
        // Off until EatingRats::Scatter enables it, so no rat patrols before the player comes.
        rat->AddComponent<Patrol>().SetEnabled(false);
        // The rats are still children of the volume here; EatingRats::Start moves them out, so
        // this list is what finds them later.
        rats.rats.emplace_back(rat);
    }
}

void AttachSoundTrap(GameObject& root, const LevelObject& source) {
    auto& trap = root.AddComponent<SoundTrap>();
    trap.chance = source.GetInt("chance", trap.chance);
    trap.soundGroup = source.Get("soundGroup");
    trap.playingInterval = source.GetFloat("playingInterval", trap.playingInterval);
}

void AttachRandomSound(GameObject& root, const LevelObject& source) {
    auto& loop = root.AddComponent<PlayRandomSound>();
    loop.variationName = source.Get("variationName");
    // Holds outside the School; there Repeat overwrites it with a draw from the two bounds below.
    loop.interval = source.GetInt("interval", loop.interval);
    loop.schoolIntervalLow = source.GetInt("schoolIntervalLow", loop.schoolIntervalLow);
    loop.schoolIntervalHigh = source.GetInt("schoolIntervalHigh", loop.schoolIntervalHigh);
}

void AttachSoundInTrigger(GameObject& root, const LevelObject& source) {
    auto& loop = root.AddComponent<PlaySoundWhenPlayerInTrigger>();
    loop.variationName = source.Get("variationName");
    loop.intervalMin = source.GetInt("intervalMin", loop.intervalMin);
    loop.intervalMax = source.GetInt("intervalMax", loop.intervalMax);
}

}  // namespace

// Props that need only one component, and no settings from the level, are set up by a lambda in
// place.
void PropBehaviours::Register() {
    LevelBehaviours::Register("Phone", &AttachPhone);
    LevelBehaviours::Register(
        "Piano", [](GameObject& root, const LevelObject&) { root.AddComponent<Piano>(); });
    LevelBehaviours::Register("MusicBox", &AttachMusicBox);
    LevelBehaviours::Register("Gramofon", &AttachGramofon);
    LevelBehaviours::Register("Radio", &AttachRadio);
    LevelBehaviours::Register("Printer", &AttachPrinter);
    LevelBehaviours::Register("Globe", &AttachGlobe);
    LevelBehaviours::Register("StaticTv", [](GameObject& root, const LevelObject&) {
        root.AddComponent<StaticTv>().staticScreen = Part(root, "staticScreen");
    });
    LevelBehaviours::Register("ShakingItem", [](GameObject& root, const LevelObject&) {
        root.AddComponent<ShakingItem>();
    });
    LevelBehaviours::Register("EatingRats", &AttachRats);
    LevelBehaviours::Register("SoundTrap", &AttachSoundTrap);
    LevelBehaviours::Register("PlayRandomSound", &AttachRandomSound);
    LevelBehaviours::Register("PlaySoundWhenPlayerInTrigger", &AttachSoundInTrigger);
}

}  // namespace game
