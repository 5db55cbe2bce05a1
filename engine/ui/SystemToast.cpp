/*
 * Keeps a single toast object, looked up by name, that is built on first use and reused for later
 * messages. Show writes the text, switches the line on and sets a deadline; the timer on the root
 * compares that deadline with unscaled time on each update and switches the line off. Only the
 * child line is ever deactivated, so the root that carries the timer stays as it was.
 */
#include "engine/ui/SystemToast.h"

#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr const char* kObjectName = "SystemToast";
constexpr int kSortOrder = 31000;  ///< over the game's windows, under the app's own notices

class ToastTimer : public Component {
public:
    Ref<Text> label;
    Ref<GameObject> line;
    double hideAt = 0.0;  ///< [s] unscaled

protected:
    void Update() override {
        GameObject* shown = line.Get();
        if (!shown || !shown->activeSelf() || Time::unscaledTime() < hideAt)
            return;
        shown->SetActive(false);
        if (Text* text = label.Get())
            text->text.clear();
    }
};

// Returns the existing timer when the named object carries one, otherwise builds the whole
// hierarchy. Callers therefore need no setup call.
ToastTimer& Toast() {
    if (GameObject* existing = GameObject::Find(kObjectName)) {
        if (auto* timer = existing->GetComponent<ToastTimer>())
            return *timer;
    }
    GameObject& root = GameObject::Create(kObjectName);
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>().sortOrder = kSortOrder;
    GameObject& line = GameObject::Create("Line", &root);
    line.AddComponent<RectTransform>().SetAnchored({0.5f, 0.0f}, {0.0f, 150.0f}, {1400.0f, 70.0f});
    auto& back = line.AddComponent<Image>();
    back.color = {0.1f, 0.1f, 0.1f, 0.85f};
    back.raycastTarget = false;
    GameObject& caption = GameObject::Create("Caption", &line);
    caption.AddComponent<RectTransform>().SetStretched();
    auto& text = caption.AddComponent<Text>();
    text.fontSize = 32.0f;
    // A message too big for the line is laid out smaller in steps, from 32 down to 18 reference
    // units.
    text.minFontSize = 18.0f;
    text.alignment = TextAnchor::MiddleCenter;
    auto& timer = root.AddComponent<ToastTimer>();
    timer.label = &text;
    timer.line = &line;
    DontDestroyOnLoad(root);
    return timer;
}

}  // namespace

void SystemToast::Show(const std::string& text) {
    ToastTimer& toast = Toast();
    if (Text* label = toast.label.Get())
        label->text = text;
    if (GameObject* line = toast.line.Get())
        line->SetActive(true);
    // The deadline is replaced, not extended: toasts at 10.0 s and 11.5 s leave the second one up
    // until 13.5 s.
    toast.hideAt = Time::unscaledTime() + kShortSeconds;
}

std::string SystemToast::Shown() {
    GameObject* existing = GameObject::Find(kObjectName);
    auto* timer = existing ? existing->GetComponent<ToastTimer>() : nullptr;
    GameObject* line = timer ? timer->line.Get() : nullptr;
    Text* label = timer ? timer->label.Get() : nullptr;
    return line && line->activeSelf() && label ? label->text : std::string();
}

}  // namespace engine
