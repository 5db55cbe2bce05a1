#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class RectTransform;
class UiDrawList;

// What a graphic is given to draw itself with.
struct UiDrawContext {
    UiDrawList& list;
    UiRect rect;        ///< its own rect [px]
    UiRect clip;        ///< [px]
    glm::vec4 color;    ///< colour x tint x group alpha
    float scaleFactor;  ///< screen pixels per reference unit
};

// Anything visible on a canvas. A graphic with raycastTarget set also catches taps, so that
// they do not reach the world behind it.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // Set by the control that owns this graphic to show its state (normal, pressed, disabled).
    glm::vec4 tint{1.0f};
    // A frame drawn round the rect, outside it: the selected control's mark.
    float outlineWidth = 0.0f;  ///< [reference units]; 0 draws none
    glm::vec4 outlineColor{1.0f};

    RectTransform* rectTransform() const;
    virtual void Populate(const UiDrawContext& context) const = 0;
};

}  // namespace engine
