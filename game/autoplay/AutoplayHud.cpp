/*
 * Looks up HUD elements by name and answers only for those that show; the text and centre lookups
 * both rest on the same visibility check, so a missing element and a hidden one give the same
 * empty answer.
 */
#include "game/autoplay/AutoplayHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

engine::GameObject* AutoplayHud::Shown(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    if (!object || !object->activeInHierarchy())
        return nullptr;
    // A window is put away by switching its canvas off, not its objects.
    const auto* canvas = object->GetComponentInParent<engine::Canvas>();
    // An element for which no canvas is found counts as hidden too.
    return canvas && canvas->isActiveAndEnabled() ? object : nullptr;
}

const engine::Text* AutoplayHud::ShownText(std::string_view name) {
    engine::GameObject* object = Shown(name);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    // A text component switched off by itself counts as hidden, though its object still shows.
    return text && text->isActiveAndEnabled() ? text : nullptr;
}

std::optional<glm::vec2> AutoplayHud::CentreOf(std::string_view name) {
    engine::GameObject* object = Shown(name);
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return std::nullopt;
    return rect->screenRect().center();
}

}  // namespace game
