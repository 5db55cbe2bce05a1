/*
 * Swaps the two pages by switching one object off and the other on, then moves the selection to
 * the new page's first usable control so that keys and a pad have a place to start. Awake ties
 * ShowMain to the PAUSE_GAME message, which resets the menu to its first page at each pause.
 */
#include "game/death/PauseMenuPages.h"

#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/core/Messenger.h"

namespace game {

void PauseMenuPages::Awake() {
    Messenger::addObserver(Messages::PAUSE_GAME, this, &PauseMenuPages::ShowMain);
}

void PauseMenuPages::OnDestroy() {
    // Must name the same message, object and method as in Awake, or the messenger could still call
    // a destroyed component.
    Messenger::removeObserver(Messages::PAUSE_GAME, this, &PauseMenuPages::ShowMain);
}

void PauseMenuPages::ShowMain() {
    if (engine::GameObject* options = optionsPage.Get())
        options->SetActive(false);
    if (engine::GameObject* page = mainPage.Get()) {
        page->SetActive(true);
        SelectFirstControl(*page);
    }
}

void PauseMenuPages::ShowOptions() {
    if (engine::GameObject* page = mainPage.Get())
        page->SetActive(false);
    if (engine::GameObject* options = optionsPage.Get()) {
        options->SetActive(true);
        SelectFirstControl(*options);
    }
}

bool PauseMenuPages::IsOptionsShown() const {
    const engine::GameObject* options = optionsPage.Get();
    return options && options->activeSelf();
}

// When no control on the page is interactable, the selection stays as it was.
void PauseMenuPages::SelectFirstControl(engine::GameObject& page) {
    std::vector<engine::Selectable*> controls;
    page.GetComponentsInChildren(controls);
    for (engine::Selectable* control : controls) {
        if (control->IsInteractable()) {
            engine::EventSystem::Current().SetSelected(control);
            return;
        }
    }
}

}  // namespace game
