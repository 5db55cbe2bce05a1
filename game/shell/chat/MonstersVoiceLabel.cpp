/*
 * Shows a line of monster speech received over Messenger and takes it down after a time limit or
 * on a ghost vision message. Build creates the label hidden, Start begins listening for lines, and
 * each line restarts the clock that Update checks. The vision message is observed from the arrival
 * of a line until the next vision message, and observingVision_ records whether that observer is
 * registered.
 */
#include "game/shell/chat/MonstersVoiceLabel.h"

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Messenger.h"

namespace game {
namespace {

constexpr int kVoiceSortOrder = 25;  ///< over the HUD and the monster's view
constexpr glm::vec4 kWhisper{0.85f, 0.12f, 0.1f, 1.0f};
constexpr glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};

}  // namespace

MonstersVoiceLabel& MonstersVoiceLabel::Build() {
    engine::GameObject& root = engine::GameObject::Create("MonstersVoice");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kVoiceSortOrder;
    engine::GameObject& back = engine::GameObject::Create("MonstersVoiceBackground", &root);
    back.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 1.0f}, {0.0f, -170.0f},
                                                           {1500.0f, 130.0f});
    auto& shade = back.AddComponent<engine::Image>();
    shade.color = kShade;
    shade.raycastTarget = false;
    engine::GameObject& line = engine::GameObject::Create("MonstersVoiceText", &back);
    line.AddComponent<engine::RectTransform>().SetStretched(20.0f, 0.0f, 20.0f, 0.0f);
    auto& text = line.AddComponent<engine::Text>();
    text.fontSize = 48.0f;
    text.minFontSize = 28.0f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = kWhisper;
    // The component sits on the root, not on the background it hides, so switching the background
    // off leaves it running. The text is a child of the background and goes with it.
    auto& label = root.AddComponent<MonstersVoiceLabel>();
    label.textField = &text;
    label.background = &back;
    back.SetActive(false);
    return label;
}

void MonstersVoiceLabel::Start() {
    Messenger::addObserver(Messages::MONSTERS_VOICE, this, &MonstersVoiceLabel::OnMonstersVoice);
}

void MonstersVoiceLabel::OnDestroy() {
    Messenger::removeObserver(Messages::MONSTERS_VOICE, this, &MonstersVoiceLabel::OnMonstersVoice);
    // The vision observer may not be registered at this point, so the flag is checked before
    // removing it.
    if (observingVision_)
        Messenger::removeObserver(Messages::GHOST_VISION, this, &MonstersVoiceLabel::OnGhostVision);
    observingVision_ = false;
}

void MonstersVoiceLabel::OnMonstersVoice(const std::string& text) {
    isActive = true;
    if (engine::Text* shown = textField.Get())
        shown->text = text;
    if (engine::GameObject* shade = background.Get())
        shade->SetActive(true);
    // A line that arrives while another is showing replaces it and gets the full time again.
    startTime = engine::Time::unscaledTime();
    // The observer outlives a timeout, so a later line may find it in place; the flag keeps it
    // from being added twice.
    if (!observingVision_) {
        Messenger::addObserver(Messages::GHOST_VISION, this, &MonstersVoiceLabel::OnGhostVision);
        observingVision_ = true;
    }
}

void MonstersVoiceLabel::Update() {
    // A line that came at 12.0 s goes on the first frame at or after 17.0 s. Unscaled time keeps
    // this running when game time is slowed or paused.
    if (isActive && engine::Time::unscaledTime() - startTime >= kShownFor) {
        Clear();
        isActive = false;
    }
}

void MonstersVoiceLabel::OnGhostVision(bool on) {
    isActive = on;
    Clear();
    // The observer removes itself after one message, whichever value it carried; the next line
    // adds it again.
    Messenger::removeObserver(Messages::GHOST_VISION, this, &MonstersVoiceLabel::OnGhostVision);
    observingVision_ = false;
}

void MonstersVoiceLabel::Clear() {
    if (engine::Text* shown = textField.Get())
        shown->text.clear();
    if (engine::GameObject* shade = background.Get())
        shade->SetActive(false);
}

}  // namespace game
