/*
 * Colours a dial mesh once at Start and then turns the hands each frame from the cycle's progress.
 * Both the shares and the progress come from LessonBreakManager, so the clock keeps no time of its
 * own.
 */
#include "game/house/school/BreakLessonClock.h"

#include "game/core/Utils.h"
#include "game/house/school/LessonBreakManager.h"

namespace game {

void BreakLessonClock::Start() {
    if (meshFilter)
        mesh = meshFilter->mesh;
    PaintDial(LessonBreakManager::Instance());
    if (clockHand)
        startRotation = clockHand->transform().localRotation();
}

void BreakLessonClock::PaintDial(const LessonBreakManager& manager) {
    startWithLesson = manager.startWithLesson();
    currentPhaseToFullCycleRatio = manager.CurrentPhaseToFullCycleRatio();
    // Each vertex needs a colour to read its place from.
    if (!mesh || mesh->colors.size() != mesh->positions.size())
        return;
    const glm::vec4 first = startWithLesson ? lessonColor : breakColor;
    const glm::vec4 second = startWithLesson ? breakColor : lessonColor;
    for (glm::vec4& colour : mesh->colors) {
        // With a 45 s lesson first the ratio is 0.75: a vertex at 0.5 gets the lesson's colour,
        // one at 0.9 the break's. Painting overwrites the place, so a mesh can be painted only
        // once.
        const float around = Bibloteka::Utils::RoundToNearest(colour.r, kDialStep);
        colour = around < currentPhaseToFullCycleRatio ? first : second;
    }
    mesh->MarkChanged();
}

void BreakLessonClock::Update() {
    if (!clockHand)
        return;
    const float progress = LessonBreakManager::Instance().CycleProgress();
    const glm::quat turn =
        glm::angleAxis(glm::radians(progress * 360.0f), glm::normalize(rotateAround));
    clockHand->transform().SetLocalRotation(startRotation * turn);
    if (clockHand2)
        clockHand2->transform().SetLocalRotation(
            glm::inverse(clockHand->transform().localRotation()));
}

}  // namespace game
