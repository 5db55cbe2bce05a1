#include "game/results/journal/JournalBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/results/journal/JournalButton.h"
#include "game/results/journal/JournalCollectibles.h"
#include "game/results/journal/JournalManager.h"
#include "game/results/journal/JournalWindow.h"
#include "game/round/HudIcons.h"

namespace game {
namespace {

constexpr int kButtonSortOrder = 12;              ///< with the pause button, just above the HUD
constexpr glm::vec2 kButtonAt{-90.0f, -230.0f};   ///< under the pause button [reference units]
constexpr glm::vec2 kButtonSize{110.0f, 110.0f};  ///< [reference units]

// The HUD button under the pause button: opens the journal, lights up at each new entry.
engine::Animator& BuildButton(JournalManager& manager) {
    engine::GameObject& root = engine::GameObject::Create("JournalButton");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kButtonSortOrder;
    engine::GameObject& holder = engine::GameObject::Create("JournalButtonControl", &root);
    holder.AddComponent<engine::RectTransform>().SetAnchored({1.0f, 1.0f}, kButtonAt, kButtonSize);
    auto& image = holder.AddComponent<engine::Image>();
    image.sprite = HudIcons::Sprite("journal");
    if (!image.sprite.texture)
        image.color = {0.45f, 0.3f, 0.15f, 0.9f};
    auto& button = holder.AddComponent<engine::Button>();
    button.targetGraphic = &image;
    // Walking keys double as menu keys: they must never land on this button during play.
    button.navigation.mode = engine::NavigationMode::None;
    engine::Ref<JournalManager> live(&manager);
    button.onClick.AddListener([live] {
        if (JournalManager* journal = live.Get())
            journal->ShowJournal();
    });
    auto& animator = holder.AddComponent<engine::Animator>();
    // On the canvas, not on the button it hides: its wait for the first entry must go on.
    root.AddComponent<JournalButton>().panel = &holder;
    return animator;
}

}  // namespace

void BuildJournal(engine::Scene& scene) {
    engine::GameObject& journal = scene.CreateObject("Journal");
    auto& manager = journal.AddComponent<JournalManager>();
    journal.AddComponent<JournalCollectibles>();
    JournalWindow& window = JournalWindow::Build();
    window.buttonAnimator = &BuildButton(manager);
    manager.window = &window;
}

}  // namespace game
