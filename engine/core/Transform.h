#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a game object relative to its parent. World values are
// computed through the parent chain and kept until a change stamp on that chain says they moved,
// so asking where a still object is costs a few comparisons, not a matrix per ancestor.
// Axes: +X right, +Y up, +Z forward; units are metres.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    // Setting the value a transform already has changes nothing, so it is not stamped: a
    // player standing still does not make physics mirror the same pose every frame.
    void SetLocalPosition(const glm::vec3& value) {
        if (value == localPosition_)
            return;
        localPosition_ = value;
        MarkChanged();
    }
    void SetLocalRotation(const glm::quat& value) {
        const glm::quat normalized = glm::normalize(value);
        if (normalized == localRotation_)
            return;
        localRotation_ = normalized;
        MarkChanged();
    }
    void SetLocalScale(const glm::vec3& value) {
        if (value == localScale_)
            return;
        localScale_ = value;
        MarkChanged();
    }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }
    glm::vec3 right() const { return rotation() * glm::vec3(1.0f, 0.0f, 0.0f); }
    glm::vec3 up() const { return rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }

    const glm::mat4& localToWorldMatrix() const { return World().matrix; }
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    void Translate(const glm::vec3& worldOffset) { SetPosition(position() + worldOffset); }
    // Rotates about the object's own axes [degrees].
    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    // Change stamps let systems that mirror poses (physics) skip transforms that stayed put: every
    // change takes a new value of one process-wide counter, so "changed since I last looked" is
    // a comparison with the counter value seen then. A move of a parent is not stamped on its
    // children; check the parent chain.
    std::uint64_t changeStamp() const { return changeStamp_; }
    static std::uint64_t latestChangeStamp() { return latestChangeStamp_; }
    void MarkChanged() {
        changeStamp_ = ++latestChangeStamp_;
        if (movedSlot_ == kNotListed)
            ListMoved();
    }

    // The transforms changed since the last call, each once (a destroyed one is left out), so
    // the one system that mirrors poses (physics) looks at what moved, not at everything.
    // Children of a listed transform moved with it without being listed themselves.
    static void TakeMoved(std::vector<Transform*>& into);

private:
    GameObject& owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changeStamp_ = ++latestChangeStamp_;
    static constexpr std::uint32_t kNotListed = UINT32_MAX;
    std::uint32_t movedSlot_ = kNotListed;  // place in moved_ while listed

    void ListMoved();

    // world pose, kept between changes
    struct WorldPose {
        glm::mat4 matrix{1.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
    };
    const WorldPose& World() const;
    mutable WorldPose world_;
    mutable std::uint64_t worldStamp_ = 0;      // newest change stamp on the chain world_ is of
    mutable std::uint64_t worldCheckedAt_ = 0;  // latestChangeStamp_ when world_ was last checked

    static inline std::uint64_t latestChangeStamp_ = 0;
    static inline std::vector<Transform*> moved_;
};

}  // namespace engine
