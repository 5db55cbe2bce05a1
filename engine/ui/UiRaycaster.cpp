/*
 * Finds the graphic that a tap lands on by walking the interface in drawing order and keeping the
 * last match, so the walk always runs to its end.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Graphic* UiRaycaster::TopmostAt(const UiSystem& ui, const glm::vec2& screenPoint) {
    Graphic* topmost = nullptr;
    ui.Walk([&](const UiNode& node) {
        // A part cut away by a mask catches nothing, even where its own rectangle holds the point.
        if (!node.blocksRaycasts || !node.clip.Contains(screenPoint))
            return;
        const auto* rect = node.object.GetComponent<RectTransform>();
        if (!rect || !rect->screenRect().Contains(screenPoint))
            return;
        node.object.ForEachComponent<Graphic>([&](Graphic& graphic) {
            if (graphic.enabled() && graphic.raycastTarget)
                topmost = &graphic;  // later in drawing order is on top
        });
    });
    return topmost;
}

}  // namespace engine
