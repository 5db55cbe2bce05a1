/*
 * Asks a question by parking its texts and callbacks in static fields and opening the scene, whose
 * component reads the texts at start. Buttons and keys end in the same method, which closes the
 * scene and then runs the chosen callback.
 */
#include "game/ui/QuestionBox.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogInput.h"
#include "game/ui/OverlayScenes.h"

namespace game {

bool QuestionBox::Show(std::string message, std::string yes, std::string no,
                       std::function<void()> onYes, std::function<void()> onNo) {
    // The flag counts only while the scene is open or pending; a stale one is dropped so this
    // request can go through.
    if (isQuestionBoxActive && !OverlayScenes::IsOpenOrOpening(kSceneName))
        isQuestionBoxActive = false;
    if (isQuestionBoxActive) {
        spdlog::info("question not shown, another one is up: {}", message);
        return false;
    }
    messageString = std::move(message);
    yesString = std::move(yes);
    noString = std::move(no);
    yesCallback = std::move(onYes);
    noCallback = std::move(onNo);
    OverlayScenes::Open(kSceneName);
    isQuestionBoxActive = true;
    return true;
}

void QuestionBox::Reset() {
    messageString.clear();
    yesString.clear();
    noString.clear();
    isQuestionBoxActive = false;
    yesCallback = nullptr;
    noCallback = nullptr;
}

void QuestionBox::Start() {
    if (engine::Text* label = messageLabel.Get())
        label->text = messageString;
    if (engine::Text* label = yesLabel.Get())
        label->text = yesString;
    engine::EventSystem& events = engine::EventSystem::Current();
    // Remembered before the yes button takes the selection, so OnDestroy can hand it back.
    selectedBefore_ = events.selected();
    if (engine::Button* yes = yesButton.Get())
        events.SetSelected(yes);
}

void QuestionBox::Update() {
    const DialogInput input = DialogInput::ThisFrame();
    if (input.accept)
        YesOrNoButtonClicked(true);
    else if (input.decline || input.escape)
        YesOrNoButtonClicked(false);
}

void QuestionBox::YesOrNoButtonClicked(bool yesOrNo) {
    // A click and a key may both arrive before the scene is gone; the first answer stands.
    if (answered_)
        return;
    answered_ = true;
    // Moved out and both fields emptied before the call, because the callback may store new ones
    // through Show.
    std::function<void()> callback = std::move(yesOrNo ? yesCallback : noCallback);
    yesCallback = nullptr;
    noCallback = nullptr;
    OverlayScenes::Close(kSceneName);
    isQuestionBoxActive = false;
    if (callback)
        callback();
}

void QuestionBox::OnDestroy() {
    // Going away unanswered runs neither callback.
    if (!answered_) {
        isQuestionBoxActive = false;
        yesCallback = nullptr;
        noCallback = nullptr;
    }
    if (engine::Selectable* before = selectedBefore_.Get())
        engine::EventSystem::Current().SetSelected(before);
}

}  // namespace game
