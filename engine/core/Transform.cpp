/*
 * Works out world poses on demand from local values and the parent's pose, and caches them. The
 * world setters convert their input through the parent, so local values are the only ones that are
 * set directly. Each change takes a stamp from a shared counter, which World compares to decide
 * whether its cache holds, and puts the transform on a shared list that TakeMoved empties.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {

Transform::~Transform() {
    // The slot is nulled, not erased, because erasing would shift the entries after it and make
    // their movedSlot_ wrong. TakeMoved skips the nulls.
    if (movedSlot_ != kNotListed)
        moved_[movedSlot_] = nullptr;
}

void Transform::ListMoved() {
    movedSlot_ = static_cast<std::uint32_t>(moved_.size());
    moved_.push_back(this);
}

void Transform::TakeMoved(std::vector<Transform*>& into) {
    into.clear();
    for (Transform* moved : moved_) {
        if (!moved)
            continue;
        // Without this reset the next change would find the transform still marked as listed and
        // not add it again.
        moved->movedSlot_ = kNotListed;
        into.push_back(moved);
    }
    moved_.clear();
}

Transform* Transform::parent() const {
    GameObject* parentObject = owner_.parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

const Transform::WorldPose& Transform::World() const {
    // Nothing anywhere changed since the last check: the kept pose holds.
    if (worldCheckedAt_ == latestChangeStamp_)
        return world_;
    const Transform* p = parent();
    const WorldPose* parentWorld = p ? &p->World() : nullptr;
    // The parent's World() has to run first, as it brings worldStamp_ up to date. With an own
    // stamp of 5 and a parent chain at 9, the result is 9; a cache stamped 5 is then rebuilt.
    const std::uint64_t chainStamp = p ? std::max(changeStamp_, p->worldStamp_) : changeStamp_;
    if (chainStamp != worldStamp_) {
        const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                                glm::mat4_cast(localRotation_) *
                                glm::scale(glm::mat4(1.0f), localScale_);
        if (parentWorld) {
            world_.matrix = parentWorld->matrix * local;
            world_.rotation = parentWorld->rotation * localRotation_;
            world_.lossyScale = parentWorld->lossyScale * localScale_;
        } else {
            world_.matrix = local;
            world_.rotation = localRotation_;
            world_.lossyScale = localScale_;
        }
        worldStamp_ = chainStamp;
    }
    worldCheckedAt_ = latestChangeStamp_;
    return world_;
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    // The parent's matrix is enough, because a transform's own rotation and scale do not move its
    // origin.
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    return World().rotation;
}

glm::vec3 Transform::lossyScale() const {
    return World().lossyScale;
}

void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    // World rotation is parent * local, so the local one is the parent's inverse times the world
    // value, in that order.
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * glm::quat(glm::radians(eulerDegrees)));
}

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 direction = worldTarget - position();
    // This is the squared distance, so a target nearer than 1e-6 m gives no usable direction and
    // the rotation stays as it is.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    SetRotation(math::LookRotation(direction, worldUp));
}

}  // namespace engine
