/*
 * Turns anchors, pivot, offset, size and scale into a pixel rectangle by resolving the parent's
 * rectangle first, up to a canvas. Nothing is cached: each query walks the parents again, so a
 * changed field shows in the next call. Offsets and sizes are held in reference units and become
 * pixels through the canvas's scale factor.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::SetAnchored(const glm::vec2& anchor, const glm::vec2& position,
                                const glm::vec2& size) {
    anchorMin = anchor;
    anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

void RectTransform::SetStretched(float left, float bottom, float right, float top) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    pivot = {0.5f, 0.5f};
    // Resolving adds sizeDelta to the anchors' span, so margins go in negated. In a 200-unit
    // parent, left 20 and right 60 give a size of 120 and shift the centre by -20, so the rect
    // runs from 20 to 140.
    sizeDelta = {-(left + right), -(bottom + top)};
    anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

float RectTransform::scaleFactor() const {
    const Canvas* owner = canvas();
    return owner ? owner->scaleFactor() : 1.0f;
}

UiRect RectTransform::parentScreenRect() const {
    if (const auto* ownCanvas = gameObject().GetComponent<Canvas>())
        return ownCanvas->screenRect();
    // The nearest ancestor with either component decides; objects with neither are passed over.
    for (GameObject* at = gameObject().parent(); at; at = at->parent()) {
        if (const auto* rect = at->GetComponent<RectTransform>())
            return rect->screenRect();
        if (const auto* root = at->GetComponent<Canvas>())
            return root->screenRect();
    }
    const Canvas* owner = canvas();
    return owner ? owner->screenRect() : UiRect{};
}

UiRect RectTransform::screenRect() const {
    if (const auto* ownCanvas = gameObject().GetComponent<Canvas>())
        return ownCanvas->screenRect();
    const UiRect parentRect = parentScreenRect();
    const float units = scaleFactor();
    const glm::vec2 anchorLow = parentRect.min + parentRect.size() * anchorMin;
    const glm::vec2 anchorHigh = parentRect.min + parentRect.size() * anchorMax;
    // A parent's scale reaches this element only through the parent rect; sizeDelta takes just the
    // canvas factor and this element's own scale.
    const glm::vec2 size = (anchorHigh - anchorLow + sizeDelta * units) * scale;
    const glm::vec2 pivotAt =
        anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * units;
    const glm::vec2 low = pivotAt - size * pivot;
    return {low, low + size};
}

glm::vec2 RectTransform::pivotScreenPosition() const {
    const UiRect rect = screenRect();
    return rect.min + rect.size() * pivot;
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const {
    const UiRect rect = screenRect();
    return {rect.min, glm::vec2{rect.min.x, rect.max.y}, rect.max,
            glm::vec2{rect.max.x, rect.min.y}};
}

void RectTransform::SetPivotScreenPosition(const glm::vec2& screenPoint) {
    const float units = scaleFactor();
    // The gap is in pixels, the offset in reference units: with a factor of 2, a gap of 30 adds
    // 15.
    anchoredPosition += (screenPoint - pivotScreenPosition()) / units;
}

}  // namespace engine
