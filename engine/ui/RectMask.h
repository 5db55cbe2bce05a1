#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips the drawing and the hit testing of everything below to its own rect (scroll views).
class RectMask : public Component {};

}  // namespace engine
