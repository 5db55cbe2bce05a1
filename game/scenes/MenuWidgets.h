#pragma once

#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The plain pieces the menus are made of, placed from the middle of their parent [px].
engine::GameObject& Panel(const char* name, engine::GameObject& parent, glm::vec2 at,
                          glm::vec2 size, glm::vec4 color);
// A centred line of text, `width` wide and tall enough for its size.
engine::Text& Label(const char* name, engine::GameObject& parent, const std::string& text,
                    glm::vec2 at, float fontSize, float width = 900.0f);
// A dark red button with its caption.
engine::Button& TextButton(const char* name, engine::GameObject& parent, const std::string& caption,
                           glm::vec2 at, glm::vec2 size, float fontSize = 36.0f);

}  // namespace game
