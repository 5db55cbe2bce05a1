#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimatorMotion.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

// The parameters of an animated model (triggers, bools, floats and ints by name) and the
// procedural motions they drive, applied to the model's parts after every object has updated.
// A trigger stays set until a motion takes it or it is reset: the frame some motion reacts to
// it, it is cleared, so one SetTrigger starts a clip once.
//
// Parameters the game drives: the triggers "attack", "idle", "revive", "walk", "run", "eat",
// "sit", "wait" (monsters and pumpkins), "highlight" (found-item and HUD icons), "activate" and
// "deactivate" (the free-coins button); the float "agent_speed" (a monster's walking speed);
// and the clip "scroll" that menu cells seek to a point of.
class Animator : public Component {
public:
    float speed = 1.0f;  ///< playback rate of every motion (0 holds them)

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // For motions: whether the trigger is set; if it is, it is cleared once this frame's
    // motions have all been evaluated, so every motion bound to it sees it.
    bool TakeTrigger(std::string_view name);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    // Adds a motion that moves `target` (this object or one of its parts). The target's local
    // pose when its first motion is added is its rest pose.
    template <typename T>
    T& AddMotion(GameObject& target, std::string name = {}) {
        auto motion = std::make_unique<T>();
        T& added = *motion;
        Bind(std::move(motion), target, std::move(name));
        return added;
    }
    AnimatorMotion* FindMotion(std::string_view name) const;
    // Jumps the named motion to a point of its clip; false when there is none by that name.
    bool Play(std::string_view name, float normalizedTime);

    // Runs the motions by `seconds` of game time now; LateUpdate does this every frame.
    void Advance(float seconds);

protected:
    void LateUpdate() override;

private:
    struct Part {
        Ref<GameObject> target;
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };
    void Bind(std::unique_ptr<AnimatorMotion> motion, GameObject& target, std::string name);

    std::set<std::string, std::less<>> triggers_;
    std::set<std::string, std::less<>> taken_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::vector<std::unique_ptr<AnimatorMotion>> motions_;
    std::vector<Part> parts_;
};

}  // namespace engine
