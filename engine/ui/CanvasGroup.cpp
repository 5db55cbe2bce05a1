#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        for (const auto* group : at->GetComponents<CanvasGroup>()) {
            if (group->enabled() && !group->interactable)
                return false;
        }
    }
    return true;
}

}  // namespace engine
