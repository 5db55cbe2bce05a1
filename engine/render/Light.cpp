/*
 * Keeps the shared registry of enabled lights, each listed once, in enabling order.
 */
#include "engine/render/Light.h"

#include <algorithm>

namespace engine {

void Light::OnEnable() {
    if (std::find(registry_.begin(), registry_.end(), this) == registry_.end())
        registry_.push_back(this);
}

void Light::OnDisable() {
    std::erase(registry_, this);
}

}  // namespace engine
