/*
 * Keeps a single toast going through static message and time fields, which the component reads
 * when it starts. A request either restarts the live toast or opens the scene, and Update checks
 * the deadline.
 */
#include "game/ui/CustomToast.h"

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/OverlayScenes.h"

namespace game {
namespace {

engine::Ref<CustomToast>& Live() {
    static engine::Ref<CustomToast> toast;
    return toast;
}

}  // namespace

void CustomToast::Show(std::string message, float t) {
    messageString = std::move(message);
    time = t;
    if (CustomToast* shown = Live().Get()) {
        shown->Restart();
        return;
    }
    // A scene still waiting to load needs no second open: its Start reads the newest message.
    if (!OverlayScenes::IsOpenOrOpening(kSceneName))
        OverlayScenes::Open(kSceneName);
}

void CustomToast::Reset() {
    messageString.clear();
    time = kDefaultSeconds;
    Live() = nullptr;
}

std::string CustomToast::Shown() {
    CustomToast* shown = Live().Get();
    engine::Text* label = shown ? shown->messageLabel.Get() : nullptr;
    return label ? label->text : std::string();
}

void CustomToast::Start() {
    Live() = this;
    Restart();
}

void CustomToast::Restart() {
    closing_ = false;
    if (engine::Text* label = messageLabel.Get())
        label->text = messageString;
    // With the default 3 seconds, a toast restarted at 10.0 goes at 13.0.
    hideAt_ = engine::Time::unscaledTime() + time;
}

void CustomToast::Update() {
    if (closing_ || engine::Time::unscaledTime() < hideAt_)
        return;
    closing_ = true;
    if (engine::Text* label = messageLabel.Get())
        label->text.clear();
    Live() = nullptr;
    OverlayScenes::Close(kSceneName);
}

void CustomToast::OnDestroy() {
    // Clears only its own entry, since another toast may have registered by now.
    if (Live().Get() == this)
        Live() = nullptr;
}

}  // namespace game
