/*
 * Fits a Krasue model with the parts needed for a Custom round and leaves the mask and recorded
 * voice switched off. CustomKrasueFace receives the details to hide, the mask object and its
 * material, and makes the choice between face and mask in its Start.
 */
#include "game/enemies/CustomKrasueBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/LungeMotion.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/CustomKrasueFace.h"
#include "game/enemies/EnemyCustomSounds.h"
#include "game/enemies/EnemySounds.h"
#include "game/enemies/ForceKrasueJawToShut.h"

namespace game {
namespace {

constexpr glm::vec3 kMaskAt{0.0f, 0.0f, 0.123f};    ///< before the face, from the head [m]
constexpr glm::vec3 kMaskSize{0.21f, 0.25f, 1.0f};  ///< [m]
constexpr float kJawDrop = 35.0f;                   ///< the jaw opens this far to bite [deg]
constexpr float kJawDropTime = 0.8f;                ///< [s]

}  // namespace

void AddCustomKrasue(engine::GameObject& monster, engine::GameObject& krasueModel,
                     EnemySounds& voice) {
    // Everything hangs on the head: without one the function returns before adding a component,
    // and voice is left untouched.
    engine::GameObject* head = krasueModel.FindChild("Head");
    if (!head)
        return;
    auto& face = krasueModel.AddComponent<CustomKrasueFace>();
    // Walks the children because several may be named "eye", and each has to be hidden under the
    // mask.
    for (engine::GameObject* child : head->children())
        if (child->name() == "eye")
            face.faceDetails.emplace_back(child);

    if (engine::GameObject* jaw = head->FindChild("Jaw")) {
        if (auto* animator = krasueModel.GetComponent<engine::Animator>()) {
            auto& bite = animator->AddMotion<engine::LungeMotion>(*jaw, "bite");
            // With no distance the lunge moves nothing forward; only its lean is left, which
            // swings the jaw open.
            bite.distance = 0.0f;
            bite.lean = kJawDrop;
            bite.duration = kJawDropTime;
        }
        jaw->AddComponent<ForceKrasueJawToShut>();
        if (engine::GameObject* mouth = jaw->FindChild("mouth"))
            face.faceDetails.emplace_back(mouth);
    }

    // The quad faces -Z: turned round, it looks where the face looks.
    auto mask = std::make_shared<engine::Material>("Unlit/Texture");
    mask->SetName("CustomKrasueMask");
    engine::MeshRenderer& quad =
        engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Quad, "CustomMask", mask);
    engine::GameObject& maskObject = quad.gameObject();
    // Parented before it is placed, since the position, rotation and size below are local to the
    // head.
    maskObject.SetParent(head, false);
    maskObject.SetLayer(head->layer());
    maskObject.transform().SetLocalPosition(kMaskAt);
    maskObject.transform().SetLocalRotation(
        glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    maskObject.transform().SetLocalScale(kMaskSize);
    maskObject.SetActive(false);
    // Quad and face component share this one material, so a texture set by WearPicture shows on
    // the mask.
    face.mask = mask;
    face.customMask = &maskObject;

    auto& recorded = monster.AddComponent<EnemyCustomSounds>();
    recorded.SetEnabled(false);
    voice.enemyCustomSounds = &recorded;
}

}  // namespace game
