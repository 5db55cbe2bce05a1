/*
 * Runs the meat of a dog round from building the level to the throw. BuildMeat sets up the HUD
 * button, equips the level's pieces and keeps a hidden copy of the first one's look. During play,
 * messages drive the manager: a collected piece raises meatCounter, and a throw request makes
 * LeaveMeat build a new piece from that look, push it forward and lower the counter. Thrown and
 * level pieces both pass through EquipPiece, so either kind can be picked up again or noticed by
 * the dog.
 */
#include "game/enemies/MeatManager.h"

#include "engine/audio/AudioManager.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/enemies/Meat.h"
#include "game/enemies/MeatButton.h"
#include "game/enemies/MeatDogTrigger.h"
#include "game/round/PlayerManager.h"

namespace game {

namespace {

constexpr const char* kTriggerName = "MeatDogTrigger";
constexpr const char* kMeatIconName = "MeatIcon";
constexpr glm::vec3 kPieceSize{0.35f, 0.2f, 0.25f};  ///< its tap and bounce box [m]
// Centred on the piece, it reaches 0.75 m to each side. Only thrown pieces get this size; a level
// piece is expected to bring its own volume under kTriggerName.
constexpr glm::vec3 kTriggerSize{1.5f, 1.0f, 1.5f};  ///< where a dog notices it [m]
constexpr float kPieceMass = 1.0f;                   ///< [kg]

// Enemy has to be in the mask because MeatDogTrigger accepts the dog only when the line's first
// hit is on that layer. The other layers are there to block the view.
engine::LayerMask MeatSightLayers() {
    return engine::LayerMask::GetMask({"Default", "Walls", "Furniture", "Doors", "Enemy"});
}

// The drawn parts of `from`, copied under `to`.
void CopyLooks(const engine::GameObject& from, engine::GameObject& to) {
    // A renderer on `from` itself is not copied, only those on its children. Colliders and scripts
    // stay behind too, so the copy is nothing but looks.
    for (const engine::GameObject* part : from.children()) {
        const auto* renderer = part->GetComponent<engine::MeshRenderer>();
        if (!renderer)
            continue;
        engine::GameObject& copy = engine::GameObject::Create(part->name(), &to);
        copy.SetLayer(to.layer());
        copy.transform().SetLocalPosition(part->transform().localPosition());
        copy.transform().SetLocalRotation(part->transform().localRotation());
        copy.transform().SetLocalScale(part->transform().localScale());
        auto& drawn = copy.AddComponent<engine::MeshRenderer>();
        drawn.mesh = renderer->mesh;
        drawn.sharedMaterials = renderer->sharedMaterials;
    }
}

}  // namespace

void MeatManager::EquipPiece(engine::GameObject& piece) {
    // An existing Meat is reused, so equipping a piece twice does not add a second pick-up.
    auto& meat =
        piece.GetComponent<Meat>() ? *piece.GetComponent<Meat>() : piece.AddComponent<Meat>();
    meat.parent = &piece;
    engine::GameObject* volume = piece.FindChild(kTriggerName);
    // Without a volume the piece can still be picked up, but no dog trigger is added.
    if (!volume || volume->GetComponent<MeatDogTrigger>())
        return;
    auto& trigger = volume->AddComponent<MeatDogTrigger>();
    trigger.parent = &piece;
    trigger.layerMask = MeatSightLayers();
    trigger.meatInteraction = &meat;
}

engine::GameObject& MeatManager::MakePiece(const engine::GameObject& looks,
                                           const glm::vec3& position) {
    engine::GameObject& piece = engine::GameObject::Create("ThrownMeat");
    piece.SetTag(kMeatTag);
    piece.SetLayer(engine::Layers::NameToLayer("Interactable"));
    piece.transform().SetPosition(position);
    CopyLooks(looks, piece);
    auto& box = piece.AddComponent<engine::BoxCollider>();
    // Raised by half its height, the box spans 0 to 0.2 m above the piece's origin, so the origin
    // is its underside.
    box.SetCenter({0.0f, kPieceSize.y * 0.5f, 0.0f});
    box.SetSize(kPieceSize);
    piece.AddComponent<engine::Rigidbody>().SetMass(kPieceMass);
    engine::GameObject& volume = engine::GameObject::Create(kTriggerName, &piece);
    volume.SetLayer(engine::Layers::NameToLayer("Ignore Raycast"));
    auto& trigger = volume.AddComponent<engine::BoxCollider>();
    trigger.SetCenter({0.0f, kTriggerSize.y * 0.5f, 0.0f});
    trigger.SetSize(kTriggerSize);
    trigger.SetIsTrigger(true);
    // Must come after the volume is created, since EquipPiece finds it by name among the piece's
    // children.
    EquipPiece(piece);
    return piece;
}

void MeatManager::Start() {
    if (GameState::enemy != Enemy::Dog) {
        // Returning before the observers are added also means that collect and throw messages do
        // nothing outside dog rounds.
        for (engine::GameObject* piece : engine::GameObject::FindGameObjectsWithTag(kMeatTag))
            piece->SetActive(false);
        return;
    }
    Messenger::addObserver(Messages::MEAT_COLLECTED, this, &MeatManager::CollectMeat);
    Messenger::addObserver(Messages::THROW_MEAT, this, &MeatManager::LeaveMeat);
    playerT = PlayerManager::Instance().Player();
}

void MeatManager::OnDestroy() {
    Messenger::removeObserver(Messages::MEAT_COLLECTED, this, &MeatManager::CollectMeat);
    Messenger::removeObserver(Messages::THROW_MEAT, this, &MeatManager::LeaveMeat);
    CustomSingleton<MeatManager>::OnDestroy();
}

void MeatManager::CollectMeat() {
    ++meatCounter;
    if (firstTime) {
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("PressTheMeatButton"));
        firstTime = false;
    }
}

glm::vec3 MeatManager::ThrowStart(const glm::vec3& feet, const glm::vec3& forward) const {
    const glm::vec3 chest = feet + glm::vec3(0.0f, kThrowHeight, 0.0f);
    const engine::LayerMask solid = engine::LayerMask::GetMask({"Walls", "Doors", "Furniture"});
    // The ray is longer than the throw distance by the piece's radius, 1.2 m in all, so a wall
    // just beyond the start point still counts. A wall at 0.7 m puts the start 0.5 m ahead; one at
    // 0.1 m would give a negative distance, which is raised to 0, at the chest itself.
    const auto wall = engine::Physics::Raycast(chest, forward, kThrowAhead + kPieceRadius, solid,
                                               engine::QueryTriggerInteraction::Ignore);
    const float ahead = wall ? std::max(0.0f, wall->distance - kPieceRadius) : kThrowAhead;
    return chest + forward * ahead;
}

void MeatManager::LeaveMeat() {
    // The counter is checked here, not in the button, so a press with nothing carried is ignored
    // and the count cannot drop below zero.
    if (meatCounter <= 0 || !meat || !playerT)
        return;
    engine::Transform& player = playerT->transform();
    glm::vec3 forward = player.forward();
    // Looking up or down does not change the throw. If nothing horizontal remains, normalizing
    // would divide by almost zero, so world +Z stands in.
    forward.y = 0.0f;
    if (glm::dot(forward, forward) < 1e-6f)
        forward = {0.0f, 0.0f, 1.0f};
    forward = glm::normalize(forward);
    engine::GameObject& piece = MakePiece(*meat, ThrowStart(player.position(), forward));
    piece.GetComponent<engine::Rigidbody>()->AddForce(forward * kThrowForce);
    --meatCounter;
    Messenger::post(Messages::MEAT_LEFT);
    StartRoutine(ThrowSound());
}

// Heard where the player is: the throw is the player's own sound.
engine::Routine MeatManager::ThrowSound() {
    co_await Bibloteka::Utils::GetDelay(kThrowSoundDelay);
    // Read after the delay, so the sound follows a player who has moved; if the player is gone,
    // the manager's own position serves.
    const glm::vec3 at = playerT ? playerT->transform().position() : transform().position();
    engine::AudioManager::Current().PlaySound3DAtVector3("DogFx", at, 1.0f, "meatThrow");
}

// The HUD's meat icon is the throw button: tapped, clicked or by its key and pad button.
void MakeThrowButton() {
    engine::GameObject* icon = engine::GameObject::Find(kMeatIconName);
    // An icon that already has a MeatButton is left alone, which keeps a second call from adding
    // another click listener.
    if (!icon || icon->GetComponent<MeatButton>())
        return;
    auto* image = icon->GetComponent<engine::Image>();
    auto& button = icon->AddComponent<engine::Button>();
    button.targetGraphic = image;
    auto& thrower = icon->AddComponent<MeatButton>();
    if (image)
        thrower.images = {image};
    if (engine::GameObject* count = icon->FindChild("MeatCount"))
        thrower.text = count->GetComponent<engine::Text>();
    // The listener holds a Ref and looks it up at each click, so a click after the MeatButton is
    // gone does nothing.
    engine::Ref<MeatButton> pressed(&thrower);
    button.onClick.AddListener([pressed] {
        if (MeatButton* live = pressed.Get())
            live->TryToThrowMeat();
    });
}

void BuildMeat(engine::Scene& scene) {
    MakeThrowButton();
    engine::GameObject* looks = nullptr;
    for (engine::GameObject* piece :
         engine::GameObject::FindGameObjectsWithTag(MeatManager::kMeatTag)) {
        MeatManager::EquipPiece(*piece);
        if (!looks)
            looks = piece;
    }
    engine::GameObject& holder = scene.CreateObject("MeatManager");
    auto& manager = holder.AddComponent<MeatManager>();
    // With no tagged piece in the level, `meat` stays empty and LeaveMeat returns early.
    if (looks) {
        // Only the look: a throw builds the rest of the piece around a copy of it.
        engine::GameObject& model = engine::GameObject::Create("MeatTemplate");
        CopyLooks(*looks, model);
        // Hiding the template does not hide thrown pieces: CopyLooks creates new objects and does
        // not copy the active state.
        model.SetActive(false);
        manager.meat = &model;
    }
}

}  // namespace game
