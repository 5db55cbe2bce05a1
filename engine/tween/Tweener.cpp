/*
 * Steps values through time and passes an eased fraction to each tween's callback. Create appends
 * a tween and returns a handle that refers to it by id; AfterLateUpdate later feeds it frame time
 * through Advance. Cancelling and completing only set `finished`, and the sweep at the end of
 * AfterLateUpdate frees the tween. Callbacks may therefore start or cancel tweens while the list
 * is being stepped.
 */
#include "engine/tween/Tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
// Frame times arrive as floats and 1/60 s is not exact in one; this keeps sixty such frames at
// one second, not a hair short of it.
constexpr double kTimeTolerance = 1e-6;  ///< [s]
}  // namespace

Tweener& Tweener::Instance() {
    return Runtime::Current().GetOrAddSystem<Tweener>();
}

template <typename T>
TweenHandle<T> Tweener::Create(GameObject* owner, T from, T to, float seconds) {
    auto tween = std::make_unique<Tween>();
    tween->id = nextId_++;
    // NaN, infinite and negative times become 0: such a tween jumps to its end value on its first
    // step after the delay.
    tween->duration = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    tween->startFrame = Time::frameCount();
    TweenHandle<T> handle(*this, tween->id, from, to);
    tweens_.push_back(std::move(tween));
    // Binding goes through the handle, which looks the tween up by id, so the tween must already
    // be in the list.
    if (owner)
        handle.BindTo(*owner);
    return handle;
}

TweenHandle<float> Tweener::Value(float from, float to, float seconds) {
    return Create<float>(nullptr, from, to, seconds);
}
TweenHandle<glm::vec3> Tweener::Value(const glm::vec3& from, const glm::vec3& to, float seconds) {
    return Create<glm::vec3>(nullptr, from, to, seconds);
}
TweenHandle<glm::vec4> Tweener::Value(const glm::vec4& from, const glm::vec4& to, float seconds) {
    return Create<glm::vec4>(nullptr, from, to, seconds);
}
TweenHandle<float> Tweener::Value(GameObject& owner, float from, float to, float seconds) {
    return Create<float>(&owner, from, to, seconds);
}
TweenHandle<glm::vec3> Tweener::Value(GameObject& owner, const glm::vec3& from, const glm::vec3& to,
                                      float seconds) {
    return Create<glm::vec3>(&owner, from, to, seconds);
}
TweenHandle<glm::vec4> Tweener::Value(GameObject& owner, const glm::vec4& from, const glm::vec4& to,
                                      float seconds) {
    return Create<glm::vec4>(&owner, from, to, seconds);
}

// Runs a strength factor from 1 down to 0. Each jolt starts from the saved rest rotation, so jolts
// do not add up, and any other rotation set meanwhile is overwritten.
TweenHandle<float> Tweener::ShakeRotation(Transform& target, const glm::vec3& strength,
                                          float seconds) {
    const glm::quat rest = target.rotation();
    Transform* shaken = &target;  // the tween ends with its object, so this never dangles
    return Value(target.gameObject(), 1.0f, 0.0f, seconds)
        .OnUpdate([shaken, rest, strength](float remaining) {
            if (remaining <= 0.0f) {
                shaken->SetRotation(rest);
                return;
            }
            const glm::vec3 jolt(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                                 Random::Range(-1.0f, 1.0f));
            // With strength 10 and half remaining, each axis gets at most 5 degrees either way.
            // Multiplying on the left turns about the world's axes, not the object's.
            const glm::quat offset(glm::radians(jolt * strength * remaining));
            shaken->SetRotation(offset * rest);
        });
}

Tween* Tweener::Find(TweenId id) const {
    for (const auto& tween : tweens_) {
        // A finished tween counts as gone although it stays in the list until the sweep, so a
        // second Cancel returns false.
        if (tween->id == id)
            return tween->finished ? nullptr : tween.get();
    }
    return nullptr;
}

bool Tweener::Cancel(TweenId id) {
    Tween* tween = Find(id);
    if (!tween)
        return false;
    // Only marked, because erasing here would shift the list under AfterLateUpdate when a callback
    // cancels.
    tween->finished = true;
    return true;
}

void Tweener::Cancel(const GameObject& owner) {
    for (auto& tween : tweens_) {
        if (tween->owner == &owner)
            tween->finished = true;
    }
}

bool Tweener::IsTweening(TweenId id) const {
    return Find(id) != nullptr;
}

std::size_t Tweener::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->finished; }));
}

bool Tweener::Advance(Tween& tween, float deltaSeconds) {
    tween.elapsed += deltaSeconds;
    // With delay 0.5 and duration 1, an elapsed time of 0.75 gives 0.25 active and a fraction of
    // 0.25.
    const double active = tween.elapsed - tween.delay;
    if (active <= kTimeTolerance)
        return false;  // still waiting out the delay

    const double duration = tween.duration;
    double fraction = 1.0;  // share of the way from start to end value
    bool done = false;
    // A zero duration comes here even for ping-pong, since the other branch would divide by it.
    if (!tween.pingPong || duration <= 0.0) {
        done = active + kTimeTolerance >= duration;
        fraction = done ? 1.0 : active / duration;
    } else {
        const double total = 2.0 * duration * tween.pingPongCycles;
        // Two cycles of 0.5 s end at 2 s, back on the start value. Zero cycles never pass this
        // test and loop on.
        if (tween.pingPongCycles > 0 && active + kTimeTolerance >= total) {
            done = true;
            fraction = 0.0;
        } else {
            // With duration 1, an active time of 1.25 is on the way back and gives 0.75; 2.5 is in
            // the second cycle and gives 0.5.
            const double leg = std::fmod(active, 2.0 * duration);
            fraction = leg <= duration ? leg / duration : 2.0 - leg / duration;
        }
    }
    // The ends bypass the curve, so callbacks get exactly 0 or 1.
    const float eased = fraction >= 1.0   ? 1.0f
                        : fraction <= 0.0 ? 0.0f
                                          : ApplyEase(tween.ease, static_cast<float>(fraction));
    if (tween.apply)
        tween.apply(eased);
    return done;
}

void Tweener::AfterLateUpdate() {
    const std::uint64_t frame = Time::frameCount();
    // By index and up to today's count: tweens started from callbacks wait for the next frame,
    // and a Tween stays put in memory while the vector grows.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween* tween = tweens_[i].get();
        if (tween->finished || tween->startFrame >= frame)
            continue;
        // Checked right before stepping, so an owner destroyed by an earlier tween's callback in
        // this same pass is noticed.
        if (tween->ownerLife && !tween->ownerLife->alive) {
            tween->finished = true;
            continue;
        }
        const float delta = tween->ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
        // Paused: the value holds and nobody is told.
        if (delta <= 0.0f)
            continue;
        const bool done = Advance(*tween, delta);
        // Finished already means its own callback cancelled it.
        if (!done || tween->finished)
            continue;
        // Set before the callback, which therefore sees this tween as ended.
        tween->finished = true;
        if (tween->onComplete)
            tween->onComplete();
    }
    // Waits until the loop is over, as erasing sooner would break its indices and the `tween`
    // pointer.
    std::erase_if(tweens_, [](const auto& tween) { return tween->finished; });
}

}  // namespace engine
