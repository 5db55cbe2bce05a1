/*
 * On each update the pivot is turned to look at the navmesh point just ahead of the agent, taking
 * the yaw at once and only part of the way in pitch. Between a DEATH and a REVIVE message the mesh
 * is left aside and the player is looked at instead.
 */
#include "game/enemies/RotateAccordingToNavmeshCurvature.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "game/core/Messenger.h"
#include "game/round/PlayerManager.h"

namespace game {

namespace {

float PitchOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Rounding can push y just past 1, where asin gives NaN, hence the clamp. A forward with y =
    // 0.5 gives -30 degrees, a look upwards.
    return -std::asin(glm::clamp(forward.y, -1.0f, 1.0f));  // [rad], down is positive
}
float YawOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    return std::atan2(forward.x, forward.z);  // [rad]
}

}  // namespace

RotateAccordingToNavmeshCurvature& RotateAccordingToNavmeshCurvature::TiltOnSlopes(
    engine::GameObject& monster, engine::GameObject& model) {
    engine::GameObject& pivot = engine::GameObject::Create("ModelSlope", model.parent());
    pivot.SetLayer(model.layer());
    // The pivot stands where the model stood, so the tilt turns about the model's own origin.
    pivot.transform().SetLocalPosition(model.transform().localPosition());
    model.SetParent(&pivot, true);
    auto& tilt = monster.AddComponent<RotateAccordingToNavmeshCurvature>();
    tilt.monsterT = &pivot;
    return tilt;
}

void RotateAccordingToNavmeshCurvature::Start() {
    if (!agent)
        agent = gameObject().GetComponent<engine::NavMeshAgent>();
    Messenger::addObserver(Messages::DEATH, this, &RotateAccordingToNavmeshCurvature::Death);
    Messenger::addObserver(Messages::REVIVE, this, &RotateAccordingToNavmeshCurvature::Revive);
}

void RotateAccordingToNavmeshCurvature::OnDestroy() {
    Messenger::removeObserver(Messages::DEATH, this, &RotateAccordingToNavmeshCurvature::Death);
    Messenger::removeObserver(Messages::REVIVE, this, &RotateAccordingToNavmeshCurvature::Revive);
}

void RotateAccordingToNavmeshCurvature::Update() {
    engine::GameObject* model = monsterT.Get();
    if (!model || !agent)
        return;
    engine::Transform& pose = model->transform();
    if (deathSequence) {
        if (engine::GameObject* player = PlayerManager::Instance().Player()) {
            const glm::vec3 to = player->transform().position() - pose.position();
            // Normalizing a zero vector would give NaN, so within 1 mm of the player the pose
            // stays.
            if (glm::dot(to, to) > 1e-6f)
                pose.SetRotation(engine::math::LookRotation(glm::normalize(to)));
        }
        return;
    }
    const glm::vec3 feet = agent->transform().position();
    const glm::vec3 offset = pose.position() - feet;
    agentAheadPosition = feet + lookAhead * agent->transform().forward();
    const engine::NavMeshHit ground =
        engine::NavMesh::SamplePosition(agentAheadPosition, kSampleReach);
    // With no mesh in reach the last tilt is kept.
    if (!ground.hit)
        return;
    hitPoint = ground.position;
    // The pivot's offset is added so that its height above the feet does not count as slope. Mesh
    // that is 0.05 m higher at 0.1 m ahead gives a rise of about 27 degrees.
    const glm::vec3 to = hitPoint + offset - pose.position();
    if (glm::dot(to, to) < 1e-8f)
        return;
    const glm::quat target = engine::math::LookRotation(glm::normalize(to));
    // At 60 frames a second this is about 0.17 of the way per frame; the clamp stops frames longer
    // than 0.1 s from overshooting.
    const float blend = glm::clamp(engine::Time::deltaTime() * kTiltRate, 0.0f, 1.0f);
    const glm::quat blended = glm::normalize(glm::lerp(pose.rotation(), target, blend));
    // Rebuilding the rotation from yaw and pitch alone drops any roll the blend brought in.
    pose.SetRotation(glm::angleAxis(YawOf(target), glm::vec3(0.0f, 1.0f, 0.0f)) *
                     glm::angleAxis(PitchOf(blended), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace game
