#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace game {

// The face of a wall clock: a flat disc over the top of a standing 1 m cylinder (the dial part)
// whose vertices carry, in the red channel of their colour, their place around the dial: 0 at
// twelve o'clock, rising clockwise as a player facing the clock sees it, to 1.
class ClockDial {
public:
    static constexpr float kStep = 0.05f;  ///< of the dial, as the clock paints it [0..1]
    static constexpr int kSlicesPerStep = 2;
    static constexpr int kSectors = 40;     ///< slices of the disc: 1 / kStep x kSlicesPerStep
    static constexpr float kRaise = 0.05f;  ///< over the cylinder's top [cylinder units]

    static std::shared_ptr<engine::Mesh> Build();
};

}  // namespace game
