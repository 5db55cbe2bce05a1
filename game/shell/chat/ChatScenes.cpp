/*
 * Builds the intro and outro chat scenes in code and decides whether a round gets an intro at all.
 * BuildChat lays out one camera and one canvas for either screen type, adds the screen and its
 * Typewriter, and links them through refs. What differs is passed in: the type, the contact name
 * and the action of the skip button. The intro's skip button saves a flag by level, and
 * SceneAfterPreGameAd reads that flag back to choose the next scene.
 */
#include "game/shell/chat/ChatScenes.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/shell/chat/Chat.h"
#include "game/shell/chat/Typewriter.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec2 kPhoneSize{900.0f, 1000.0f};  ///< [reference units]
constexpr glm::vec4 kNight{0.02f, 0.02f, 0.03f, 1.0f};
constexpr glm::vec4 kPhone{0.06f, 0.06f, 0.07f, 1.0f};
constexpr glm::vec4 kScreen{0.11f, 0.12f, 0.14f, 1.0f};
constexpr glm::vec4 kHeader{0.16f, 0.17f, 0.2f, 1.0f};
constexpr glm::vec4 kFaint{0.6f, 0.6f, 0.62f, 1.0f};
constexpr glm::vec4 kSkipColour{0.25f, 0.08f, 0.08f, 1.0f};

GameObject& Element(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

engine::Text& Label(GameObject& object, const std::string& text, float size,
                    engine::TextAnchor alignment, glm::vec4 colour = glm::vec4(1.0f)) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = alignment;
    label.color = colour;
    return label;
}

// T must offer TapOnScreen and the chatText, typewriter and tapToContinue refs, as ChatScreen
// does. The returned reference is to a component owned by the new canvas object.
template <typename T>
T& BuildChat(const std::string& contact, std::function<void(T&)> skip) {
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = kNight;
    // An empty mask selects no layers, which leaves this camera just the background colour to
    // draw.
    camera.cullingMask = 0;

    GameObject& root = GameObject::Create("ChatCanvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    auto& chat = root.AddComponent<T>();
    // The button callbacks below capture this Ref instead of the chat itself, so a click after the
    // chat is gone does nothing.
    engine::Ref<T> live(&chat);

    // The whole screen answers a tap, as a phone does.
    GameObject& tapArea = GameObject::Create("TapArea", &root);
    tapArea.AddComponent<engine::RectTransform>().SetStretched();
    auto& tapImage = tapArea.AddComponent<engine::Image>();
    // Fully transparent: the image is there to give the button a graphic to be hit, not to be
    // seen.
    tapImage.color = glm::vec4(0.0f);
    auto& tap = tapArea.AddComponent<engine::Button>();
    tap.targetGraphic = &tapImage;
    tap.onClick.AddListener([live] {
        if (T* shown = live.Get())
            shown->TapOnScreen();
    });

    GameObject& phone = Element("Phone", root, {0.5f, 0.5f}, {0.0f, 0.0f}, kPhoneSize);
    auto& phoneImage = phone.AddComponent<engine::Image>();
    phoneImage.color = kPhone;
    // The phone, screen and header images ignore raycasts, so a tap on them reaches the
    // full-screen area instead of being swallowed.
    phoneImage.raycastTarget = false;
    // The phone's 900 by 1000 less 50 and 90 leaves a screen of 850 by 910; the header uses the
    // same 850 width and must change with it.
    GameObject& screen =
        Element("Screen", phone, {0.5f, 0.5f}, {0.0f, 0.0f}, kPhoneSize - glm::vec2{50.0f, 90.0f});
    auto& screenImage = screen.AddComponent<engine::Image>();
    screenImage.color = kScreen;
    screenImage.raycastTarget = false;
    GameObject& header =
        Element("Header", screen, {0.5f, 1.0f}, {0.0f, -50.0f}, {kPhoneSize.x - 50.0f, 100.0f});
    auto& headerImage = header.AddComponent<engine::Image>();
    headerImage.color = kHeader;
    headerImage.raycastTarget = false;
    Label(header, contact, 40.0f, engine::TextAnchor::MiddleCenter);

    GameObject& textObject = GameObject::Create("ChatText", &screen);
    textObject.AddComponent<engine::RectTransform>().SetStretched(40.0f, 110.0f, 40.0f, 130.0f);
    // Starts empty because the Typewriter rewrites this text whenever it reveals more.
    engine::Text& text = Label(textObject, "", 34.0f, engine::TextAnchor::UpperLeft);
    text.lineSpacing = 1.15f;
    auto& typewriter = textObject.AddComponent<Typewriter>();
    typewriter.label = &text;
    // These refs must be set before Start runs: Open passes over the typing without any error when
    // typewriter is empty.
    chat.chatText = &text;
    chat.typewriter = &typewriter;

    GameObject& prompt = Element("TapToContinue", screen, {0.5f, 0.0f}, {0.0f, 60.0f},
                                 {kPhoneSize.x - 80.0f, 70.0f});
    Label(prompt, engine::Tr("ChatTapToContinue"), 32.0f, engine::TextAnchor::MiddleCenter, kFaint);
    // The prompt is built visible; Open hides it through this ref and Prompt shows it again after
    // the delay.
    chat.tapToContinue = &prompt;

    GameObject& skipObject =
        Element("SkipButton", root, {1.0f, 0.0f}, {-230.0f, 90.0f}, {400.0f, 100.0f});
    auto& skipImage = skipObject.AddComponent<engine::Image>();
    skipImage.color = kSkipColour;
    auto& skipButton = skipObject.AddComponent<engine::Button>();
    skipButton.targetGraphic = &skipImage;
    // The skip function is captured by value, since the parameter ends with BuildChat while the
    // button lives on.
    skipButton.onClick.AddListener([live, skip] {
        if (T* shown = live.Get())
            skip(*shown);
    });
    GameObject& skipCaption = GameObject::Create("Caption", &skipObject);
    skipCaption.AddComponent<engine::RectTransform>().SetStretched();
    Label(skipCaption, engine::Tr("ChatSkip"), 32.0f, engine::TextAnchor::MiddleCenter);
    return chat;
}

bool IsSet(const char* key) {
    return PlayerPrefz::GetBool(key);
}

}  // namespace

void BuildIntroScene(engine::Scene&) {
    // The skip control keeps the intro away for this level, and goes on.
    BuildChat<Chat>(engine::Tr("ChatContactNat"), [](Chat& chat) {
        chat.SkipIntro();
        chat.Loading();
    });
}

void BuildOutroScene(engine::Scene&) {
    BuildChat<ChatOutro>(engine::Tr("ChatContactNat"), [](ChatOutro& chat) {
        // The flag is written before the scene change is requested; LoadMenu alone would leave the
        // outro's skip unsaved.
        chat.SkipOutro();
        chat.LoadMenu();
    });
}

const char* SceneAfterPreGameAd() {
    // An intro needs standard mode, a monster in its own level and an unset skip flag. Charlie in
    // Hospital gets one until it is skipped; Charlie in Mansion matches no pair and goes straight
    // to LOADING, as does Metro with any monster.
    if (GameState::mode == Mode::STANDARD) {
        const bool mansion = GameState::enemy == Enemy::Krasue &&
                             GameState::level == Level::Mansion &&
                             !IsSet(PreferenceKeys::kSkipIntroMansion);
        const bool hospital = GameState::enemy == Enemy::Charlie &&
                              GameState::level == Level::Hospital &&
                              !IsSet(PreferenceKeys::kSkipIntroHospital);
        const bool school = GameState::enemy == Enemy::Dog && GameState::level == Level::School &&
                            !IsSet(PreferenceKeys::kSkipIntroSchool);
        if (mansion || hospital || school)
            return MyScenes::INTRO;
    }
    return MyScenes::LOADING;
}

}  // namespace game
