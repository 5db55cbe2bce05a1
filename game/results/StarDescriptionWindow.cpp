/*
 * Shows and hides one window by switching its object active or inactive; without a window both
 * calls do nothing.
 */
#include "game/results/StarDescriptionWindow.h"

#include "engine/core/GameObject.h"

namespace game {

void StarDescriptionWindow::ShowWindow() {
    if (engine::GameObject* window = starDescriptionWindow.Get())
        window->SetActive(true);
}

void StarDescriptionWindow::CloseWindow() {
    if (engine::GameObject* window = starDescriptionWindow.Get())
        window->SetActive(false);
}

}  // namespace game
