/*
 * Builds the ad screens out of plain UI objects and keeps the full-screen one in step with its
 * countdown. Open lays out the curtain, frame, labels and close button, and leaves the countdown
 * and the button caption empty, so Show has to run before they read properly and again as time
 * passes. A press on the button goes through PressClose to the callback given to Open; the overlay
 * stays up until Dismiss is called. The banner is a separate object that carries no AdOverlay
 * component.
 */
#include "game/services/AdOverlay.h"

#include <cmath>
#include <utility>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/AdCountdown.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec4 kCurtain{0.03f, 0.02f, 0.04f, 0.97f};
constexpr glm::vec4 kFrame{0.16f, 0.10f, 0.12f, 1.0f};
constexpr glm::vec4 kCloseColour{0.35f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec4 kNoticeColour{1.0f, 0.85f, 0.4f, 1.0f};
constexpr float kBannerHeight = 90.0f;  ///< [reference px]

// Places text relative to the parent's middle and lets it shrink to half its size to fit. Raycasts
// are off so that a label never takes a tap meant for what lies behind it.
engine::Text& Label(GameObject& parent, const char* name, glm::vec2 at, glm::vec2 size,
                    const std::string& text, float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, at, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.minFontSize = fontSize * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
    return label;
}

// Both kinds of ad get their own canvas at the same sort order, and it outlives a scene change, so
// whoever opened it has to remove it.
GameObject& Root(const char* name) {
    GameObject& root = GameObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = AdOverlay::kSortOrder;
    engine::DontDestroyOnLoad(root);
    return root;
}

}  // namespace

AdOverlay& AdOverlay::Open(const AdCreative& creative, std::function<void()> onClose) {
    GameObject& root = Root("AdOverlay");
    GameObject& curtain = GameObject::Create("AdCurtain", &root);
    curtain.AddComponent<engine::RectTransform>().SetStretched();
    curtain.AddComponent<engine::Image>().color = kCurtain;  // takes every tap under it

    GameObject& frame = GameObject::Create("AdFrame", &root);
    frame.AddComponent<engine::RectTransform>().SetAnchored(kMiddle, {0.0f, 40.0f},
                                                            {1400.0f, 620.0f});
    frame.AddComponent<engine::Image>().color = kFrame;
    Label(frame, "AdNotice", {0.0f, 240.0f}, {1340.0f, 80.0f}, creative.notice, 40.0f).color =
        kNoticeColour;
    Label(frame, "AdBody", {0.0f, 40.0f}, {1300.0f, 260.0f}, creative.body, 64.0f);

    auto& overlay = root.AddComponent<AdOverlay>();
    overlay.onClose_ = std::move(onClose);
    overlay.countdownLabel_ =
        &Label(root, "AdCountdown", {0.0f, -330.0f}, {1000.0f, 70.0f}, "", 44.0f);

    GameObject& close = GameObject::Create("AdCloseButton", &root);
    close.AddComponent<engine::RectTransform>().SetAnchored({1.0f, 1.0f}, {-230.0f, -70.0f},
                                                            {400.0f, 100.0f});
    auto& back = close.AddComponent<engine::Image>();
    back.color = kCloseColour;
    auto& button = close.AddComponent<engine::Button>();
    button.targetGraphic = &back;
    // The listener holds a Ref instead of a raw pointer: a press that arrives after the overlay is
    // gone finds null and does nothing.
    engine::Ref<AdOverlay> self(&overlay);
    button.onClick.AddListener([self] {
        if (AdOverlay* live = self.Get())
            live->PressClose();
    });
    GameObject& caption = GameObject::Create("AdCloseLabel", &close);
    caption.AddComponent<engine::RectTransform>().SetStretched();
    auto& closeLabel = caption.AddComponent<engine::Text>();
    closeLabel.fontSize = 36.0f;
    closeLabel.minFontSize = 20.0f;
    closeLabel.alignment = engine::TextAnchor::MiddleCenter;
    closeLabel.raycastTarget = false;
    overlay.closeButton_ = &button;
    overlay.closeLabel_ = &closeLabel;
    return overlay;
}

GameObject& AdOverlay::OpenBanner(const AdCreative& creative) {
    GameObject& root = Root("AdBanner");
    GameObject& strip = GameObject::Create("AdBannerStrip", &root);
    // Anchored to the middle of the top edge and moved down by half its height, 45 of 90.
    strip.AddComponent<engine::RectTransform>().SetAnchored(
        {0.5f, 1.0f}, {0.0f, -kBannerHeight / 2.0f}, {1920.0f, kBannerHeight});
    auto& back = strip.AddComponent<engine::Image>();
    back.color = kFrame;
    Label(strip, "AdBannerText", {0.0f, 0.0f}, {1860.0f, kBannerHeight},
          creative.notice + "   " + creative.body, 32.0f);
    root.SetActive(false);
    return root;
}

// Rounds up, so 4.2 s left reads 5 and 0.3 s reads 1; zero is never shown as a number because the
// finished text takes over at that point.
void AdOverlay::Show(const AdCountdown& countdown) {
    const int seconds = static_cast<int>(std::ceil(countdown.secondsLeft()));
    const bool rewarded = countdown.format() == AdFormat::Rewarded;
    if (engine::Text* label = countdownLabel_.Get()) {
        if (countdown.watchedToTheEnd())
            label->text = engine::Tr(rewarded ? "AdRewardEarned" : "AdFinished");
        else
            label->text =
                engine::Tr(rewarded ? "AdRewardIn" : "AdCloseIn") + " " + std::to_string(seconds);
    }
    // An interstitial's button stays hidden until its time is up, while a rewarded video shows it
    // from the start with a caption warning that closing now earns nothing.
    if (engine::Button* button = closeButton_.Get())
        button->gameObject().SetActive(countdown.closable());
    if (engine::Text* label = closeLabel_.Get())
        label->text =
            engine::Tr(rewarded && !countdown.watchedToTheEnd() ? "AdCloseNoReward" : "AdClose");
}

// Clears the callback before destroying the object, so a later press has nothing to run.
void AdOverlay::Dismiss() {
    onClose_ = nullptr;
    GameObject::Destroy(&gameObject());
}

void AdOverlay::PressClose() {
    // The callback is moved to a local first because it may call Dismiss, which resets onClose_
    // and would otherwise destroy the function while it runs. It also makes a second press do
    // nothing.
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose)
        onClose();
}

}  // namespace game
