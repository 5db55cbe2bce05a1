#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

// Part of a ring inside the rect: from `startDegrees` (clockwise from the top) over
// `sweepDegrees` clockwise, between the rect's edge and `innerRadius` (a share of the outer
// radius; 0 draws a pie slice). Dials, gauges and a needle are made of these.
class RingArc : public Graphic {
public:
    float startDegrees = 0.0f;   ///< clockwise from the top [degrees]
    float sweepDegrees = 90.0f;  ///< clockwise [degrees]; 0 or less draws nothing
    float innerRadius = 0.7f;    ///< share of the outer radius [0..1)

    void Populate(const UiDrawContext& context) const override;
};

}  // namespace engine
