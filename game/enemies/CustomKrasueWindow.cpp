/*
 * Builds the menu window for the custom monster in code and leaves it hidden. One object carries
 * the window's logic and the voice recorder, while a separate canvas root carries the widgets. The
 * helpers create anchored elements, and the builder hands both components pointers to the widgets
 * they need later. Input flows the other way: buttons and sliders call the components through Refs
 * that are checked at the moment of the call. Both components are given the same status line.
 */
#include "game/enemies/CustomKrasueWindow.h"

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/enemies/CustomKrasue.h"
#include "game/enemies/CustomKrasueAudio.h"
#include "game/enemies/CustomKrasueSettings.h"
#include "game/enemies/PersistentCustomKrasueAudio.h"

namespace game {
namespace {

using engine::GameObject;

constexpr int kWindowSortOrder = 60;  ///< over the menu and its buttons
constexpr glm::vec4 kBackdrop{0.02f, 0.01f, 0.03f, 0.92f};
constexpr glm::vec4 kButtonColour{0.35f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec2 kButtonSize{420.0f, 96.0f};  ///< [reference units]
constexpr float kPreviewSize = 460.0f;           ///< [reference units]

// Anchors the new child to the middle of its parent, so positions are offsets from that centre: on
// the root, x = -420 lies left of the middle and y = 440 near the top.
GameObject& Element(const std::string& name, GameObject& parent, glm::vec2 position,
                    glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.5f}, position, size);
    return object;
}

engine::Text& Label(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                    const std::string& text, float fontSize) {
    auto& label = Element(name, parent, position, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // The lower limit follows the requested size: the 64-unit title gets 32, a 30-unit slider
    // label gets 15.
    label.minFontSize = fontSize * 0.5f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    // A button's caption covers its whole face, so the text must stay out of raycasts for a press
    // to reach the face.
    label.raycastTarget = false;
    return label;
}

// The caller gets the button back and, when it passes captionText, also a pointer to the caption
// for changing the wording later. With null the caption is still made but not reported.
engine::Button& Button(const std::string& name, GameObject& parent, glm::vec2 position,
                       const std::string& caption, std::function<void()> onClick,
                       engine::Text** captionText = nullptr) {
    GameObject& object = Element(name, parent, position, kButtonSize);
    auto& face = object.AddComponent<engine::Image>();
    face.color = kButtonColour;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    button.onClick.AddListener(std::move(onClick));
    engine::Text& text = Label(name + "Text", object, {0.0f, 0.0f}, kButtonSize, caption, 36.0f);
    if (captionText)
        *captionText = &text;
    return button;
}

// `name` serves both as the object name and as the translation key of the label, so renaming a row
// also changes its text lookup. The label spans x 40 to 240 and the track 260 to 680, which leaves
// a gap of 20.
void SliderRow(GameObject& parent, const std::string& name, float y, float low, float high,
               float value, void (CustomKrasue::*set)(float), CustomKrasue& owner) {
    Label(name + "Label", parent, {140.0f, y}, {200.0f, 60.0f}, engine::Tr(name), 30.0f);
    GameObject& object = Element(name, parent, {470.0f, y}, {420.0f, 40.0f});
    auto& track = object.AddComponent<engine::Image>();
    track.color = {0.25f, 0.22f, 0.25f, 1.0f};
    GameObject& fill = GameObject::Create(name + "Fill", &object);
    auto& fillRect = fill.AddComponent<engine::RectTransform>();
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.color = kButtonColour;
    fillImage.raycastTarget = false;
    GameObject& handle = GameObject::Create(name + "Handle", &object);
    auto& handleRect = handle.AddComponent<engine::RectTransform>();
    handleRect.SetAnchored({0.0f, 0.5f}, {0.0f, 0.0f}, {40.0f, 40.0f});
    auto& handleImage = handle.AddComponent<engine::Image>();
    handleImage.color = {0.9f, 0.88f, 0.85f, 1.0f};
    // Fill and handle ignore raycasts, so the track below them, which is the slider's target
    // graphic, takes the pointer along its whole length.
    handleImage.raycastTarget = false;
    auto& slider = object.AddComponent<engine::Slider>();
    slider.targetGraphic = &track;
    slider.fillRect = &fillRect;
    slider.handleRect = &handleRect;
    slider.minValue = low;
    slider.maxValue = high;
    // The stored value goes in silently and before the listener is added, so building a row
    // doesn't call the setter.
    slider.SetValueWithoutNotify(value);
    // The listener outlives this call, so it captures a Ref and the member pointer by value;
    // `owner` is a parameter that is gone by then. A null Ref makes moving the slider do nothing.
    engine::Ref<CustomKrasue> target(&owner);
    slider.onValueChanged.AddListener([target, set](float v) {
        if (CustomKrasue* window = target.Get())
            (window->*set)(v);
    });
}

}  // namespace

void BuildCustomKrasueWindow() {
    // The recording outlives the menu; made once, it clears itself as it is made.
    if (!PersistentCustomKrasueAudio::HasInstance())
        PersistentCustomKrasueAudio::Instance().MakeDontDestroyOnLoad();

    // The components sit outside the window's hierarchy. Under the root they would be switched off
    // with it, and opening the window has to go through CustomKrasue.
    GameObject& owner = GameObject::Create("CustomKrasue");
    auto& custom = owner.AddComponent<CustomKrasue>();
    auto& audio = owner.AddComponent<CustomKrasueAudio>();

    GameObject& root = GameObject::Create("CustomKrasueWindow");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = kWindowSortOrder;
    custom.window = &root;
    GameObject& backdrop = GameObject::Create("Backdrop", &root);
    backdrop.AddComponent<engine::RectTransform>().SetStretched();
    backdrop.AddComponent<engine::Image>().color = kBackdrop;

    Label("Title", root, {0.0f, 440.0f}, {1400.0f, 100.0f}, engine::Tr("CustomTitle"), 64.0f);
    // The face preview: the picture as the mask will wear it.
    GameObject& face = Element("FacePreview", root, {-420.0f, 60.0f}, {kPreviewSize, kPreviewSize});
    auto& preview = face.AddComponent<engine::Image>();
    preview.color = {0.85f, 0.8f, 0.75f, 1.0f};
    custom.preview = &preview;
    custom.previewRect = face.GetComponent<engine::RectTransform>();
    // The recorder is handed this same label further down, so a message from either component
    // replaces the other's.
    custom.status = &Label("Status", root, {0.0f, -300.0f}, {1600.0f, 80.0f},
                           engine::Tr("CustomFaceHint"), 32.0f);

    engine::Ref<CustomKrasue> window(&custom);
    engine::Ref<CustomKrasueAudio> voice(&audio);
    // Placed just under the preview: the picture's lower edge is at 60 - 230 = -170 and the
    // button's top at -230 + 48 = -182.
    Button("ChoosePicture", root, {-420.0f, -230.0f}, engine::Tr("CustomChoosePicture"), [window] {
        if (CustomKrasue* w = window.Get())
            w->ChooseFromGallery();
    });
    // The sliders start from the placement held in the settings. Scales run between the
    // CustomKrasue limits, shifts from 0 to 1, and the rows step down by 80 units.
    const UVConfig& placed = CustomKrasueSettings::TextureUVConfig;
    SliderRow(root, "CustomZoom", 250.0f, CustomKrasue::kMinScale, CustomKrasue::kMaxScale,
              placed.xScale, &CustomKrasue::xScale, custom);
    SliderRow(root, "CustomHeight", 170.0f, CustomKrasue::kMinScale, CustomKrasue::kMaxScale,
              placed.yScale, &CustomKrasue::yScale, custom);
    SliderRow(root, "CustomShiftX", 90.0f, 0.0f, 1.0f, placed.xTrans, &CustomKrasue::xTrans,
              custom);
    SliderRow(root, "CustomShiftY", 10.0f, 0.0f, 1.0f, placed.yTrans, &CustomKrasue::yTrans,
              custom);

    audio.recordButton =
        &Button("RecordVoice", root, {250.0f, -110.0f}, engine::Tr("CustomVoiceRecord"), [voice] {
            if (CustomKrasueAudio* v = voice.Get())
                v->RecordVoice();
        });
    // Filled in by Button through the out parameter, so it must be read after that call. The
    // recorder keeps it because one button serves for both play and stop.
    engine::Text* playText = nullptr;
    audio.playStopButton = &Button(
        "PlayVoice", root, {690.0f, -110.0f}, engine::Tr("CustomVoicePlay"),
        [voice] {
            if (CustomKrasueAudio* v = voice.Get())
                v->ToggleSound();
        },
        &playText);
    audio.playButtonText = playText;
    audio.status = custom.status;
    // Spans the two voice buttons above it: 470 ± 430 gives 40 to 900, from the left edge of
    // Record to the right edge of Play.
    GameObject& bar = Element("VoiceProgress", root, {470.0f, -190.0f}, {860.0f, 24.0f});
    auto& barImage = bar.AddComponent<engine::Image>();
    // The Filled type makes fillAmount decide how much of the bar is drawn; 0 starts it empty.
    barImage.type = engine::ImageType::Filled;
    barImage.fillAmount = 0.0f;
    barImage.color = {0.9f, 0.2f, 0.15f, 1.0f};
    audio.progressBar = &bar;
    audio.progressBarImage = &barImage;
    GameObject& dot = Element("RecordingDot", root, {30.0f, -110.0f}, {40.0f, 40.0f});
    dot.AddComponent<engine::Image>().color = {1.0f, 0.1f, 0.1f, 1.0f};
    audio.recordingInProgress = &dot;

    Button("PlayCustom", root, {250.0f, -400.0f}, engine::Tr("MenuPlay"), [window] {
        if (CustomKrasue* w = window.Get())
            w->Play();
    });
    Button("CloseCustom", root, {-250.0f, -400.0f}, engine::Tr("CustomClose"), [window] {
        if (CustomKrasue* w = window.Get())
            w->CloseWindow();
    });
    // Comes last, once every widget is in place and linked. It hides the canvas and its children,
    // while the object with the two components stays active.
    root.SetActive(false);
}

}  // namespace game
