#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Canvas;

// Where an interface element sits inside its parent: anchors (fractions of the parent rect),
// a pivot (fraction of its own rect), an offset of the pivot from the anchors and a size
// added to the anchors' span, both in reference units of the canvas.
class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};     ///< pivot offset from the anchors [reference units]
    glm::vec2 sizeDelta{100.0f, 100.0f};  ///< size beyond the anchors' span [reference units]
    glm::vec2 scale{1.0f, 1.0f};          ///< about the pivot

    // Anchored at one point of the parent with a fixed size.
    void SetAnchored(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
    // Stretched over the parent with margins: left, bottom, right, top [reference units].
    void SetStretched(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    UiRect screenRect() const;              ///< [px]
    UiRect parentScreenRect() const;        ///< [px]
    glm::vec2 pivotScreenPosition() const;  ///< [px]
    // Bottom-left, top-left, top-right, bottom-right [px].
    std::array<glm::vec2, 4> screenCorners() const;
    // Moves the element so that its pivot lands on a screen point.
    void SetPivotScreenPosition(const glm::vec2& screenPoint);
    Canvas* canvas() const;
    float scaleFactor() const;  ///< of the canvas above it, 1 without one
};

}  // namespace engine
