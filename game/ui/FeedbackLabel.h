#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

// The round's feedback line: the latest FEEDBACK_LABEL text on its background for three
// seconds of game time; a new text starts the three seconds again.
class FeedbackLabel : public engine::Component {
public:
    static constexpr float kShownSeconds = 3.0f;  ///< [s] game time

    // scene content
    engine::Ref<engine::Text> textField;
    engine::Ref<engine::GameObject> background;

    // state
    bool isActive = false;
    double startTime = 0.0;  ///< [s] game time the text came

    void Show(const std::string& text);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
};

}  // namespace game
