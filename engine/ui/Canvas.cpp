#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (!scaleWithScreen || referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f)
        return 1.0f;
    const float byWidth = std::log2(Application::screenWidth() / referenceResolution.x);
    const float byHeight = std::log2(Application::screenHeight() / referenceResolution.y);
    // A layout made for 16:9 stays whole on 16:10 (and on 4:3): anchored edges keep their
    // places and nothing drawn for the reference falls off the screen.
    if (screenMatchMode == ScreenMatchMode::Expand)
        return std::exp2(std::min(byWidth, byHeight));
    return std::exp2(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

UiRect Canvas::screenRect() const {
    return {{0.0f, 0.0f},
            {static_cast<float>(Application::screenWidth()),
             static_cast<float>(Application::screenHeight())}};
}

void Canvas::OnEnable() {
    registrationOrder_ = UiSystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    UiSystem::Current().RemoveCanvas(*this);
}

}  // namespace engine
