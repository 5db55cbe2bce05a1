#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiDrawList.h"

namespace engine {

namespace {

// Uv at a point of the rect: uvs run from the texture's top-left, the rect from bottom-left.
glm::vec2 UvAt(const UiSprite& sprite, const glm::vec2& fraction) {
    return {sprite.uvMin.x + (sprite.uvMax.x - sprite.uvMin.x) * fraction.x,
            sprite.uvMax.y - (sprite.uvMax.y - sprite.uvMin.y) * fraction.y};
}

UiVertex VertexAt(const UiDrawContext& context, const UiSprite& sprite, const glm::vec2& fraction) {
    return {context.rect.min + context.rect.size() * fraction, UvAt(sprite, fraction),
            context.color};
}

}  // namespace

void Image::Populate(const UiDrawContext& context) const {
    const UiTexture* texture = sprite.texture.get();
    const float amount = type == ImageType::Filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
    if (amount <= 0.0f)
        return;
    glm::vec2 low{0.0f};
    glm::vec2 high{1.0f};
    if (type == ImageType::Filled && fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        if (fillFromEnd)
            low[axis] = 1.0f - amount;
        else
            high[axis] = amount;
    }
    if (type != ImageType::Filled || fillMethod != FillMethod::Radial360) {
        const UiVertex corners[4] = {
            VertexAt(context, sprite, low), VertexAt(context, sprite, {low.x, high.y}),
            VertexAt(context, sprite, high), VertexAt(context, sprite, {high.x, low.y})};
        context.list.AddQuad(corners, texture, context.clip, false);
        return;
    }
    // Radial: a fan from the centre, starting at the top, one slice per 1/64 of a turn.
    constexpr float kTwoPi = 6.28318530718f;
    const int slices = std::max(1, static_cast<int>(std::ceil(amount * 64.0f)));
    const float direction = fillClockwise ? -1.0f : 1.0f;
    auto pointAt = [&](float turn) {
        const float angle = kTwoPi * 0.25f + direction * kTwoPi * turn;
        glm::vec2 offset{std::cos(angle), std::sin(angle)};
        // Out to the rect's edge, so that a full fill covers the whole rect like a plain image.
        offset /= std::max(std::abs(offset.x), std::abs(offset.y));
        return glm::vec2(0.5f) + offset * 0.5f;
    };
    const UiVertex centre = VertexAt(context, sprite, {0.5f, 0.5f});
    for (int i = 0; i < slices; ++i) {
        const float from = amount * static_cast<float>(i) / slices;
        const float to = amount * static_cast<float>(i + 1) / slices;
        context.list.AddTriangle(centre, VertexAt(context, sprite, pointAt(from)),
                                 VertexAt(context, sprite, pointAt(to)), texture, context.clip,
                                 false);
    }
}

}  // namespace engine
