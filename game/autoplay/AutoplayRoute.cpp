/*
 * Leads the player from corner to corner of a navmesh path. SetGoal only marks a plan as due;
 * Next, called each step, makes it, feeds the stuck check and moves the corner index on. Arrived
 * and Stuck then report on that state without changing it.
 */
#include "game/autoplay/AutoplayRoute.h"

#include <cmath>

#include "engine/nav/NavMesh.h"

namespace game {
namespace {

// Distance over the ground only, so a height offset between body and corner does not keep the
// corner from being passed.
float Flat(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace

bool AutoplayRoute::SetGoal(const glm::vec3& goal, float sameGoal) {
    // A goal this near keeps the plan and the stuck window, so callers may set it every frame.
    if (hasGoal_ && glm::distance(goal, goal_) <= sameGoal)
        return false;
    goal_ = goal;
    hasGoal_ = true;
    reachable_ = true;
    corners_.clear();
    sincePlan_ = replanInterval;  // plan on the next step
    windowTime_ = 0.0f;
    stuck_ = false;
    return true;
}

void AutoplayRoute::Clear() {
    hasGoal_ = false;
    corners_.clear();
    stuck_ = false;
    windowTime_ = 0.0f;
}

void AutoplayRoute::Plan(const glm::vec3& at) {
    sincePlan_ = 0.0f;
    engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, goal_);
    // A path that is not complete counts as unreachable, yet its corners are still followed. The
    // length is read before the corners are moved out.
    reachable_ = path.status == engine::NavMeshPathStatus::Complete;
    remaining_ = reachable_ ? path.Length() : 0.0f;
    corners_ = std::move(path.corners);
    corner_ = corners_.size() > 1 ? 1 : 0;  // the first corner is where the player stands
}

glm::vec3 AutoplayRoute::Next(const glm::vec3& at, float deltaSeconds) {
    if (!hasGoal_)
        return at;
    sincePlan_ += deltaSeconds;
    if (sincePlan_ >= replanInterval || corners_.empty())
        Plan(at);
    TrackProgress(at, deltaSeconds);
    // Corners are passed in order, so a replan near a corner cannot send the player back.
    while (corner_ < corners_.size() && Flat(corners_[corner_], at) <= cornerReached)
        ++corner_;
    return corner_ < corners_.size() ? corners_[corner_] : goal_;
}

bool AutoplayRoute::Arrived(const glm::vec3& at) const {
    return hasGoal_ && Flat(at, goal_) <= arrivalDistance &&
           std::abs(at.y - goal_.y) <= storeyHeight;
}

void AutoplayRoute::TrackProgress(const glm::vec3& at, float deltaSeconds) {
    // Zero marks a new window, whose start is taken here.
    if (windowTime_ == 0.0f)
        windowStart_ = at;
    windowTime_ += deltaSeconds;
    if (windowTime_ < progressWindow)
        return;
    // Moving 0.3 m in a 2.5 s window is stuck at the default 0.4 m; the verdict holds until the
    // next window closes or the goal changes.
    stuck_ = glm::distance(at, windowStart_) < progressDistance;
    windowTime_ = 0.0f;
}

}  // namespace game
