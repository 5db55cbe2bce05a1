#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/UiTexture.h"

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

// A rectangle of colour or of a sprite. Filled images show only part of themselves: a bar
// that grows from one edge, or a pie that grows clockwise from the top (the star mask, timers).
class Image : public Graphic {
public:
    UiSprite sprite;  ///< no texture: a plain colour
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;    ///< shown fraction [0..1]
    bool fillFromEnd = false;   ///< from the right (top) edge instead of the left (bottom)
    bool fillClockwise = true;  ///< radial fills only

    void Populate(const UiDrawContext& context) const override;
};

}  // namespace engine
