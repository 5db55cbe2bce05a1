/*
 * Assembles a round around a level that is already built: the managers, the HUD with its touch
 * controls, and the second camera that draws collected items flying to their icons. BuildRound
 * finds the player, the bags and the exit doors by tag, equips them, then hands the player's input
 * to the HUD and the HUD's bag icon to the animation handler. ConnectRoundToHud is a later step:
 * it needs the handler BuildRound made, and it reaches only the tappable objects that exist when
 * it is called.
 */
#include "game/scenes/RoundBuilder.h"

#include <memory>
#include <string>

#include "engine/character/FirstPersonCamera.h"
#include "engine/character/FirstPersonController.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/character/FirstPersonInput.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchJoystick.h"
#include "engine/ui/TouchPad.h"
#include "game/abilities/CopyPlayerCameraTransform.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/house/Blink.h"
#include "game/house/Crosshair.h"
#include "game/house/FloorManager.h"
#include "game/house/FoundItemHighlight.h"
#include "game/house/Interactable.h"
#include "game/house/InteractableHandler.h"
#include "game/house/InteractableHighlight.h"
#include "game/house/InteractionManager.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelPalette.h"
#include "game/levels/ModelBuilder.h"
#include "game/round/ChaseSting.h"
#include "game/round/CollectibleAnimationHandler.h"
#include "game/round/CollectibleBlink.h"
#include "game/round/EndlessModeBagsCounter.h"
#include "game/round/ExitDoor.h"
#include "game/round/HalloweenManager.h"
#include "game/round/HideWhenGamePaused.h"
#include "game/round/HudIcons.h"
#include "game/round/HudManager.h"
#include "game/round/InGameObjectives.h"
#include "game/round/MoneyBag.h"
#include "game/round/MoneyBagsManager.h"
#include "game/round/MouseManager.h"
#include "game/round/MyGameSettings.h"
#include "game/round/ObjectiveObjectsIcon.h"
#include "game/round/PauseRelay.h"
#include "game/round/PlaySoundOnStart.h"
#include "game/round/PlayerManager.h"
#include "game/round/PlayerStateManager.h"
#include "game/round/ScreenFader.h"
#include "game/round/SoundCaptions.h"
#include "game/round/TouchInputStatus.h"
#include "game/ui/FeedbackLabel.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec3 kExitSignSize{0.6f, 0.3f, 0.03f};  ///< [m], the picture is 2:1
constexpr float kFoundIconSize = 96.0f;                ///< a found item's pulsing icon [px]
constexpr float kFoundIconSpacing = 120.0f;            ///< between two of them [px]
constexpr glm::vec4 kRunWarningColour{0.9f, 0.08f, 0.05f, 1.0f};

// Hands the on-screen stick and look pad to the player's first-person input.
class TouchControlsFeed : public engine::Component {
public:
    // Each of the three is fetched again every frame and checked, because it may be null: BuildHud
    // passes on a null input when the level has no player.
    engine::Ref<engine::TouchJoystick> joystick;
    engine::Ref<engine::TouchPad> touchpad;
    engine::Ref<engine::FirstPersonInput> input;

protected:
    void Update() override {
        engine::FirstPersonInput* player = input.Get();
        if (!player)
            return;
        engine::TouchJoystick* stick = joystick.Get();
        // A missing or switched-off stick sends zero instead of skipping the call, so no earlier
        // direction is left standing in the input.
        player->SetMoveVector(stick && stick->interactable ? stick->direction() : glm::vec2(0.0f));
        // Unlike the stick, a missing or switched-off pad sends nothing at all.
        if (engine::TouchPad* pad = touchpad.Get(); pad && pad->interactable)
            player->SetLookDelta(pad->delta());
    }
};

// Bags pulse with the collectible shader, in the level and in flight alike.
void Glow(GameObject& bag) {
    // Without the shader the bag simply keeps the materials it has.
    engine::Shader* glow = engine::Shader::Find("Custom/Collectible");
    if (!glow)
        return;
    std::vector<engine::MeshRenderer*> renderers;
    bag.GetComponentsInChildren(renderers, true);
    for (engine::MeshRenderer* renderer : renderers)
        renderer->material().SetShader(*glow);
}

// The display copies the pick-up animation flies to the HUD, one per item kind, drawn from the
// same catalogue models as the items in the level.
void BuildTemplates(CollectibleAnimationHandler& handler, const std::string& levelName) {
    // One parent for all the templates, so they can be switched off together in the loop at the
    // end.
    GameObject& holder = GameObject::Create("CollectibleTemplates");
    LevelPalette palette(levelName);
    ModelBuilder models(palette);
    // Creates an object under the holder and fills it with the parts of a catalogue kind, or of
    // one named child of that kind. An unknown name leaves the object empty instead of giving
    // null, so the handler's template pointers are set in every case.
    auto fromKind = [&](const char* name, const char* kindName,
                        const char* childName = nullptr) -> GameObject& {
        GameObject& object = GameObject::Create(name, &holder);
        const LevelKind* kind = LevelKinds::Find(kindName);
        const ModelChild* child = kind && childName ? kind->FindChild(childName) : nullptr;
        // A child that was asked for but not found does not fall back to the whole kind: a missing
        // "BasementKey" gives an empty template, not a flying safe.
        if (child)
            models.Parts(object, child->parts);
        else if (kind && !childName)
            models.Parts(object, kind->parts);
        return object;
    };
    GameObject& bag = fromKind("BagTemplate", "MoneyBag");
    GameObject& eye = fromKind("EyeTemplate", "Eye");
    GameObject& meatPiece = fromKind("MeatTemplate", "Meat");
    GameObject& code = fromKind("SafeCodeTemplate", "SafeFragment");
    GameObject& saw = fromKind("SawTemplate", "Saw");
    GameObject& key = fromKind("KeyTemplate", "Safe", "BasementKey");
    // Halloween's bags are sweets, and so is what flies.
    GameObject& sweet = fromKind("SweetsTemplate", "MoneyBag", "treats");
    Glow(bag);
    Glow(sweet);

    // Bag and sweets are both built in every mode; only the pointer chosen here differs, and the
    // other template stays inactive.
    handler.bagTemplate = GameState::mode == Mode::HALLOWEEN ? &sweet : &bag;
    handler.eyeTemplate = &eye;
    handler.meatTemplate = &meatPiece;
    handler.safeCodeTemplate = &code;
    handler.sawTemplate = &saw;
    handler.keyTemplate = &key;
    // The holder stays active and its children are switched off one by one, so a template is
    // hidden by its own flag and not by its parent's.
    holder.SetActive(true);
    for (GameObject* kind : holder.children())
        kind->SetActive(false);
}

// Places an element by a single anchor point of its parent, from {0, 0} at the bottom left to {1,
// 1} at the top right, with the offset in pixels. Y grows upwards, so the objective's {0, 1} with
// -70 lies 70 px below the top edge.
GameObject& UiElement(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                      glm::vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

// The text itself is not set here: the run warning gets its word right after the call, and the
// other labels are handed to components.
engine::Text& Label(const char* name, GameObject& parent, glm::vec2 anchor, glm::vec2 position,
                    glm::vec2 size, float fontSize, engine::TextAnchor alignment) {
    auto& text = UiElement(name, parent, anchor, position, size).AddComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    return text;
}

// What BuildRound needs back from the HUD. The pointer is borrowed: the component belongs to the
// bag icon's object in the scene.
struct Hud {
    engine::RectTransform* bagIcon = nullptr;
};

// Builds the whole HUD under one canvas and gives each component the widgets it drives. The
// playerInput may be null; the HUD is still built, and the touch controls then move nobody.
Hud BuildHud(engine::FirstPersonInput* playerInput) {
    GameObject& root = GameObject::Create("HUD");
    root.AddComponent<engine::RectTransform>();
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortOrder = 10;
    canvas.SetEnabled(false);  // the HUD manager switches it on
    root.AddComponent<HudManager>().canvas = &canvas;

    // objective: the icon and "3/6"
    GameObject& objective =
        UiElement("Objective", root, {0.0f, 1.0f}, {300.0f, -70.0f}, {520.0f, 100.0f});
    // The pause hides the icons' holder, so each icon keeps what the mode and the escape made
    // of it: only one of them ever shows.
    GameObject& iconHolder = GameObject::Create("ObjectiveIcons", &objective);
    // The holder fills the objective, so the icons' anchors inside it work as if they were placed
    // in the objective directly.
    iconHolder.AddComponent<engine::RectTransform>().SetStretched();
    GameObject& bagIconObject =
        UiElement("MoneyBagIcon", iconHolder, {0.0f, 0.5f}, {50.0f, 0.0f}, {72.0f, 72.0f});
    auto& bagIcon = bagIconObject.AddComponent<engine::Image>();
    bagIcon.sprite = HudIcons::Sprite("bag");
    // Kept out of the UI's hit test, so a touch on the picture is not taken by it.
    bagIcon.raycastTarget = false;
    auto& sweetsIcon =
        UiElement("SweetsIcon", iconHolder, {0.0f, 0.5f}, {50.0f, 0.0f}, {72.0f, 72.0f})
            .AddComponent<engine::Image>();
    sweetsIcon.sprite = HudIcons::Sprite("sweets");
    sweetsIcon.raycastTarget = false;
    auto& icons = objective.AddComponent<ObjectiveObjectsIcon>();
    icons.moneyBag = &bagIcon;
    icons.sweets = &sweetsIcon;
    // Wide enough for "You have enough. Find the exit and escape!" on two lines at worst.
    engine::Text& objectiveText = Label("ObjectiveLabel", objective, {0.0f, 0.5f}, {550.0f, 0.0f},
                                        {900.0f, 100.0f}, 52.0f, engine::TextAnchor::MiddleLeft);
    objectiveText.minFontSize = 26.0f;
    auto& objectives = objective.AddComponent<InGameObjectives>();
    objectives.label = &objectiveText;
    // The same image ObjectiveObjectsIcon holds: two components work on one bag icon, so a change
    // to how either shows it has to suit the other.
    objectives.moneyBagImage = &bagIcon;
    // Sits on the objective rather than on the icon holder, so the component is not inside the
    // panel it is given to hide.
    auto& hideObjective = objective.AddComponent<HideWhenGamePaused>();
    hideObjective.panel = &iconHolder;
    hideObjective.text = &objectiveText;

    // the run warning, blinking while a monster chases
    engine::Text& run = Label("RunWarning", root, {0.5f, 0.75f}, {0.0f, 0.0f}, {900.0f, 160.0f},
                              110.0f, engine::TextAnchor::MiddleCenter);
    run.text = engine::Tr("Run");
    run.color = kRunWarningColour;
    // Starts switched off, so the warning does not show before the first chase.
    run.SetEnabled(false);
    root.AddComponent<Blink>().run = &run;

    // the pulse of a found item's icon, one per kind that can be found
    GameObject& found = UiElement("FoundItems", root, {0.5f, 1.0f}, {0.0f, -180.0f},
                                  {5.0f * kFoundIconSpacing, kFoundIconSize});
    auto& handler = found.AddComponent<InteractableHandler>();
    // Builds one hidden icon in its slot and returns the reference the handler keeps. With slots
    // 120 px wide, slot 0 has its middle at 0.5 * 120 = 60 px and slot 4 at 540 px, which fills
    // the 600 px strip and leaves 24 px between icons of 96 px. A sixth kind would need a wider
    // strip.
    auto foundIcon = [&](const char* name, int slot, glm::vec4 colour, const char* picture = "") {
        GameObject& icon =
            UiElement(name, found, {0.0f, 0.5f}, {(slot + 0.5f) * kFoundIconSpacing, 0.0f},
                      {kFoundIconSize, kFoundIconSize});
        auto& image = icon.AddComponent<engine::Image>();
        // An empty picture name skips the lookup and leaves a sprite without a texture.
        image.sprite = *picture ? HudIcons::Sprite(picture) : engine::UiSprite{};
        // White leaves a picture's own colours as they are; without a texture the icon is a plain
        // square in the given colour.
        image.color = image.sprite.texture ? glm::vec4(1.0f) : colour;
        image.raycastTarget = false;
        auto& pulse = icon.AddComponent<FoundItemHighlight>();
        // Taken from the handler's constant, so the pulse and the handler agree on how long a
        // highlight lasts.
        pulse.duration = InteractableHandler::kHighlightTime;
        icon.SetActive(false);
        return engine::Ref<FoundItemHighlight>(&pulse);
    };
    handler.sackAnimator = foundIcon("FoundSack", 0, {0.8f, 0.65f, 0.2f, 1.0f},
                                     GameState::mode == Mode::HALLOWEEN ? "sweets" : "bag");
    handler.eyeAnimator = foundIcon("FoundEye", 1, {0.85f, 0.82f, 0.7f, 1.0f}, "eye");
    handler.meatAnimator = foundIcon("FoundMeat", 2, {0.6f, 0.15f, 0.12f, 1.0f}, "meat");
    // The saw and the safe code name no picture, so their colours are what the player sees.
    handler.sawAnimator = foundIcon("FoundSaw", 3, {0.6f, 0.62f, 0.65f, 1.0f});
    handler.safeCodeAnimator = foundIcon("FoundSafeCode", 4, {0.92f, 0.9f, 0.8f, 1.0f});

    // The endless mode's count takes the objective's place beside the icon: the bare number
    // the objective posts would tell the same twice.
    GameObject& counterObject =
        UiElement("EndlessCounter", objective, {0.0f, 0.5f}, {550.0f, 0.0f}, {900.0f, 100.0f});
    // Same box, font sizes and alignment as ObjectiveLabel, so the line looks alike in every mode.
    // The box is placed by its middle: 550 - 900 / 2 = 100 px from the left edge, clear of the
    // icon, which ends at 50 + 36 = 86 px.
    auto& counterText = counterObject.AddComponent<engine::Text>();
    counterText.fontSize = 52.0f;
    counterText.minFontSize = 26.0f;
    counterText.alignment = engine::TextAnchor::MiddleLeft;
    counterObject.AddComponent<EndlessModeBagsCounter>().label = &counterText;
    // Only the label's object goes off: the objective around it also holds the icon and the
    // counter, which would vanish with it.
    if (GameState::mode == Mode::ENDLESS)
        objectiveText.gameObject().SetActive(false);

    // feedback line
    GameObject& feedbackLine =
        UiElement("FeedbackLine", root, {0.5f, 0.3f}, {0.0f, 0.0f}, {1500.0f, 140.0f});
    GameObject& feedbackBack = UiElement("FeedbackBackground", feedbackLine, {0.5f, 0.5f},
                                         {0.0f, 0.0f}, {1500.0f, 140.0f});
    auto& feedbackShade = feedbackBack.AddComponent<engine::Image>();
    feedbackShade.color = {0.0f, 0.0f, 0.0f, 0.45f};
    feedbackShade.raycastTarget = false;
    engine::Text& feedback = Label("FeedbackLabel", feedbackBack, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {1460.0f, 130.0f}, 40.0f, engine::TextAnchor::MiddleCenter);
    feedback.minFontSize = 24.0f;
    auto& feedbackLabel = feedbackLine.AddComponent<FeedbackLabel>();
    feedbackLabel.textField = &feedback;
    feedbackLabel.background = &feedbackBack;
    // Hides the shade and the text together, since the label is a child of the background.
    // FeedbackLabel sits on the line above them, which stays active, so it is not switched off
    // along with what it shows.
    feedbackBack.SetActive(false);
    // Gets only the text and no panel, so the shade behind it is not in this component's charge.
    feedback.gameObject().AddComponent<HideWhenGamePaused>().text = &feedback;

    // touch controls: the stick bottom left, the look pad over the right half
    GameObject& stickObject =
        UiElement("Joystick", root, {0.0f, 0.0f}, {260.0f, 260.0f}, {300.0f, 300.0f});
    auto& stickBack = stickObject.AddComponent<engine::Image>();
    stickBack.color = {1.0f, 1.0f, 1.0f, 0.15f};
    GameObject& knob = UiElement("Knob", stickObject, {0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    knob.AddComponent<engine::Image>().color = {1.0f, 1.0f, 1.0f, 0.35f};
    auto& stick = stickObject.AddComponent<engine::TouchJoystick>();
    // The knob is anchored to the stick's middle, so an offset of zero is its place at rest.
    stick.handle = knob.GetComponent<engine::RectTransform>();
    GameObject& padObject = GameObject::Create("TouchPad", &root);
    // The left inset of 960 px makes this the right half on a canvas 1920 px wide; at another
    // width the split would lie off the middle.
    padObject.AddComponent<engine::RectTransform>().SetStretched(960.0f, 0.0f, 0.0f, 0.0f);
    auto& pad = padObject.AddComponent<engine::TouchPad>();
    auto& status = root.AddComponent<TouchInputStatus>();
    status.joystick = &stick;
    status.touchpad = &pad;
    // The feed holds the same stick and pad as the status component and reads their interactable
    // flags each frame, so switching a control off there also stops its input.
    auto& feed = root.AddComponent<TouchControlsFeed>();
    feed.joystick = &stick;
    feed.touchpad = &pad;
    feed.input = playerInput;

    return Hud{bagIconObject.GetComponent<engine::RectTransform>()};
}

// The level builds the player's body; the round gives it the first-person components.
engine::FirstPersonInput* EquipPlayer() {
    GameObject* player = GameObject::FindWithTag(PlayerManager::kPlayerTag);
    // A level without a player is not an error here: the null travels on through BuildHud to the
    // touch feed, which then does nothing.
    if (!player)
        return nullptr;
    // A level scene runs BuildPlayerControls before BuildRound, and that adds these same
    // components. The checks here and below keep the player from getting a second set, and still
    // equip it where that step has not run.
    if (!player->GetComponent<engine::FirstPersonEventHandler>())
        player->AddComponent<engine::FirstPersonEventHandler>();
    auto* input = player->GetComponent<engine::FirstPersonInput>();
    if (!input)
        input = &player->AddComponent<engine::FirstPersonInput>();
    if (!player->GetComponent<engine::FirstPersonController>())
        player->AddComponent<engine::FirstPersonController>();
    // The tag's text serves as a child name in this lookup, so the camera object must be named
    // like its tag. If it is not found, the camera part is passed over.
    GameObject* eyes = player->FindChild(PlayerManager::kCameraTag);
    if (eyes && !eyes->GetComponent<engine::FirstPersonCamera>())
        eyes->AddComponent<engine::FirstPersonCamera>();
    if (!player->GetComponent<PauseRelay>())
        player->AddComponent<PauseRelay>();
    return input;
}

void MakeBagsGlow() {
    for (GameObject* spot : GameObject::FindGameObjectsWithTag(MoneyBagsManager::kBagTag)) {
        // A spot that already carries a MoneyBag keeps it; the glow is applied either way.
        if (!spot->GetComponent<MoneyBag>())
            spot->AddComponent<MoneyBag>();
        Glow(*spot);
    }
}

// The lit board over the way out reads "EXIT" and glows in the dark.
void ShowExitSign(GameObject& door) {
    GameObject* sign = door.FindChild("sign");
    auto picture = HudIcons::Texture("exit");
    // Without the sign or its picture the door stays as the level built it, and it still works as
    // an exit.
    if (!sign || !picture)
        return;
    auto* renderer = sign->GetComponent<engine::MeshRenderer>();
    if (!renderer)
        return;
    // A new material replaces the sign's old one instead of editing it, so other meshes that may
    // share the old one keep their look.
    auto material = std::make_shared<engine::Material>(std::string("Unlit/Texture"));
    material->SetMainTexture(picture);
    renderer->SetSharedMaterial(material);
    // The scale equals metres only for a sign mesh one unit in size under an unscaled door.
    sign->transform().SetLocalScale(kExitSignSize);
}

// The way out is tapped like any other interactable.
void AddDoorBehaviour() {
    const int tappable = engine::Layers::NameToLayer("Interactable");
    for (GameObject* door : GameObject::FindGameObjectsWithTag("ExitDoor")) {
        // BuildPlayerControls leaves the "Interactable" layer out of the player's collision mask,
        // so what sits on this layer does not stop the player's body.
        door->SetLayer(tappable);
        if (!door->GetComponent<ExitDoor>())
            door->AddComponent<ExitDoor>();
        ShowExitSign(*door);
    }
}

}  // namespace

// Runs once the level's objects exist, since it looks up the player, bags, doors and LevelInfo
// among them. The order inside matters as well: the player is equipped before the HUD that takes
// its input, and the HUD is built before the animations that take its icon.
void BuildRound(engine::Scene& scene) {
    (void)scene;  // objects made now go into the scene being built
    // The settings go first: they are the first to touch the round's state when it starts.
    GameObject& round = GameObject::Create("Round");
    round.AddComponent<MyGameSettings>();
    round.AddComponent<PlayerManager>();
    round.AddComponent<PlayerStateManager>();
    round.AddComponent<MouseManager>();
    round.AddComponent<HalloweenManager>();
    round.AddComponent<CollectibleBlink>();
    // The level's quiet bed under everything, and a sting when a chase begins.
    auto& ambience = round.AddComponent<PlaySoundOnStart>();
    ambience.group = "Ambience";
    // The sound is picked by the level's name, so the "Ambience" group needs a variation named
    // after each level.
    ambience.variation = std::string(ToString(GameState::level));
    round.AddComponent<ChaseSting>();
    round.AddComponent<SoundCaptions>();

    FloorManager& floors = FloorManager::Instance();
    // GameState's choice is only the fallback name: a LevelInfo in the scene replaces it and also
    // supplies the floors. Without one the floor manager is left as it is.
    std::string levelName(ToString(GameState::level));
    if (auto* level = engine::FindObjectOfType<LevelInfo>()) {
        floors.floor1 = level->floor1;
        floors.floor2 = level->floor2;
        levelName = level->levelName;
    }
    // The returned reference is not needed; the call is made so that the manager exists from here
    // on.
    InteractionManager::Instance();
    // Looks first, so a crosshair that is already there is not doubled.
    if (!engine::FindObjectOfType<Crosshair>())
        GameObject::Create("Crosshair").AddComponent<Crosshair>();

    engine::FirstPersonInput* playerInput = EquipPlayer();
    MakeBagsGlow();
    AddDoorBehaviour();
    // Created after MakeBagsGlow, so every tagged spot already carries its MoneyBag by then.
    GameObject::Create("MoneyBagsManager").AddComponent<MoneyBagsManager>();

    const Hud hud = BuildHud(playerInput);

    auto& animations = GameObject::Create("CollectibleAnimationHandler")
                           .AddComponent<CollectibleAnimationHandler>();
    // Uses the name settled above, so the flying copies take their materials from the same level's
    // palette.
    BuildTemplates(animations, levelName);
    animations.bagAnimationTarget = hud.bagIcon;
    if (GameObject* eyes = GameObject::FindWithTag(PlayerManager::kCameraTag)) {
        // Follows the player's eyes, so a copy sits on screen exactly where the item was.
        GameObject& cameraObject = GameObject::Create("CollectibleCamera");
        // The pose is copied once by hand, so the camera already stands right before the following
        // component first runs.
        cameraObject.transform().SetPosition(eyes->transform().position());
        cameraObject.transform().SetRotation(eyes->transform().rotation());
        cameraObject.AddComponent<CopyPlayerCameraTransform>().playerCameraT = eyes;
        auto& camera = cameraObject.AddComponent<engine::Camera>();
        auto* playerCamera = eyes->GetComponent<engine::Camera>();
        // Both cameras need the same field of view, or a copy would appear beside the item it
        // stands for. If the eyes have no camera, the new one keeps its defaults and the handler
        // gets a null mainCamera.
        if (playerCamera) {
            camera.fieldOfView = playerCamera->fieldOfView;
            camera.nearClipPlane = playerCamera->nearClipPlane;
        }
        // Copies more than 10 m from the eyes are not drawn.
        camera.farClipPlane = 10.0f;
        // A higher depth draws later, so this view is laid over those of cameras with a lower one.
        camera.depth = 50.0f;
        // Clearing depth alone keeps the picture already drawn and lets the copies appear in front
        // of walls and furniture, however near those are.
        camera.clearFlags = engine::CameraClearFlags::Depth;
        // A mask with a single bit: layer 8, for example, gives 1 << 8 = 256. The camera draws the
        // flying copies' layer and nothing else, so that layer must be defined, with an index from
        // 0 to 31.
        camera.cullingMask =
            1u << engine::Layers::NameToLayer(CollectibleAnimationHandler::kAnimationLayer);
        animations.mainCamera = playerCamera;
        animations.collectibleCamera = &camera;
    }

    GameObject::Create("ScreenFader").AddComponent<ScreenFader>();
}

// Kept apart from BuildRound because the eye and meat icons come from BuildEyes, which a level
// scene runs later. If no animation handler is found, the targets are skipped and the highlights
// are still added.
void ConnectRoundToHud(const EyesHudIcons& icons) {
    if (auto* animations = engine::FindObjectOfType<CollectibleAnimationHandler>()) {
        animations->eyeAnimationTarget = icons.eye;
        animations->meatAnimationTarget = icons.meat;
    }
    // Everything the player can tap glows as they come near (on the easy difficulties).
    for (Interactable* tappable : engine::FindObjectsOfType<Interactable>(true)) {
        // Starts empty for each tappable object, so it holds the renderers of that object alone.
        std::vector<engine::MeshRenderer*> renderers;
        tappable->gameObject().GetComponentsInChildren(renderers, true);
        for (engine::MeshRenderer* renderer : renderers) {
            // A renderer can lie under two nested tappable objects and then turns up twice; the
            // check leaves it with one highlight.
            if (!renderer->gameObject().GetComponent<InteractableHighlight>())
                renderer->gameObject().AddComponent<InteractableHighlight>();
        }
    }
}

}  // namespace game
