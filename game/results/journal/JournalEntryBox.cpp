#include "game/results/journal/JournalEntryBox.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/death/WindowBuilder.h"
#include "game/round/InputActions.h"

namespace game {
namespace {

using W = WindowBuilder;

constexpr int kBoxSortOrder = 60;                  ///< over the journal, the pause menu and the HUD
constexpr glm::vec2 kPanelSize{1300.0f, 760.0f};   ///< [reference units]
constexpr glm::vec2 kPictureSize{300.0f, 300.0f};  ///< [reference units]
constexpr glm::vec2 kTextSize{760.0f, 420.0f};     ///< [reference units]

}  // namespace

void JournalEntryBox::Show(const std::string& title, const std::string& text,
                           const engine::UiSprite& picture) {
    // A box asked for in an earlier frame that never came (its scene went with a scene load
    // first) does not hold the next one back.
    const bool boxUp = engine::FindObjectOfType<JournalEntryBox>() != nullptr;
    if (isMessageBoxActive && (boxUp || requestedFrame_ == engine::Time::frameCount()))
        return;
    requestedFrame_ = engine::Time::frameCount();
    shortContent = title;
    longContent = text;
    sprite = picture;
    isMessageBoxActive = true;
    engine::Runtime::Current().scenes().LoadScene(kSceneName, engine::LoadSceneMode::Additive);
}

bool JournalEntryBox::IsShownOrJustDismissed() {
    return isMessageBoxActive || dismissedFrame_ == engine::Time::frameCount();
}

void JournalEntryBox::BuildScene(engine::Scene&) {
    engine::Canvas& canvas = W::Window("JournalEntryBox", kBoxSortOrder);
    engine::GameObject& root = canvas.gameObject();
    W::Backdrop(root, W::kDim);
    engine::GameObject& panel = W::Panel("EntryPanel", root, {0.0f, 0.0f}, kPanelSize);
    auto& box = root.AddComponent<JournalEntryBox>();
    box.titleLabel =
        &W::Label("EntryTitle", panel, {0.0f, 300.0f}, {1200.0f, 100.0f}, shortContent, 46.0f);
    auto& picture = W::Element("EntryPicture", panel, {0.5f, 0.5f}, {-420.0f, 10.0f}, kPictureSize)
                        .AddComponent<engine::Image>();
    picture.raycastTarget = false;
    picture.sprite = sprite;
    box.image = &picture;
    engine::Text& text =
        W::Label("EntryText", panel, {170.0f, 10.0f}, kTextSize, longContent, 34.0f);
    text.alignment = engine::TextAnchor::MiddleLeft;
    box.textLabel = &text;
    engine::Ref<JournalEntryBox> live(&box);
    W::Button("EntryOkButton", panel, {0.0f, -290.0f}, engine::Tr("JournalOk"), [live] {
        if (JournalEntryBox* shown = live.Get())
            shown->Dismiss();
    });
}

void JournalEntryBox::Update() {
    const engine::InputMap* map = engine::InputMap::Active();
    const bool action = map && (map->GetButtonDown(InputActions::Accept) ||
                                map->GetButtonDown(InputActions::Decline));
    if (action || engine::Input::GetKeyDown(engine::Key::Escape))
        Dismiss();
}

void JournalEntryBox::Dismiss() {
    if (dismissed_)
        return;
    dismissed_ = true;
    isMessageBoxActive = false;
    dismissedFrame_ = engine::Time::frameCount();
    if (callAfterDismiss)
        callAfterDismiss();
    engine::Runtime::Current().scenes().UnloadSceneAsync(kSceneName);
}

// The box's scene can go with a scene load instead of a dismissal: the mark must go with it,
// or no box would ever open again.
void JournalEntryBox::OnDestroy() {
    if (!dismissed_)
        isMessageBoxActive = false;
}

}  // namespace game
