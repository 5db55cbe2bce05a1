#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorMotion.h"

namespace engine {

// Moves between a closed pose (rest) and an open one, eased: a lid, a door, a button that
// lights up, a monster sitting down. Held open while its bool parameter is true, or switched
// by an open and a close trigger ("activate" and "deactivate", "sit" and "run").
class OpenCloseMotion : public AnimatorMotion {
public:
    std::string boolParameter;  ///< open while true; empty to use the triggers only
    std::string openTrigger;
    std::string closeTrigger;
    glm::vec3 openOffset{0.0f};  ///< [m]
    glm::vec3 openAngles{0.0f};  ///< Euler angles of the open pose [degrees]
    glm::vec3 openScale{1.0f};
    float duration = 0.5f;  ///< closed to open [s]

    float openness() const { return openness_; }  ///< 0 closed, 1 open
    bool isOpening() const { return wantOpen_; }

    MotionPose Evaluate(Animator& animator, float seconds) override;
    void Seek(float normalizedTime) override;

private:
    bool wantOpen_ = false;
    float openness_ = 0.0f;
};

}  // namespace engine
