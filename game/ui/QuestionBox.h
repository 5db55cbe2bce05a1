#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Selectable;
class Text;
}  // namespace engine

namespace game {

// A yes-or-no question in its own scene over the current one. Accept answers yes, Decline and
// the back key answer no. One question at a time: a second Show while one is up is refused and
// says so, and its callbacks never run.
class QuestionBox : public engine::Component {
public:
    static constexpr const char* kSceneName = "QuestionBox";

    // one question at a time
    static inline std::string messageString;
    static inline std::string yesString;
    static inline std::string noString;  ///< kept; the no button shows its own caption
    static inline bool isQuestionBoxActive = false;
    static inline std::function<void()> yesCallback;
    static inline std::function<void()> noCallback;

    static bool Show(std::string message, std::string yes, std::string no,
                     std::function<void()> onYes, std::function<void()> onNo);
    static void Reset();

    // scene content
    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Text> yesLabel;
    engine::Ref<engine::Button> yesButton;  ///< selected when the question opens
    engine::Ref<engine::Button> noButton;

    void YesOrNoButtonClicked(bool yesOrNo);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool answered_ = false;
    engine::Ref<engine::Selectable> selectedBefore_;
};

}  // namespace game
