#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

// The root of an interface tree. Its rect is the whole screen; sizes and offsets below it are
// in reference units, scaled so that a layout made for the reference resolution fills any
// screen. Canvases draw by sort order (higher on top), then scene load order.
// How a screen of another shape than the reference scales the layout.
enum class ScreenMatchMode {
    Expand,              ///< the whole reference rect fits: wider or taller screens get a margin
    MatchWidthOrHeight,  ///< blends the width's and the height's scale by matchWidthOrHeight
};

class Canvas : public Component {
public:
    int sortOrder = 0;
    glm::vec2 referenceResolution{1920.0f, 1080.0f};  ///< the layout's design size [px]
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0.5f;  ///< 0 scales by width, 1 by height, between blends
    bool scaleWithScreen = true;      ///< false: one reference unit is one pixel
    // A dialog: keys and pad moving from one of its controls never leave for a canvas below.
    bool modal = false;

    float scaleFactor() const;  ///< screen pixels per reference unit
    UiRect screenRect() const;
    std::uint64_t registrationOrder() const { return registrationOrder_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t registrationOrder_ = 0;
};

}  // namespace engine
