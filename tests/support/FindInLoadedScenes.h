#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace testsupport {

// The first object of that name in any loaded scene of the current runtime, switched off or
// not: the engine's Find skips inactive objects, and tests check exactly those.
engine::GameObject* FindInLoadedScenes(std::string_view name);

}  // namespace testsupport
