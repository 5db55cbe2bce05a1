/*
 * Flies a copy of a picked-up item from where the player saw it to the middle of the screen, then
 * into its HUD icon if it has one. A message starts StartPickupAnimation, which picks template and
 * target by the item's class name, takes a copy from the pool and starts the Animate routine.
 * Positions are worked out as screen points and turned back into world points at a fixed distance
 * from the drawing camera. The routine hands the copy back to the pool at the end.
 */
#include "game/round/CollectibleAnimationHandler.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/MathUtil.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/Interactable.h"

namespace game {
namespace {

// Walks the whole tree, because a model may consist of child objects and each carries its own
// layer.
void SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::GameObject* child : object.children())
        SetLayerRecursively(*child, layer);
}

// The point `distance` away from the camera that shows at a screen point.
glm::vec3 AtScreenPoint(const engine::Camera& camera, const glm::vec2& point, float distance) {
    const glm::vec3 eye = camera.transform().position();
    // The depth of 1 only serves to get a direction, which is normalised below; the result lies at
    // the given distance from the eye, measured along the ray.
    const glm::vec3 along = camera.ScreenToWorldPoint(glm::vec3(point, 1.0f)) - eye;
    return eye + glm::normalize(along) * distance;
}

}  // namespace

void CollectibleAnimationHandler::Awake() {
    Messenger::addObserver(Messages::START_COLLECTIBLE_ANIMATION, this,
                           &CollectibleAnimationHandler::StartPickupAnimation);
}

void CollectibleAnimationHandler::Start() {
    // A camera assigned beforehand is kept; the main camera only fills the gap.
    if (!mainCamera)
        mainCamera = engine::Camera::main();
}

void CollectibleAnimationHandler::OnDestroy() {
    Messenger::removeObserver(Messages::START_COLLECTIBLE_ANIMATION, this,
                              &CollectibleAnimationHandler::StartPickupAnimation);
    CustomSingleton<CollectibleAnimationHandler>::OnDestroy();
}

// Gives the bare name of the item's runtime class: "game::MoneyBag" becomes "MoneyBag". If
// demangling fails, the raw type name is used, which KindOf then does not recognise.
std::string CollectibleAnimationHandler::ClassNameOf(const Interactable& item) {
    const char* mangled = typeid(item).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with free and not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// The names must equal the class names exactly; after renaming a class its pickups would no longer
// animate. A null target means there is no HUD icon to fly to, and the last value tells whether
// the copy turns to the camera, which the money bag does not. Other classes give nullopt.
std::optional<CollectibleAnimationHandler::Kind> CollectibleAnimationHandler::KindOf(
    std::string_view className) const {
    if (className == "MoneyBag")
        return Kind{bagTemplate.Get(), bagAnimationTarget.Get(), false};
    if (className == "Eye")
        return Kind{eyeTemplate.Get(), eyeAnimationTarget.Get(), true};
    if (className == "SafeCode")
        return Kind{safeCodeTemplate.Get(), nullptr, true};
    if (className == "Meat")
        return Kind{meatTemplate.Get(), meatAnimationTarget.Get(), true};
    if (className == "Saw")
        return Kind{sawTemplate.Get(), nullptr, true};
    if (className == "BasementKey")
        return Kind{keyTemplate.Get(), nullptr, true};
    return std::nullopt;
}

void CollectibleAnimationHandler::StartPickupAnimation(Interactable* item) {
    if (!item)
        return;
    const std::optional<Kind> kind = KindOf(ClassNameOf(*item));
    engine::Camera* playerCamera = mainCamera.Get();
    // Without a collectible camera the player's own camera draws the copy.
    engine::Camera* drawing = collectibleCamera ? collectibleCamera.Get() : playerCamera;
    // An unknown class, a missing template or a missing camera means no animation; nothing has
    // been taken from the pool yet.
    if (!kind || !kind->displayTemplate || !playerCamera || !drawing)
        return;
    const engine::Transform& seen = item->transform();
    engine::GameObject& copy = pool_.Take(*kind->displayTemplate, seen.position(), seen.rotation());
    // Where the player saw the item, as the collectible camera draws it.
    const glm::vec3 screenPoint = playerCamera->WorldToScreenPoint(seen.position());
    // Keeping the player's distance to the item lets the copy start at the depth at which the item
    // was seen.
    const float distance = glm::length(seen.position() - playerCamera->transform().position());
    // The screen point comes from the player's camera but is placed through the drawing one, so
    // the copy starts on the same spot even if the two cameras stand apart.
    copy.transform().SetPosition(AtScreenPoint(*drawing, glm::vec2(screenPoint), distance));
    SetLayerRecursively(copy, engine::Layers::NameToLayer(kAnimationLayer));
    StartRoutine(Animate(engine::Ref<engine::GameObject>(&copy), *kind));
}

glm::vec3 CollectibleAnimationHandler::ScreenPointOf(const engine::RectTransform& target) const {
    return glm::vec3(target.pivotScreenPosition(), 0.0f);
}

// Both parameters are taken by value, because the routine outlives the call that started it.
engine::Routine CollectibleAnimationHandler::Animate(engine::Ref<engine::GameObject> copy,
                                                     Kind kind) {
    using Bibloteka::Utils;
    engine::Ref<engine::Camera> drawingRef = collectibleCamera ? collectibleCamera : mainCamera;
    engine::Camera* drawing = drawingRef.Get();
    engine::GameObject* object = copy.Get();
    if (!drawing || !object)
        co_return;
    engine::Transform& pose = object->transform();
    const glm::vec3 cameraPosition = drawing->transform().position();

    // 1. to the middle of the screen
    if (kind.facesCamera)
        pose.LookAt(cameraPosition);
    const float distance = glm::length(pose.position() - cameraPosition);
    const glm::vec2 from = glm::vec2(drawing->WorldToScreenPoint(pose.position()));
    // The viewport's corner is added so that a camera covering part of the screen still gets its
    // own middle: a 1920 by 1080 view at (0, 0) gives (960, 540).
    const glm::vec2 centre = glm::vec2(drawing->pixelRect().x, drawing->pixelRect().y) +
                             glm::vec2(drawing->pixelWidth(), drawing->pixelHeight()) * 0.5f;
    co_await Utils::ChangeWithSpeed(kToCentreSpeed, [&](float t) {
        // Time passes between the steps, so the refs are asked again before the pose is moved.
        if (copy && drawingRef)
            pose.SetPosition(AtScreenPoint(*drawingRef, glm::mix(from, centre, t), distance));
    });

    // 2. swell and shrink back
    const glm::vec3 startScale = pose.localScale();
    co_await Utils::ChangeWithSpeed(kGrowShrinkSpeed, [&](float t) {
        // PingPong goes up and back within one run: t = 0.25 gives 0.5, t = 0.5 gives 1 and t = 1
        // gives 0. The curve then shapes that value.
        const float swell = growShrinkCurve(engine::math::PingPong(2.0f * t, 1.0f));
        if (copy)
            pose.SetLocalScale(glm::mix(startScale, startScale * kGrowFactor, swell));
    });

    // 3. into the HUD icon
    if (kind.target && drawingRef) {
        // Start point and depth are measured afresh from where the copy now is, so the flight
        // begins without a jump.
        const glm::vec3 here = drawingRef->WorldToScreenPoint(pose.position());
        const float depth = glm::length(pose.position() - drawingRef->transform().position());
        const glm::vec2 there = glm::vec2(ScreenPointOf(*kind.target));
        const glm::vec3 scaleFrom = pose.localScale();
        co_await Utils::ChangeWithSpeed(kToTargetSpeed, [&](float t) {
            if (!copy || !drawingRef)
                return;
            pose.SetPosition(
                AtScreenPoint(*drawingRef, glm::mix(glm::vec2(here), there, t), depth));
            // Shrinks to half size on the way to the icon.
            pose.SetLocalScale(glm::mix(scaleFrom, scaleFrom * 0.5f, t));
        });
    }

    // 4. gone
    const glm::vec3 lastScale = pose.localScale();
    // Starts from the scale reached so far, which depends on whether the flight to an icon took
    // place.
    co_await Utils::ChangeWithSpeed(kVanishSpeed, [&](float t) {
        if (copy)
            pose.SetLocalScale(glm::mix(lastScale, glm::vec3(0.0f), t));
    });
    if (engine::GameObject* done = copy.Get())
        pool_.Return(*done);
}

}  // namespace game
