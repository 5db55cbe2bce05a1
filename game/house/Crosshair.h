#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// The small mark in the middle of the screen that shows what the interact key or a click acts
// on while the mouse looks around, with a short hint beside it ("E  Take"). A key press that
// reaches nothing flashes it red. With touch input the finger taps where it lands and it hides.
class Crosshair : public engine::Component {
public:
    float size = 8.0f;                         ///< dot width and height [reference units]
    float outline = 2.0f;                      ///< dark rim round the dot [reference units]
    glm::vec4 color{1.0f, 1.0f, 1.0f, 0.85f};  ///< RGBA
    glm::vec4 missColor{0.95f, 0.2f, 0.15f, 1.0f};
    float hintFontSize = 30.0f;     ///< [reference units]
    float missFlashSeconds = 0.4f;  ///< the dot stays red this long [s] unscaled
    float missTextSeconds = 1.5f;   ///< a miss's words stay this long [s] unscaled
    int sortOrder = 50;             ///< over the HUD, under dialogs

    engine::GameObject* dot() const { return dot_.Get(); }
    bool IsShown() const;
    // Empty hides it; a miss's words win over the hint while they last.
    void SetHint(const std::string& text);
    const std::string& shownHint() const;
    void FlashMiss(const std::string& text);
    bool isFlashing() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> dot_;
    engine::Ref<engine::Image> dotImage_;
    engine::Ref<engine::Text> hint_;
    std::string wantedHint_;
    double missUntil_ = -1.0;      // [s] unscaled
    double missTextUntil_ = -1.0;  // [s] unscaled
    std::string missText_;
};

}  // namespace game
