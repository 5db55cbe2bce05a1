#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The HUD as a person sees it: an element shows when it is active and its canvas is drawn.
// Elements are known by their names, as a person knows a button by its look.
class AutoplayHud {
public:
    // The element named `name` when it shows on screen, or null.
    static engine::GameObject* Shown(std::string_view name);
    // The text of the shown element `name`, or null.
    static const engine::Text* ShownText(std::string_view name);
    // The middle of the shown element `name` on screen [px], or nothing.
    static std::optional<glm::vec2> CentreOf(std::string_view name);
};

}  // namespace game
