#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    return a + (b - a) * glm::clamp(t, 0.0f, 1.0f);
}
inline glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
    return glm::slerp(a, b, glm::clamp(t, 0.0f, 1.0f));
}
inline float SmoothStep(float from, float to, float t) {
    t = glm::clamp(t, 0.0f, 1.0f);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}
// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
    if (length <= 0.0f)
        return 0.0f;
    float cycle = glm::mod(t, length * 2.0f);
    return length - glm::abs(cycle - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (glm::abs(target - current) <= maxDelta)
        return target;
    return current + glm::sign(target - current) * maxDelta;
}
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
// Rotation that turns +Z (our forward) to `forward`, keeping `up` as near to +Y as it can.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0.0f, 1.0f, 0.0f});
// Unsigned angle between two directions [degrees].
float Angle(const glm::vec3& from, const glm::vec3& to);

}  // namespace engine::math
