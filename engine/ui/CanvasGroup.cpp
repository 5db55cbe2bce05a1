/*
 * Keeps the shared list of living groups up to date and searches it to decide whether a control
 * may react.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

CanvasGroup::~CanvasGroup() {
    std::erase(live_, this);
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    return std::none_of(live_.begin(), live_.end(), [&object](const CanvasGroup* group) {
        const GameObject& holder = group->gameObject();
        // A disabled group blocks nothing; a blocking one covers its own object too.
        return group->enabled() && !group->interactable &&
               (&holder == &object || object.IsChildOf(holder));
    });
}

}  // namespace engine
