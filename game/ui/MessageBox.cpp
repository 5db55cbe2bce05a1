#include "game/ui/MessageBox.h"

#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/DialogInput.h"
#include "game/ui/OverlayScenes.h"

namespace game {

bool MessageBox::Show(std::string message, std::function<void()> callback) {
    // A box whose scene went with a scene change without being dismissed leaves no block.
    if (isMessageBoxActive && !OverlayScenes::IsOpenOrOpening(kSceneName))
        isMessageBoxActive = false;
    if (isMessageBoxActive) {
        spdlog::info("message box not shown, another one is up: {}", message);
        return false;
    }
    messageString = std::move(message);
    callAfterDismiss = std::move(callback);
    OverlayScenes::Open(kSceneName);
    isMessageBoxActive = true;
    return true;
}

void MessageBox::Reset() {
    messageString.clear();
    isMessageBoxActive = false;
    callAfterDismiss = nullptr;
}

void MessageBox::Start() {
    if (engine::Text* label = messageLabel.Get())
        label->text = messageString;
    engine::EventSystem& events = engine::EventSystem::Current();
    selectedBefore_ = events.selected();
    if (engine::Button* ok = okButton.Get())
        events.SetSelected(ok);
}

void MessageBox::Update() {
    const DialogInput input = DialogInput::ThisFrame();
    if (input.accept || input.decline || input.escape)
        OkButtonClicked();
}

void MessageBox::OkButtonClicked() {
    if (dismissed_)
        return;  // Enter is both submit and Accept: one press dismisses once
    dismissed_ = true;
    isMessageBoxActive = false;
    std::function<void()> callback = std::move(callAfterDismiss);
    callAfterDismiss = nullptr;
    // Unloaded before the callback runs, so a box the callback opens is not the one unloaded.
    OverlayScenes::Close(kSceneName);
    if (callback)
        callback();
}

void MessageBox::OnDestroy() {
    if (!dismissed_) {
        // The scene went under the box (a scene change): the next box may show.
        isMessageBoxActive = false;
        callAfterDismiss = nullptr;
    }
    if (engine::Selectable* before = selectedBefore_.Get())
        engine::EventSystem::Current().SetSelected(before);
}

}  // namespace game
