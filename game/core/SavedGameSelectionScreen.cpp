/*
 * Builds a saved-game picker in code and hands the player's decision to a callback at most once.
 * Open creates the canvas and fixed buttons, then Rebuild fills the list from the service.
 * Choosing a row, starting a new game and closing end in Answer, which removes the screen;
 * deleting a row only rebuilds the list. Row buttons hold indices into entries_, so the rows and
 * that vector must change together. The service is kept as a plain pointer and must outlive the
 * screen.
 */
#include "game/core/SavedGameSelectionScreen.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LocalSavedGames.h"

namespace game {

namespace {

constexpr int kSortOrder = 500;                   // above every screen of the game
// Distance from one row to the next: 90 for the row itself plus a gap of 20.
constexpr float kRowHeight = 110.0f;              ///< [reference units]
constexpr glm::vec2 kRowSize{900.0f, 90.0f};      ///< [reference units]
constexpr glm::vec2 kSmallButton{260.0f, 90.0f};  ///< [reference units]

engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetStretched();
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

engine::Button& AddButton(engine::GameObject& parent, const std::string& name,
                          const std::string& caption, glm::vec2 anchor, glm::vec2 position,
                          glm::vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    auto& background = object.AddComponent<engine::Image>();
    background.color = {0.18f, 0.18f, 0.2f, 1.0f};
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    AddLabel(object, name + "Label", caption, 36.0f);
    return button;
}

}  // namespace

SavedGameSelectionScreen& SavedGameSelectionScreen::Open(
    LocalSavedGames& service, const SavedGameSelectionRequest& request,
    SavedGamesService::SelectCallback onSelected) {
    engine::GameObject& root = engine::GameObject::Create("SavedGameSelection");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    auto& shade = root.AddComponent<engine::Image>();
    shade.color = {0.0f, 0.0f, 0.0f, 0.85f};  // catches taps meant for the screen below

    // These fields must be set before Rebuild runs, since it reads both service_ and request_.
    auto& screen = root.AddComponent<SavedGameSelectionScreen>();
    screen.service_ = &service;
    screen.request_ = request;
    screen.onSelected_ = std::move(onSelected);

    engine::GameObject& title = engine::GameObject::Create("Title", &root);
    title.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 1.0f}, {0.0f, -90.0f},
                                                            {1400.0f, 100.0f});
    auto& titleText = title.AddComponent<engine::Text>();
    titleText.text = request.title;
    titleText.fontSize = 56.0f;
    titleText.alignment = engine::TextAnchor::MiddleCenter;

    if (request.allowCreate) {
        auto& newButton = AddButton(root, "New", engine::Tr("SavedGameNew"), {0.5f, 0.0f},
                                    {-160.0f, 90.0f}, kSmallButton);
        newButton.onClick.AddListener([&screen] { screen.ChooseNew(); });
    }
    auto& closeButton = AddButton(root, "Close", engine::Tr("SavedGameClose"), {0.5f, 0.0f},
                                  {160.0f, 90.0f}, kSmallButton);
    closeButton.onClick.AddListener([&screen] { screen.Close(); });

    screen.Rebuild();
    return screen;
}

// Also serves the first fill, when list_ is still empty and there is nothing to destroy.
void SavedGameSelectionScreen::Rebuild() {
    if (engine::GameObject* old = list_.Get())
        engine::GameObject::Destroy(old);
    entries_ = service_->List();
    // A negative limit means no limit, and zero shows no rows. The service lists newest first, so
    // cutting the tail drops the oldest games.
    if (request_.maxEntries >= 0 && entries_.size() > static_cast<std::size_t>(request_.maxEntries))
        entries_.resize(static_cast<std::size_t>(request_.maxEntries));

    engine::GameObject& list = engine::GameObject::Create("Entries", &gameObject());
    list.AddComponent<engine::RectTransform>().SetStretched(0.0f, 200.0f, 0.0f, 180.0f);
    list_ = &list;
    for (std::size_t index = 0; index < entries_.size(); ++index) {
        // Centre of the row, measured down from the top: -45 for index 0, -155 for index 1.
        const float y = -static_cast<float>(index) * kRowHeight - kRowSize.y * 0.5f;
        auto& entry = AddButton(list, "Entry" + std::to_string(index), entries_[index].description,
                                {0.5f, 1.0f}, {-150.0f, y}, kRowSize);
        entry.onClick.AddListener([this, index] { Choose(index); });
        if (request_.allowDelete) {
            // Rows are centred at -150 to leave room on the right. A row ends at 450 - 150 = 300,
            // so with the gap of 20 and half the button's width, 130, this button is centred at
            // 450.
            auto& remove = AddButton(
                list, "Delete" + std::to_string(index), engine::Tr("SavedGameDelete"), {0.5f, 1.0f},
                {kRowSize.x * 0.5f - 150.0f + 20.0f + kSmallButton.x * 0.5f, y}, kSmallButton);
            remove.onClick.AddListener([this, index] { DeleteEntry(index); });
        }
    }
}

void SavedGameSelectionScreen::Choose(std::size_t index) {
    if (index < entries_.size())
        Answer(SavedGameSelection::Selected, entries_[index]);
}

// Reports Selected with a default snapshot, so the receiver tells a new game from an existing one
// by the snapshot's contents.
void SavedGameSelectionScreen::ChooseNew() {
    if (request_.allowCreate)
        Answer(SavedGameSelection::Selected, SavedGameSnapshot{});
}

void SavedGameSelectionScreen::DeleteEntry(std::size_t index) {
    if (answered_ || !request_.allowDelete || index >= entries_.size())
        return;
    // The list is read again instead of erasing one element, so a game previously cut off by
    // maxEntries can move up into view.
    service_->Delete(entries_[index].fileName);
    Rebuild();
}

// Carries the same default snapshot as a new game; only the selection value tells the two apart.
void SavedGameSelectionScreen::Close() {
    Answer(SavedGameSelection::Closed, SavedGameSnapshot{});
}

void SavedGameSelectionScreen::Answer(SavedGameSelection selection,
                                      const SavedGameSnapshot& snapshot) {
    // Later clicks are dropped once an answer has been given.
    if (answered_)
        return;
    answered_ = true;
    // Moved to a local first, so the call below doesn't rely on a member of the component being
    // destroyed. An empty callback is skipped.
    auto onSelected = std::move(onSelected_);
    engine::GameObject::Destroy(&gameObject());
    if (onSelected)
        onSelected(selection, snapshot);
}

}  // namespace game
