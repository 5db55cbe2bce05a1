/*
 * Keeps named parameters and plays bound motions onto game objects. LateUpdate passes the frame
 * time to Advance, which adds up the poses of all motions on a target and applies the sum to the
 * transform the target had when it was first bound. Motions are handed the animator while they are
 * evaluated, so they can read parameters and take triggers. Taken triggers are cleared only after
 * every part has been posed.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

namespace {
template <typename Map, typename Value>
Value Read(const Map& map, std::string_view name, Value fallback) {
    auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}
template <typename Map, typename Value>
void Write(Map& map, std::string_view name, Value value) {
    auto found = map.find(name);
    if (found == map.end())
        map.emplace(std::string(name), value);
    else
        found->second = value;
}
}  // namespace

void Animator::SetTrigger(std::string_view name) {
    triggers_.emplace(name);
}

void Animator::ResetTrigger(std::string_view name) {
    // Erasing directly by a string_view key needs C++23, hence the lookup first; an unset name is
    // ignored.
    if (auto found = triggers_.find(name); found != triggers_.end())
        triggers_.erase(found);
}

bool Animator::IsTriggerSet(std::string_view name) const {
    return triggers_.find(name) != triggers_.end();
}

bool Animator::TakeTrigger(std::string_view name) {
    if (!IsTriggerSet(name))
        return false;
    // Only noted here, and the trigger stays set until the end of Advance, so several motions can
    // take the same trigger in one step.
    taken_.emplace(name);
    return true;
}

void Animator::SetBool(std::string_view name, bool value) {
    Write(bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Read(bools_, name, false);
}
void Animator::SetFloat(std::string_view name, float value) {
    Write(floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Read(floats_, name, 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Write(ints_, name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Read(ints_, name, 0);
}

void Animator::Bind(std::unique_ptr<AnimatorMotion> motion, GameObject& target, std::string name) {
    motion->name_ = std::move(name);
    motion->target_ = &target;
    // The rest pose is captured only on a target's first binding. Capturing it again later could
    // take an already animated pose as the base.
    bool known = std::any_of(parts_.begin(), parts_.end(),
                             [&](const Part& part) { return part.target.Get() == &target; });
    if (!known) {
        const Transform& pose = target.transform();
        parts_.push_back({&target, pose.localPosition(), pose.localRotation(), pose.localScale()});
    }
    motions_.push_back(std::move(motion));
}

AnimatorMotion* Animator::FindMotion(std::string_view name) const {
    // The first motion bound under a name wins, so Play does not reach a later one with the same
    // name.
    for (const auto& motion : motions_) {
        if (motion->name() == name)
            return motion.get();
    }
    return nullptr;
}

bool Animator::Play(std::string_view name, float normalizedTime) {
    AnimatorMotion* motion = FindMotion(name);
    if (!motion)
        return false;
    motion->Seek(normalizedTime);
    return true;
}

void Animator::LateUpdate() {
    Advance(Time::deltaTime());
}

void Animator::Advance(float seconds) {
    // A negative speed counts as 0, so motions never run backwards here: 0.02 s at speed 0.5
    // advances 0.01 s, at speed -1 nothing.
    float scaled = seconds * std::max(speed, 0.0f);
    for (Part& part : parts_) {
        GameObject* target = part.target.Get();
        if (!target)
            continue;
        MotionPose pose;
        for (const auto& motion : motions_) {
            if (motion->target() == target)
                pose += motion->Evaluate(*this, scaled);
        }
        Transform& transform = target->transform();
        // Built from the rest pose each time, so nothing accumulates between frames. The offset is
        // turned by the rest rotation: at rest position (2, 0, 0), turned 90 degrees about y, an
        // offset of (0, 0, 1) gives (3, 0, 0).
        transform.SetLocalPosition(part.position + part.rotation * pose.offset);
        transform.SetLocalRotation(part.rotation * pose.rotation);
        transform.SetLocalScale(part.scale * pose.scale);
    }
    // Clearing inside the loop above would hide a trigger from the parts after it. Triggers no
    // motion took stay set for a later step.
    for (const std::string& name : taken_)
        ResetTrigger(name);
    taken_.clear();
}

}  // namespace engine
