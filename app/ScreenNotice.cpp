/*
 * Builds a small canvas with one line of text in the running scene and sets its removal going at
 * once, so callers have nothing to clean up.
 */
#include "app/ScreenNotice.h"

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

constexpr const char* kObjectName = "ScreenNotice";
constexpr int kSortOrder = 32000;  ///< above every canvas of the game

}  // namespace

void ShowNotice(const std::string& text) {
    // The object's name is the only link between calls: the earlier notice is looked up by it, so
    // no pointer is kept that its timed destruction could leave dangling.
    if (engine::GameObject* old = engine::GameObject::Find(kObjectName))
        engine::GameObject::Destroy(old);
    engine::GameObject& root = engine::GameObject::Create(kObjectName);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kSortOrder;
    engine::GameObject& line = engine::GameObject::Create("Line", &root);
    line.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.0f}, {0.0f, 40.0f},
                                                           {1800.0f, 60.0f});
    auto& label = line.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = 30.0f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.wrap = false;
    // Without this a scene load within the notice's few seconds would take it away.
    engine::DontDestroyOnLoad(root);
    engine::GameObject::Destroy(&root, kScreenNoticeSeconds);
}

}  // namespace app
