/*
 * Builds and drives one tile of the journal's pages. Build creates a root with frame, button and
 * view, and under it two overlapping groups, one for the found look and one for the locked look.
 * SetUp must follow to fill in the entry and choose between the groups through ShowState;
 * UnlockEntry later switches the same tile over. A tap goes through ShowDetails to the shared
 * details box.
 */
#include "game/results/journal/JournalEntryGUI.h"

#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/results/journal/JournalEntryBox.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec4 kFrame{0.16f, 0.12f, 0.1f, 0.95f};
constexpr glm::vec4 kLockedFrame{0.08f, 0.07f, 0.07f, 0.95f};
constexpr glm::vec4 kTitleColour{0.95f, 0.9f, 0.78f, 1.0f};
constexpr glm::vec4 kLockedColour{0.45f, 0.42f, 0.4f, 1.0f};
constexpr float kIconShare = 0.6f;  ///< of the view's height the picture takes

GameObject& Element(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

engine::Text& Caption(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                      float fontSize, glm::vec4 colour) {
    auto& text = Element(name, parent, {0.5f, 0.5f}, position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    // Gives the text room to shrink, for instance from 24 to 14.4, when a long title does not fit.
    text.minFontSize = fontSize * 0.6f;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.color = colour;
    return text;
}

}  // namespace

JournalEntryGUI& JournalEntryGUI::Build(GameObject& parent, glm::vec2 position, glm::vec2 size) {
    GameObject& root = Element("JournalEntry", parent, {0.5f, 0.5f}, position, size);
    auto& frame = root.AddComponent<engine::Image>();
    frame.color = kFrame;
    auto& button = root.AddComponent<engine::Button>();
    button.targetGraphic = &frame;
    auto& view = root.AddComponent<JournalEntryGUI>();
    // The listener holds a Ref and looks the view up at each tap, so it does nothing once the view
    // is gone.
    engine::Ref<JournalEntryGUI> live(&view);
    button.onClick.AddListener([live] {
        if (JournalEntryGUI* entry = live.Get())
            entry->ShowDetails();
    });

    // For a 200 by 300 tile the picture is 180 square and centred at y 48, its top 12 under the
    // tile's edge. The title is centred at y -90 and measures 180 by 90. The height must stay
    // above 75 and the width above 20, or the title's size is no longer positive.
    const float iconSide = size.y * kIconShare;
    const glm::vec2 iconAt{0.0f, size.y * 0.5f - iconSide * 0.5f - 12.0f};
    const glm::vec2 titleAt{0.0f, -size.y * 0.5f + (size.y - iconSide) * 0.5f};
    const glm::vec2 titleSize{size.x - 20.0f, size.y - iconSide - 30.0f};

    GameObject& unlocked = Element("ShowWhenUnlocked", root, {0.5f, 0.5f}, {0, 0}, size);
    auto& icon = Element("Icon", unlocked, {0.5f, 0.5f}, iconAt, glm::vec2(iconSide))
                     .AddComponent<engine::Image>();
    // Keeps the picture from taking the taps meant for the button on the root.
    icon.raycastTarget = false;
    view.icon = &icon;
    view.title = &Caption(unlocked, "Title", titleAt, titleSize, 24.0f, kTitleColour);

    GameObject& locked = Element("ShowWhenLocked", root, {0.5f, 0.5f}, {0, 0}, size);
    Caption(locked, "Mark", iconAt, glm::vec2(iconSide), 110.0f, kLockedColour).text = "?";
    Caption(locked, "Caption", titleAt, titleSize, 24.0f, kLockedColour).text =
        engine::Tr("JournalLocked");
    view.ShowWhenUnlocked = &unlocked;
    view.ShowWhenLocked = &locked;
    return view;
}

void JournalEntryGUI::SetUp(const JournalData& data) {
    journalData = data;
    // Keeps the term and not the text: the title is translated here, the long text only when the
    // details open.
    description = data.GetLongTranslationKey();
    if (engine::Text* label = title.Get())
        label->text = data.GetShortText();
    if (engine::Image* picture = icon.Get())
        picture->sprite = data.GetImage();
    isUnlocked = data.IsUnlocked();
    ShowState();
}

// Changes the view only; the preference is stored by JournalData.
void JournalEntryGUI::UnlockEntry() {
    isUnlocked = true;
    ShowState();
}

void JournalEntryGUI::ShowState() {
    if (engine::GameObject* shown = ShowWhenUnlocked.Get())
        shown->SetActive(isUnlocked);
    if (engine::GameObject* hidden = ShowWhenLocked.Get())
        hidden->SetActive(!isUnlocked);
    // Build puts the frame on the same object as this component, which is why it is looked up here
    // and not held in a field.
    if (auto* frame = gameObject().GetComponent<engine::Image>())
        frame->color = isUnlocked ? kFrame : kLockedFrame;
}

void JournalEntryGUI::ShowDetails() {
    // Also covers a tile tapped before SetUp, which has no entry yet.
    if (!isUnlocked || !journalData)
        return;
    JournalEntryBox::Show(journalData->GetShortText(), engine::Tr(description),
                          journalData->GetImage());
}

}  // namespace game
