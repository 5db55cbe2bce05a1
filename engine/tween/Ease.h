#pragma once

namespace engine {

// The shape of a tween's motion over its time: 0 at the start, 1 at the end.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// The eased fraction for a time fraction t in [0, 1] (clamped); exactly 0 and 1 at the ends.
float ApplyEase(Ease ease, float t);

}  // namespace engine
