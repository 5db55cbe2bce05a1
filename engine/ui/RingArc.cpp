/*
 * Draws a ring segment as a strip of thin slices, each made of two untextured triangles between an
 * inner and an outer ellipse fitted to the rect.
 */
#include "engine/ui/RingArc.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {

constexpr float kDegreesPerSlice = 4.0f;  ///< smoothness of the curve [degrees]

}  // namespace

void RingArc::Populate(const UiDrawContext& context) const {
    const float sweep = std::min(sweepDegrees, 360.0f);
    if (sweep <= 0.0f)
        return;
    const glm::vec2 centre = context.rect.min + context.rect.size() * 0.5f;
    const glm::vec2 outer = context.rect.size() * 0.5f;
    // Kept below 1 so that the band has some width. At 0 the inner points meet in the centre and
    // the second triangle of each slice has no area.
    const glm::vec2 inner = outer * std::clamp(innerRadius, 0.0f, 0.999f);
    // Rounded up, so a slice spans at most 4 degrees: a sweep of 90 gives 23 slices.
    const int slices = std::max(1, static_cast<int>(std::ceil(sweep / kDegreesPerSlice)));
    auto at = [&](float degrees, const glm::vec2& radius) {
        // Clockwise from the top: x grows with sin, y with cos (screen y points up).
        const float radians = glm::radians(degrees);
        return UiVertex{centre + glm::vec2(std::sin(radians), std::cos(radians)) * radius,
                        {0.5f, 0.5f},
                        context.color};
    };
    for (int i = 0; i < slices; ++i) {
        const float from = startDegrees + sweep * static_cast<float>(i) / slices;
        // The same expression as the next slice's start, so neighbours share their edge without a
        // gap.
        const float to = startDegrees + sweep * static_cast<float>(i + 1) / slices;
        const UiVertex outerFrom = at(from, outer);
        const UiVertex outerTo = at(to, outer);
        const UiVertex innerFrom = at(from, inner);
        const UiVertex innerTo = at(to, inner);
        context.list.AddTriangle(innerFrom, outerFrom, outerTo, nullptr, context.clip, false);
        context.list.AddTriangle(innerFrom, outerTo, innerTo, nullptr, context.clip, false);
    }
}

}  // namespace engine
