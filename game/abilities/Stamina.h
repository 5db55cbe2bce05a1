#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks the sprint's HUD element; it carries nothing of its own.
class Stamina : public engine::Component {};

}  // namespace game
