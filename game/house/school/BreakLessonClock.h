#pragma once

#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class LessonBreakManager;

// A School wall clock: its dial is painted in the lesson's and the break's share of the cycle,
// and its hands go round once a cycle, so a player can read how long the doors stay shut.
class BreakLessonClock : public engine::Component {
public:
    static constexpr float kDialStep = 0.05f;  ///< the dial is painted in steps of [0..1]

    engine::Ref<engine::MeshRenderer> meshFilter;  ///< the dial
    engine::Ref<engine::GameObject> clockHand;
    engine::Ref<engine::GameObject> clockHand2;
    std::shared_ptr<engine::Mesh> mesh;  ///< the dial's own mesh, taken when it starts
    glm::vec4 breakColor{0.4f, 0.4f, 0.4f, 0.3f};
    glm::vec4 lessonColor{0.0f, 0.0f, 0.0f, 0.3f};
    bool startWithLesson = true;
    float currentPhaseToFullCycleRatio = 0.0f;
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};  ///< the hand's local rotation at start
    glm::vec3 rotateAround{1.0f, 0.0f, 0.0f};

    // Paints each vertex by its place around the dial, kept in the red channel of its colour.
    void PaintDial(const LessonBreakManager& manager);

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
