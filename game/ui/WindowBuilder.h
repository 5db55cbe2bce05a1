#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game {

// Lays out the plain windows of the round and the result screens: a canvas, panels, labels,
// buttons and sliders, sized in reference units of a 1920x1080 screen.
class WindowBuilder {
public:
    static constexpr glm::vec4 kDim{0.0f, 0.0f, 0.0f, 0.72f};
    static constexpr glm::vec4 kPanel{0.1f, 0.08f, 0.11f, 0.94f};
    static constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};
    static constexpr glm::vec4 kCoinGold{1.0f, 0.8f, 0.25f, 1.0f};
    static constexpr glm::vec2 kButtonSize{520.0f, 110.0f};  ///< [reference units]

    // A root canvas with a canvas group, drawn above canvases of a lower sort order.
    static engine::Canvas& Window(const std::string& name, int sortOrder);
    // A full-screen image that darkens the round and keeps taps off it.
    static engine::GameObject& Backdrop(engine::GameObject& window, const glm::vec4& colour);
    static engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    static engine::GameObject& Panel(const std::string& name, engine::GameObject& parent,
                                     glm::vec2 position, glm::vec2 size);
    static engine::Text& Label(const std::string& name, engine::GameObject& parent,
                               glm::vec2 position, glm::vec2 size, const std::string& text,
                               float fontSize);
    // Centred on `position` from the middle of the parent.
    static engine::Button& Button(const std::string& name, engine::GameObject& parent,
                                  glm::vec2 position, const std::string& caption,
                                  std::function<void()> onClick);
    static engine::Slider& Slider(const std::string& name, engine::GameObject& parent,
                                  glm::vec2 position, glm::vec2 size);
};

}  // namespace game
