#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent()) {
        bool allowed = true;
        at->ForEachComponent<const CanvasGroup>([&](const CanvasGroup& group) {
            allowed = allowed && !(group.enabled() && !group.interactable);
        });
        if (!allowed)
            return false;
    }
    return true;
}

}  // namespace engine
