/*
 * Assembles the eye ability in a level scene: eye components on the tagged spots, the stock, the
 * vision object, the more-eyes window and the HUD. BuildEyes sets the order, creating the vision
 * before the HUD because the HUD's buttons call it. The small helpers make anchored elements,
 * captions, buttons and canvases, and the two larger ones combine them and link the results into
 * the components that update them later. Level settings reach the stock and the opening count
 * through EyesLevelValues.
 */
#include "game/abilities/EyesBuilder.h"

#include <charconv>
#include <string>

#include <spdlog/spdlog.h>
#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/abilities/Eye.h"
#include "game/abilities/EyeButton.h"
#include "game/abilities/EyeHighlightHandler.h"
#include "game/abilities/EyesCounterLabel.h"
#include "game/abilities/EyesManager.h"
#include "game/abilities/HideWhenEnemyVision.h"
#include "game/abilities/MoreEyesManager.h"
#include "game/abilities/Vision.h"
#include "game/round/HudIcons.h"

namespace game {
namespace {

constexpr int kHudSortOrder = 20;     ///< above the level HUD, below the pause menu
constexpr int kWindowSortOrder = 40;  ///< the more-eyes window covers the HUD
constexpr glm::vec4 kEyeColour{0.85f, 0.82f, 0.7f, 1.0f};
constexpr glm::vec4 kPlusColour{0.3f, 0.8f, 0.35f, 1.0f};
constexpr glm::vec4 kPanel{0.08f, 0.06f, 0.09f, 0.94f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};

// Changes value only when the whole text is a non-negative integer, so the caller's default
// survives a missing key or a bad entry.
void ReadInt(const std::map<std::string, std::string>& settings, const char* key, int& value) {
    const auto found = settings.find(key);
    if (found == settings.end())
        return;
    const std::string& text = found->second;
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // from_chars stops at the first character it cannot use, so the end is checked too: "12"
    // passes, "12x" stops early, "-3" parses but is negative, and an empty text gives an error.
    if (error != std::errc() || end != text.data() + text.size() || parsed < 0) {
        spdlog::warn("level setting {}={} is not a whole number of eyes; {} is used", key, text,
                     value);
        return;
    }
    value = parsed;
}

engine::GameObject& Element(const char* name, engine::GameObject& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

// The caption is a child stretched over its parent, so its centred text follows the parent's size.
engine::Text& Caption(engine::GameObject& parent, const std::string& text, float fontSize) {
    engine::GameObject& object = engine::GameObject::Create("Caption", &parent);
    object.AddComponent<engine::RectTransform>().SetStretched();
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return label;
}

// The Image is both the visible background and the button's target graphic. BuildHud fetches it
// again from the object to swap in the eye picture.
engine::Button& AddButton(engine::GameObject& object, glm::vec4 colour) {
    auto& background = object.AddComponent<engine::Image>();
    background.color = colour;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    return button;
}

engine::GameObject& Canvas(engine::Scene& scene, const char* name, int sortOrder) {
    engine::GameObject& root = scene.CreateObject(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = sortOrder;
    return root;
}

// The window component sits on the canvas root, above its buttons. Their listeners capture it by
// reference, so it has to live as long as they can be clicked.
MoreEyesManager& BuildMoreEyesWindow(engine::Scene& scene) {
    engine::GameObject& root = Canvas(scene, "MoreEyesCanvas", kWindowSortOrder);
    auto& window = root.AddComponent<MoreEyesManager>();
    window.moreEyesCanvas = root.GetComponent<engine::Canvas>();
    engine::GameObject& panel = Element("Panel", root, {0.5f, 0.5f}, {0, 0}, {900, 600});
    panel.AddComponent<engine::Image>().color = kPanel;
    Caption(Element("Title", panel, {0.5f, 1.0f}, {0, -90}, {820, 120}), "+3", 80.0f);

    engine::GameObject& video =
        Element("MoreEyesVideoButton", panel, {0.3f, 0.45f}, {0, 0}, {340, 160});
    AddButton(video, kButton).onClick.AddListener([&window] { window.ShowAd(); });
    Caption(video, "\u25B6", 64.0f);

    engine::GameObject& coins =
        Element("MoreEyesCoinsButton", panel, {0.7f, 0.45f}, {0, 0}, {340, 160});
    engine::Button& coinsButton = AddButton(coins, kButton);
    coinsButton.onClick.AddListener([&window] { window.BuyMoreEyesWithCoins(); });
    // The manager is handed the coins button and its caption; the caption starts empty, with no
    // price written here.
    window.getMoreEyesWithCoinsButton = &coinsButton;
    window.moreEyesPriceWithCoinsLabel = &Caption(coins, "", 56.0f);

    engine::GameObject& close =
        Element("MoreEyesCloseButton", panel, {1.0f, 1.0f}, {-60, -60}, {90, 90});
    AddButton(close, kButton).onClick.AddListener([&window] { window.Close(); });
    Caption(close, "X", 48.0f);
    // Disabled, not deactivated: the window's own Start must run to observe CLOSE_WINDOW.
    root.GetComponent<engine::Canvas>()->SetEnabled(false);
    return window;
}

// Builds the visible parts first, then adds the components that hide, count and highlight them,
// since those take pointers to finished parts. The cancel button and the eye button both capture
// the vision by reference, so it must outlive this HUD.
EyesHudIcons BuildHud(engine::Scene& scene, Vision& vision, int eyesAtStart) {
    engine::GameObject& root = Canvas(scene, "EyesHud", kHudSortOrder);

    // The panel is what the pause and the eye lesson hide: the button, its count and its "+".
    engine::GameObject& panel = Element("EyePanel", root, {1.0f, 0.0f}, {-160, 330}, {150, 150});
    engine::GameObject& eye = engine::GameObject::Create("EyeButton", &panel);
    eye.AddComponent<engine::RectTransform>().SetStretched();
    engine::Button& eyeButton = AddButton(eye, kEyeColour);
    // Without a texture the button stays a plain kEyeColour square. With one, the tint goes to
    // white so that the picture keeps its own colours.
    if (auto picture = HudIcons::Sprite("eye"); picture.texture) {
        auto* image = eye.GetComponent<engine::Image>();
        image->sprite = picture;
        image->color = glm::vec4(1.0f);
    }
    eyeButton.onClick.AddListener([&vision] { vision.EnemyVision(); });
    // This is the Image that AddButton put on the eye, shared by the button and by the hiding
    // during a vision.
    auto& eyeIcon = *eye.GetComponent<engine::Image>();
    eye.AddComponent<engine::Animator>();

    engine::GameObject& count = Element("EyesCount", eye, {0.0f, 1.0f}, {0, 0}, {80, 60});
    auto& countText = count.AddComponent<engine::Text>();
    countText.fontSize = 44.0f;
    countText.alignment = engine::TextAnchor::MiddleCenter;
    // The stock only announces changes: the opening count is written here.
    countText.text = std::to_string(eyesAtStart);

    engine::GameObject& plusBack = Element("AddMoreEyes", eye, {1.0f, 1.0f}, {0, 0}, {64, 64});
    auto& plusBackground = plusBack.AddComponent<engine::Image>();
    plusBackground.color = kPlusColour;
    engine::GameObject& plus = Element("Plus", plusBack, {0.5f, 0.5f}, {0, 0}, {40, 40});
    auto& plusImage = plus.AddComponent<engine::Image>();
    // The same rule as in EyesCounterLabel::UpdateEyesCounter, applied by hand for the opening
    // stock: 0 eyes shows the "+", 3 eyes hides it.
    plusBackground.SetEnabled(eyesAtStart == 0);
    plusImage.SetEnabled(eyesAtStart == 0);

    engine::GameObject& meat = Element("MeatIcon", root, {1.0f, 0.0f}, {-330, 330}, {120, 120});
    auto& meatIcon = meat.AddComponent<engine::Image>();
    meatIcon.color = {0.6f, 0.15f, 0.12f, 1.0f};
    auto& meatAnimator = meat.AddComponent<engine::Animator>();
    engine::GameObject& meatCount = Element("MeatCount", meat, {0.0f, 1.0f}, {0, 0}, {80, 60});
    auto& meatText = meatCount.AddComponent<engine::Text>();
    meatText.fontSize = 44.0f;
    // Matches the counter's own meatCounter, which starts at 0 and rewrites this text only when
    // meat is gained or lost.
    meatText.text = std::to_string(0);

    eye.AddComponent<EyeButton>().panel = &panel;
    // The "+" is left to the counter: showing it back with the rest would show it with eyes left.
    auto& visionHiding = eye.AddComponent<HideWhenEnemyVision>();
    visionHiding.imagesToHide = {&eyeIcon};
    visionHiding.textToHide = &countText;

    auto& counter = root.AddComponent<EyesCounterLabel>();
    counter.labelEyes = &countText;
    counter.labelMeat = &meatText;
    counter.addMoreEyesImage = &plusImage;
    counter.addMoreEyesBackground = &plusBackground;

    auto& highlight = root.AddComponent<EyeHighlightHandler>();
    // The trigger goes to the animator on the eye button itself, so the pulse belongs to the
    // button and not to the whole panel.
    highlight.animator = eye.GetComponent<engine::Animator>();
    highlight.meatAnimator = &meatAnimator;

    engine::GameObject& cancel =
        Element("CancelVisionButton", root, {0.5f, 0.0f}, {0, 140}, {360, 120});
    AddButton(cancel, kButton).onClick.AddListener([&vision] { vision.TurnOffVision(); });
    Caption(cancel, "X", 56.0f);
    // Hidden until it is needed; the vision receives the object below so that it can reach it
    // while inactive.
    cancel.SetActive(false);
    vision.cancelButton = &cancel;
    // The eye's rectangle is stretched over its panel, so it gives the panel's place on the HUD.
    return {eye.GetComponent<engine::RectTransform>(), meat.GetComponent<engine::RectTransform>()};
}

}  // namespace

EyesLevelValues EyesLevelValues::FromSettings(const std::map<std::string, std::string>& settings) {
    EyesLevelValues values;
    ReadInt(settings, "eyesAvailable", values.eyesAvailable);
    ReadInt(settings, "eyesToCollect", values.eyesToCollect);
    return values;
}

EyesHudIcons BuildEyes(engine::Scene& scene, const EyesLevelValues& values) {
    // Every tagged spot gets an Eye, even those that EyesManager::PlaceEyes later deactivates when
    // it picks the ones to keep.
    for (engine::GameObject* spot :
         engine::GameObject::FindGameObjectsWithTag(EyesManager::kEyeTag))
        spot->AddComponent<Eye>();
    auto& stock = scene.CreateObject("EyesManager").AddComponent<EyesManager>();
    // Both values must be in place before the stock's Start, where PlaceEyes reads eyesToCollect.
    // Its Awake only registers observers, so setting them after AddComponent is early enough.
    stock.eyesAvailable = values.eyesAvailable;
    stock.eyesToCollect = values.eyesToCollect;
    auto& vision = scene.CreateObject("Vision").AddComponent<Vision>();
    BuildMoreEyesWindow(scene);
    return BuildHud(scene, vision, values.eyesAvailable);
}

}  // namespace game
