/*
 * Steers NavMeshAgents over the navmesh with a Detour crowd. An agent joins through Place, which
 * ties it to a crowd slot by crowdIndex_, with agents_ holding the way back from slot to agent.
 * Each Update reads the agents' settings and any transform moved from outside, steps the crowd,
 * then writes positions and headings back. placedFeet_ remembers the last position written, which
 * is how an outside move is told from the crowd's own.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <spdlog/spdlog.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshQuery.h"

namespace engine {

namespace {

constexpr float kArrivedSlack = 0.01f;         // closer than this to the stop point is there [m]
constexpr float kTurnMinimumSpeed = 0.05f;     // slower than this the agent keeps its heading [m/s]
constexpr float kHandMovedThreshold = 0.001f;  // a transform moved farther was moved by hand [m]

glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// The transform sits baseOffset above the point where the agent touches the mesh; the crowd works
// with that lower point.
glm::vec3 Feet(const NavMeshAgent& agent) {
    return agent.transform().position() - glm::vec3(0.0f, agent.baseOffset, 0.0f);
}

// Detour searches for paths over several updates; these are the states between the request and its
// result.
bool IsRequesting(const dtCrowdAgent& agent) {
    return agent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           agent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavCrowd::NavCrowd(dtNavMesh& mesh, const NavMeshQuery& query)
    : crowd_(dtAllocCrowd(), &dtFreeCrowd), query_(query), agents_(kMaxAgents, nullptr) {
    if (!crowd_ || !crowd_->init(kMaxAgents, kMaxAgentRadius, &mesh))
        throw std::runtime_error("navmesh crowd could not be initialised");
    // Slot 0 is changed from Detour's preset and written back; Place gives every agent
    // obstacleAvoidanceType 0 to match.
    dtObstacleAvoidanceParams avoidance = *crowd_->getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
}

// Agents can outlive the crowd, so their index is reset to stop them from pointing into a slot
// that is gone.
NavCrowd::~NavCrowd() {
    for (NavMeshAgent* agent : agents_) {
        if (agent)
            agent->crowdIndex_ = -1;
    }
}

// Null when the agent is not in the crowd. The const_cast is needed because Detour's getAgent is
// not a const method.
const dtCrowdAgent* NavCrowd::Agent(const NavMeshAgent& agent) const {
    if (agent.crowdIndex_ < 0)
        return nullptr;
    return const_cast<dtCrowd&>(*crowd_).getAgent(agent.crowdIndex_);
}

// The agent must not be in the crowd already, or its old slot would stay taken; callers use Remove
// first. On failure the agent itself is left unchanged.
bool NavCrowd::Place(NavMeshAgent& agent, const glm::vec3& feet) {
    glm::vec3 onMesh;
    if (!query_.FindNearestPolygon(feet, NavMeshQuery::kEndPointHalfExtents, onMesh))
        return false;
    if (agent.radius > kMaxAgentRadius)
        spdlog::warn("agent \"{}\" is wider than {} m; it steers as if it were that wide",
                     agent.gameObject().name(), kMaxAgentRadius);
    dtCrowdAgentParams params{};
    params.radius = std::min(agent.radius, kMaxAgentRadius);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    // Stopping is a top speed of 0, so the agent keeps its path and can go on later.
    params.maxSpeed = agent.isStopped ? 0.0f : agent.speed;
    // Both ranges grow with the agent: a radius of 0.5 m, if under the cap, gives 6 m and 15 m.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    const int index = crowd_->addAgent(glm::value_ptr(onMesh), &params);
    if (index < 0) {
        spdlog::warn("agent \"{}\" could not join the crowd: all {} places are taken",
                     agent.gameObject().name(), kMaxAgents);
        return false;
    }
    agents_[static_cast<std::size_t>(index)] = &agent;
    agent.crowdIndex_ = index;
    agent.hasDestination_ = false;
    // Read back from the crowd so that placedFeet_ matches the transform; a difference would look
    // like a move by hand in the next Update.
    agent.placedFeet_ = ToVec(crowd_->getAgent(index)->npos);
    agent.transform().SetPosition(agent.placedFeet_ + glm::vec3(0.0f, agent.baseOffset, 0.0f));
    return true;
}

// Does nothing for an agent that is not in the crowd, so it may be called twice.
void NavCrowd::Remove(NavMeshAgent& agent) {
    if (agent.crowdIndex_ < 0)
        return;
    crowd_->removeAgent(agent.crowdIndex_);
    agents_[static_cast<std::size_t>(agent.crowdIndex_)] = nullptr;
    agent.crowdIndex_ = -1;
}

bool NavCrowd::Warp(NavMeshAgent& agent, const glm::vec3& feet) {
    // The target is tested before Remove, so a point off the mesh leaves the agent where it was. A
    // successful warp drops the destination.
    glm::vec3 onMesh;
    if (!query_.FindNearestPolygon(feet, NavMeshQuery::kEndPointHalfExtents, onMesh))
        return false;
    Remove(agent);
    return Place(agent, onMesh);
}

// Only files the request; the search runs in later updates. destination_ holds the point on the
// mesh, not the one asked for, and keeps its old value when the request fails.
bool NavCrowd::RequestMove(NavMeshAgent& agent, const glm::vec3& point) {
    if (agent.crowdIndex_ < 0)
        return false;
    glm::vec3 onMesh;
    const dtPolyRef polygon =
        query_.FindNearestPolygon(point, NavMeshQuery::kEndPointHalfExtents, onMesh);
    if (!polygon || !crowd_->requestMoveTarget(agent.crowdIndex_, polygon, glm::value_ptr(onMesh)))
        return false;
    agent.destination_ = onMesh;
    agent.hasDestination_ = true;
    return true;
}

float NavCrowd::DistanceThroughCorners(const dtCrowdAgent& agent) const {
    // The crowd keeps only the next few corners. Unless the last of them is the end of the path,
    // the length is unknown and -1 says so.
    if (agent.ncorners == 0 || !(agent.cornerFlags[agent.ncorners - 1] & DT_STRAIGHTPATH_END))
        return -1.0f;
    float distance = 0.0f;
    glm::vec3 from = ToVec(agent.npos);
    for (int i = 0; i < agent.ncorners; ++i) {
        const glm::vec3 corner = ToVec(&agent.cornerVerts[i * 3]);
        distance += glm::distance(from, corner);
        from = corner;
    }
    return distance;
}

// Needs an agent that is in the crowd, since the result of Agent is used without a null check.
void NavCrowd::ApplyParameters(NavMeshAgent& agent) {
    const dtCrowdAgent& state = *Agent(agent);
    dtCrowdAgentParams params = state.params;
    params.radius = std::min(agent.radius, kMaxAgentRadius);
    params.height = agent.height;
    params.maxAcceleration = agent.acceleration;
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;

    // Brake so as to halt stoppingDistance short of the goal instead of on top of it.
    float topSpeed = agent.isStopped ? 0.0f : std::max(agent.speed, 0.0f);
    if (topSpeed > 0.0f && state.targetState == DT_CROWDAGENT_TARGET_VALID) {
        const float remaining = DistanceThroughCorners(state);
        // A negative distance means the goal is still beyond the known corners, too far to brake
        // for.
        if (remaining >= 0.0f) {
            // The speed that can still be shed over a distance d is sqrt(2 * acceleration * d):
            // with acceleration 8, 1 m left allows 4 m/s and 0.25 m allows 2 m/s. At 0.01 m or
            // less the agent is told to stand.
            const float toStop = remaining - std::max(agent.stoppingDistance, 0.0f);
            if (toStop <= kArrivedSlack)
                topSpeed = 0.0f;
            else if (agent.acceleration > 0.0f)
                topSpeed = std::min(topSpeed, std::sqrt(2.0f * agent.acceleration * toStop));
        }
    }
    params.maxSpeed = topSpeed;

    // The two ranges are not compared because they follow from the radius.
    const dtCrowdAgentParams& old = state.params;
    if (old.radius != params.radius || old.height != params.height ||
        old.maxAcceleration != params.maxAcceleration || old.maxSpeed != params.maxSpeed)
        crowd_->updateAgentParameters(agent.crowdIndex_, &params);
}

// Puts the agent back into the crowd at its new place, as the crowd would otherwise overwrite the
// move. A change of baseOffset shifts the feet too and is treated the same way.
void NavCrowd::FollowHandMovedTransform(NavMeshAgent& agent) {
    const glm::vec3 feet = Feet(agent);
    if (glm::distance(feet, agent.placedFeet_) <= kHandMovedThreshold)
        return;
    // Saved first because Place clears hasDestination_.
    const bool hadDestination = agent.hasDestination_;
    const glm::vec3 destination = agent.destination_;
    Remove(agent);
    if (!Place(agent, feet)) {
        // The agent is already out of the crowd here, so later updates pass it over until it is
        // placed again.
        spdlog::warn("agent \"{}\" was moved off the navmesh to ({}, {}, {})",
                     agent.gameObject().name(), feet.x, feet.y, feet.z);
        return;
    }
    if (hadDestination)
        RequestMove(agent, destination);
}

void NavCrowd::WriteTransform(NavMeshAgent& agent, float seconds) {
    const dtCrowdAgent& state = *Agent(agent);
    agent.placedFeet_ = ToVec(state.npos);
    Transform& transform = agent.transform();
    transform.SetPosition(agent.placedFeet_ + glm::vec3(0.0f, agent.baseOffset, 0.0f));
    if (!agent.updateRotation)
        return;
    // Height is dropped so that the agent stays upright on slopes.
    const glm::vec3 heading{state.vel[0], 0.0f, state.vel[2]};
    const float headingSpeed = glm::length(heading);
    if (headingSpeed < kTurnMinimumSpeed)
        return;
    const glm::quat current = transform.rotation();
    const glm::quat wanted = math::LookRotation(heading / headingSpeed);
    // q and -q are the same rotation, so abs picks the shorter turn; min keeps rounding above 1
    // from making acos return NaN.
    const float cosHalf = std::min(1.0f, std::abs(glm::dot(current, wanted)));
    const float angle = glm::degrees(2.0f * std::acos(cosHalf));
    // At 120 degrees a second and 0.05 s the step is 6 degrees; a turn of 90 is then slerped by
    // 6/90 of the way.
    const float step = std::max(agent.angularSpeed, 0.0f) * seconds;
    if (angle <= step || angle <= 1e-3f)
        transform.SetRotation(wanted);
    else
        transform.SetRotation(glm::slerp(current, wanted, step / angle));
}

// The order matters: hand moves come first because they can change an agent's slot, parameters
// must be set before the step that uses them, and transforms are written from its result.
// Replacing an agent only assigns within agents_, which keeps its size, so the loop stays valid.
void NavCrowd::Update(float seconds) {
    for (NavMeshAgent* agent : agents_) {
        if (agent)
            FollowHandMovedTransform(*agent);
    }
    for (NavMeshAgent* agent : agents_) {
        if (agent)
            ApplyParameters(*agent);
    }
    crowd_->update(seconds, nullptr);
    for (NavMeshAgent* agent : agents_) {
        if (agent)
            WriteTransform(*agent, seconds);
    }
}

// A replan does not count as pending, because the agent keeps following its old path meanwhile.
bool NavCrowd::IsPathPending(const NavMeshAgent& agent) const {
    const dtCrowdAgent* state = Agent(agent);
    return state && IsRequesting(*state) && !state->targetReplan;
}

bool NavCrowd::HasPath(const NavMeshAgent& agent) const {
    const dtCrowdAgent* state = Agent(agent);
    if (!state || !agent.hasDestination_)
        return false;
    return state->targetState == DT_CROWDAGENT_TARGET_VALID ||
           (IsRequesting(*state) && state->targetReplan);
}

float NavCrowd::RemainingDistance(const NavMeshAgent& agent) const {
    // Infinity keeps a check such as "remaining <= stoppingDistance" from reporting arrival before
    // the path is known. With no path at all the answer is 0, so arrival checks should look at
    // HasPath too.
    if (IsPathPending(agent))
        return std::numeric_limits<float>::infinity();
    if (!HasPath(agent))
        return 0.0f;
    const dtCrowdAgent& state = *Agent(agent);
    // Near the goal the known corners are enough; farther off the length is worked out along the
    // whole corridor. stoppingDistance is not subtracted.
    if (const float near = DistanceThroughCorners(state); near >= 0.0f)
        return near;
    const dtPathCorridor& corridor = state.corridor;
    return query_.StraightPathLength(ToVec(state.npos), ToVec(corridor.getTarget()),
                                     corridor.getPath(), corridor.getPathCount());
}

glm::vec3 NavCrowd::Velocity(const NavMeshAgent& agent) const {
    const dtCrowdAgent* state = Agent(agent);
    return state ? ToVec(state->vel) : glm::vec3(0.0f);
}

NavMeshPath NavCrowd::Path(const NavMeshAgent& agent) const {
    NavMeshPath path;
    if (!HasPath(agent))
        return path;
    const dtCrowdAgent& state = *Agent(agent);
    const dtPathCorridor& corridor = state.corridor;
    path.corners = query_.StraightPath(ToVec(state.npos), ToVec(corridor.getTarget()),
                                       corridor.getPath(), corridor.getPathCount());
    if (path.corners.empty())
        return path;
    // Partial also when the corridor ends on another polygon than the one requested, meaning the
    // path stops short of the target.
    path.status = state.partial || corridor.getLastPoly() != state.targetRef
                      ? NavMeshPathStatus::Partial
                      : NavMeshPathStatus::Complete;
    return path;
}

}  // namespace engine
