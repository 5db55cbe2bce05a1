#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

using TweenId = std::uint64_t;

// One running tween as the Tweener keeps it. Game code shapes it through a TweenHandle.
struct Tween {
    TweenId id = 0;
    float duration = 0.0f;  ///< one run from start to end value [s]
    float delay = 0.0f;     ///< wait before the first step [s]
    double elapsed = 0.0;   ///< time fed in so far, delay included [s]
    Ease ease = Ease::Linear;
    bool ignoreTimeScale = false;  ///< keeps moving while the game is paused
    bool pingPong = false;
    int pingPongCycles = 0;        ///< there-and-back runs before completing; 0 loops for ever
    std::uint64_t startFrame = 0;  ///< steps begin on the frame after this one

    // The tween ends quietly when the object or component it belongs to is destroyed.
    std::shared_ptr<Lifetime> ownerLife;
    const void* owner = nullptr;

    std::function<void(float eased)> apply;  ///< writes the value for an eased fraction
    std::function<void()> onComplete;
    bool finished = false;  ///< completed or cancelled; removed after the step
};

}  // namespace engine
