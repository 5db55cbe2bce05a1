/*
 * Builds its own canvas in Awake, with the rim, the dot and the hint under one root object, and
 * refreshes them in LateUpdate. SetHint and FlashMiss only store texts and deadlines; LateUpdate
 * turns these into the dot's colour and the words on screen, so a change shows at its next run.
 * The deadlines use unscaled time and so keep running while game time is slowed or stopped.
 */
#include "game/house/Crosshair.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr glm::vec4 kRimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec2 kHintOffset{0.0f, -56.0f};  ///< below the dot [reference units]
constexpr glm::vec2 kHintSize{900.0f, 50.0f};   ///< [reference units]

}  // namespace

bool Crosshair::IsShown() const {
    // Hiding switches off the root above the dot, not the dot itself, so the whole hierarchy has
    // to be asked.
    return dot_ && dot_->activeInHierarchy();
}

void Crosshair::Awake() {
    auto& canvasObject = engine::GameObject::Create("CrosshairCanvas", &gameObject());
    canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    // Hiding acts on this child and not on the component's own object, which must stay active for
    // LateUpdate to bring the mark back.
    auto& shown = engine::GameObject::Create("CrosshairShown", &canvasObject);
    shown.AddComponent<engine::RectTransform>().SetStretched();
    root_ = &shown;

    // A light dot on a dark rim reads on a bright wall and in a dark corridor alike.
    auto& rimObject = engine::GameObject::Create("CrosshairRim", &shown);
    // The outline counts on both sides: with the defaults 8 + 2 * 2 = 12 units, which leaves 2
    // visible all round the dot.
    const float rim = size + 2.0f * outline;
    rimObject.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                {rim, rim});
    auto& rimImage = rimObject.AddComponent<engine::Image>();
    rimImage.color = kRimColor;
    rimImage.raycastTarget = false;  // the tap under it belongs to the world
    auto& dotObject = engine::GameObject::Create("CrosshairDot", &shown);
    dotObject.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, {0.0f, 0.0f},
                                                                {size, size});
    auto& image = dotObject.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    dot_ = &dotObject;
    dotImage_ = &image;

    auto& hintObject = engine::GameObject::Create("CrosshairHint", &shown);
    hintObject.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, kHintOffset,
                                                                 kHintSize);
    auto& hint = hintObject.AddComponent<engine::Text>();
    hint.fontSize = hintFontSize;
    hint.alignment = engine::TextAnchor::MiddleCenter;
    hint.wrap = false;
    hint_ = &hint;
    // The same test as in LateUpdate, so the mark does not start out in the wrong state.
    shown.SetActive(engine::Input::cursorLocked() && !engine::Input::touchIsInput());
}

void Crosshair::SetHint(const std::string& text) {
    wantedHint_ = text;
}

const std::string& Crosshair::shownHint() const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    const engine::Text* hint = hint_.Get();
    return hint ? hint->text : kNone;
}

void Crosshair::FlashMiss(const std::string& text) {
    const double now = engine::Time::unscaledTime();
    missUntil_ = now + missFlashSeconds;
    missText_ = text;
    // An empty text flashes the dot only: a deadline of -1 is already past, so the wanted hint
    // stays, and the words of an earlier miss are cut short.
    missTextUntil_ = text.empty() ? -1.0 : now + missTextSeconds;
}

bool Crosshair::isFlashing() const {
    return engine::Time::unscaledTime() < missUntil_;
}

void Crosshair::LateUpdate() {
    engine::GameObject* shown = root_.Get();
    if (!shown)
        return;
    const bool wanted = engine::Input::cursorLocked() && !engine::Input::touchIsInput();
    if (shown->activeSelf() != wanted)
        shown->SetActive(wanted);
    const double now = engine::Time::unscaledTime();
    if (engine::Image* image = dotImage_.Get())
        image->color = now < missUntil_ ? missColor : color;
    // The wanted hint is kept apart from the miss text, so it returns by itself once the miss
    // deadline passes.
    if (engine::Text* hint = hint_.Get())
        hint->text = now < missTextUntil_ ? missText_ : wantedHint_;
}

}  // namespace game
