#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace game {

// A way over the navmesh to one goal, planned again every so often as the player drifts, with
// the corner to head for next and a check that the player is still getting anywhere.
class AutoplayRoute {
public:
    float replanInterval = 2.0f;    ///< plan again this often [s]
    float cornerReached = 0.4f;     ///< a corner this close is passed [m]
    float arrivalDistance = 0.7f;   ///< the goal this close, on the same storey, is reached [m]
    float storeyHeight = 1.2f;      ///< more height apart than this is another storey [m]
    float progressWindow = 2.5f;    ///< stuck when the window passes without progress [s]
    float progressDistance = 0.4f;  ///< progress is moving this far within the window [m]

    // Heads for `goal`; a goal farther than `sameGoal` from the current one plans anew.
    bool SetGoal(const glm::vec3& goal, float sameGoal = 0.3f);
    void Clear();
    bool hasGoal() const { return hasGoal_; }
    const glm::vec3& goal() const { return goal_; }
    // False when the navmesh has no way there.
    bool reachable() const { return reachable_; }

    // Plans when due and returns the point to walk to from `at`.
    glm::vec3 Next(const glm::vec3& at, float deltaSeconds);
    bool Arrived(const glm::vec3& at) const;
    bool Stuck() const { return stuck_; }
    float remainingLength() const { return remaining_; }  ///< along the last plan [m]

private:
    void Plan(const glm::vec3& at);
    void TrackProgress(const glm::vec3& at, float deltaSeconds);

    glm::vec3 goal_{0.0f};
    bool hasGoal_ = false;
    bool reachable_ = true;
    std::vector<glm::vec3> corners_;
    std::size_t corner_ = 0;  // the one headed for
    float sincePlan_ = 0.0f;
    float remaining_ = 0.0f;
    glm::vec3 windowStart_{0.0f};
    float windowTime_ = 0.0f;
    bool stuck_ = false;
};

}  // namespace game
