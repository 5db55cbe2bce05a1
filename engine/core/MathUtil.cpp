/*
 * Vector and rotation helpers that handle zero-length and parallel input before it can divide by
 * zero.
 */
#include "engine/core/MathUtil.h"

#include <glm/gtx/norm.hpp>

namespace engine::math {

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance) {
    glm::vec3 delta = target - current;
    float distance = glm::length(delta);
    // The zero test matters when maxDistance is negative: equal points would otherwise divide by
    // zero.
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    if (glm::length2(forward) < 1e-12f)
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    glm::vec3 f = glm::normalize(forward);
    glm::vec3 u = up;
    // An `up` parallel to forward spans no plane, so world Y replaces it, or Z when forward is
    // itself nearly vertical.
    if (glm::length2(glm::cross(u, f)) < 1e-12f)
        u = glm::abs(f.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    glm::vec3 r = glm::normalize(glm::cross(u, f));
    glm::vec3 trueUp = glm::cross(f, r);
    glm::mat3 basis(r, trueUp, f);  // columns: right = +X, up = +Y, forward = +Z
    return glm::normalize(glm::quat_cast(basis));
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    float denominator = glm::length(from) * glm::length(to);
    if (denominator < 1e-12f)
        return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    float cosine = glm::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(glm::acos(cosine));
}

}  // namespace engine::math
