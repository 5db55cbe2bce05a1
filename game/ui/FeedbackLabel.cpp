/*
 * Shows each text the messenger sends and takes it down after a fixed time. Show stamps the start
 * time, and Update measures against it until the line is cleared.
 */
#include "game/ui/FeedbackLabel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {

void FeedbackLabel::Awake() {
    Messenger::addObserver(Messages::FEEDBACK_LABEL, this, &FeedbackLabel::Show);
    if (engine::GameObject* back = background.Get())
        back->SetActive(false);
}

void FeedbackLabel::OnDestroy() {
    // Must name the same object and method as Awake did, so that the messenger stops calling a
    // component that is gone.
    Messenger::removeObserver(Messages::FEEDBACK_LABEL, this, &FeedbackLabel::Show);
}

void FeedbackLabel::Show(const std::string& text) {
    if (engine::Text* field = textField.Get())
        field->text = text;
    if (engine::GameObject* back = background.Get())
        back->SetActive(true);
    isActive = true;
    startTime = engine::Time::time();
}

void FeedbackLabel::Update() {
    // A text that came at 12.0 is cleared at 15.0.
    if (!isActive || engine::Time::time() < startTime + kShownSeconds)
        return;
    isActive = false;
    if (engine::Text* field = textField.Get())
        field->text.clear();
    if (engine::GameObject* back = background.Get())
        back->SetActive(false);
}

}  // namespace game
