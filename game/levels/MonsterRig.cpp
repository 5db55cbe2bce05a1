/*
 * Builds the monsters' object trees: a root with a capsule, an agent, eye and face points and two
 * cameras, and under it one or two models made of coloured primitives. Each Build method first
 * calls Rig for the shared parts, then Model, which runs one of the ...Parts functions and moves
 * the result to the overlay layer. Offsets are local to the pivot they hang from, so heights add
 * up down the tree. The measures given to Rig must be kept in step with the shapes by hand, since
 * neither is computed from the other.
 */
#include "game/levels/MonsterRig.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/ModelBuilder.h"

namespace game {

namespace {

using engine::PrimitiveType;
constexpr PrimitiveType kCube = PrimitiveType::Cube;
constexpr PrimitiveType kSphere = PrimitiveType::Sphere;
constexpr PrimitiveType kCylinder = PrimitiveType::Cylinder;
constexpr PrimitiveType kCapsule = PrimitiveType::Capsule;

// Measures of one monster, in the order the Build methods list them. The heights count from the
// feet, and the two "ahead" distances run along the root's forward Z axis.
struct Body {
    const char* name;
    float height;       ///< capsule [m]
    float radius;       ///< capsule and agent [m]
    float eyeHeight;    ///< eye point and eye camera [m]
    float faceHeight;   ///< where the player's camera turns during a kill [m]
    float faceAhead;    ///< face point in front of the eyes [m]
    float cameraAhead;  ///< eye camera, in front of the model's own face [m]
};

// Adds a camera that starts disabled, so a new monster doesn't draw over the player's view. The
// near plane of 0.05 m lets it show things very close to the face.
engine::Camera& AddCamera(engine::GameObject& object, bool overlay) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30.0f;
    if (overlay) {
        // Draws only the monster, over the scene, while it kills.
        camera.cullingMask = 1u << LevelLayers::Index("EnemyOverlay");
        // Clearing depth alone keeps the picture already drawn, while walls in that picture can no
        // longer hide the monster.
        camera.clearFlags = engine::CameraClearFlags::Depth;
        camera.depth = 5.0f;
    }
    camera.SetEnabled(false);
    return camera;
}

// The parts every monster shares. The root stays switched off: the monster manager decides.
engine::GameObject& Rig(ModelBuilder& models, const Body& body, const glm::vec3& feet) {
    engine::GameObject& root = engine::GameObject::Create(body.name);
    root.SetTag("Enemy");
    // Must come before the Point calls below, because each point copies the root's layer when it
    // is created.
    root.SetLayer(LevelLayers::Index("Enemy"));
    root.transform().SetPosition(feet);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetHeight(body.height);
    capsule.SetRadius(body.radius);
    // Half the height puts the bottom of the capsule at the feet: a height of 1.8 gives a centre
    // at 0.9 and a span from 0 to 1.8.
    capsule.SetCenter({0.0f, body.height * 0.5f, 0.0f});
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = body.radius;
    agent.height = body.height;
    agent.stoppingDistance = 0.5f;

    // Lies 0.1 m ahead of the body's axis, still inside the 0.3 m radius that all three monsters
    // use.
    models.Point(root, "raycastOrigin", {0.0f, body.eyeHeight, 0.1f});
    AddCamera(models.Point(root, "EnemyCamera", {0.0f, body.eyeHeight, body.cameraAhead}), false);
    models.Point(root, "monsterFaceZoomPoint", {0.0f, body.faceHeight, body.faceAhead});
    AddCamera(models.Point(root, "MonsterOverlayCamera", {0.0f, body.eyeHeight, 0.0f}), true);
    // Comes after the shared parts are in place. Models added later hang under an inactive root,
    // so they stay unseen until it is switched on.
    root.SetActive(false);
    return root;
}

// Hangs a model at the root's feet and lets `build` fill it. The layer is set last because the
// parts start with the root's "Enemy" layer. Without this step the overlay camera, which draws
// only "EnemyOverlay", would show nothing. The root itself keeps "Enemy".
engine::GameObject& Model(ModelBuilder& models, engine::GameObject& root, const std::string& name,
                          void (*build)(ModelBuilder&, engine::GameObject&)) {
    engine::GameObject& model = models.Point(root, name, glm::vec3(0.0f));
    build(models, model);
    ModelBuilder::SetLayerRecursively(model, LevelLayers::Index("EnemyOverlay"));
    return model;
}

// A floating woman's head trailing her heart, lungs and entrails. Each hangs from the one
// above so that a sway of the head carries everything below it.
void KrasueParts(ModelBuilder& models, engine::GameObject& model) {
    // The pivot is at 1.6 m, the eye height that BuildKrasue passes to Rig, so move both together.
    engine::GameObject& head = models.Point(model, "Head", {0, 1.6f, 0});
    models.Parts(
        head, {
                  Shape(kSphere, {0, 0, 0}, {0.24f, 0.28f, 0.24f}, "pale", "head"),
                  Shape(kSphere, {0, 0.03f, -0.03f}, {0.27f, 0.3f, 0.26f}, "hair"),
                  Shape(kCylinder, {0, -0.18f, -0.11f}, {0.24f, 0.2f, 0.06f}, "hair"),
                  Shape(kSphere, {0.05f, 0.02f, 0.11f}, {0.04f, 0.03f, 0.02f}, "eyeglow", "eye"),
                  Shape(kSphere, {-0.05f, 0.02f, 0.11f}, {0.04f, 0.03f, 0.02f}, "eyeglow", "eye"),
                  Shape(kCylinder, {0, -0.16f, 0}, {0.08f, 0.04f, 0.08f}, "blood"),
              });
    // The mouth hangs from the jaw, which the Custom monster keeps shut.
    engine::GameObject& jaw = models.Point(head, "Jaw", {0, -0.08f, 0.08f});
    // Hung from the jaw pivot rather than the head, so turning "Jaw" moves the mouth alone. It
    // rests at 1.6 - 0.08 - 0.02 = 1.5 m above the feet.
    models.Part(jaw, Shape(kCube, {0, -0.02f, 0.035f}, {0.08f, 0.02f, 0.02f}, "blood", "mouth"));
    engine::GameObject& organs = models.Point(head, "Organs", {0, -0.2f, 0});
    models.Parts(organs,
                 {
                     Shape(kSphere, {0.02f, -0.08f, 0.02f}, {0.1f, 0.12f, 0.09f}, "blood", "heart"),
                     Shape(kSphere, {0.07f, -0.1f, -0.03f}, {0.09f, 0.15f, 0.07f}, "meat"),
                     Shape(kSphere, {-0.07f, -0.1f, -0.03f}, {0.09f, 0.15f, 0.07f}, "meat"),
                     Shape(kSphere, {-0.03f, -0.23f, 0.02f}, {0.12f, 0.1f, 0.1f}, "meat"),
                 });
    // The pivots add up to 1.6 - 0.2 - 0.3 = 1.1 m, so the lowest piece, 0.44 below this one, is
    // centred 0.66 m above the feet and the figure floats.
    engine::GameObject& entrails = models.Point(organs, "Entrails", {0, -0.3f, 0});
    models.Parts(
        entrails,
        {
            Shape(kCapsule, {0.0f, -0.08f, 0.0f}, {0.05f, 0.1f, 0.05f}, "meat", {}, {0, 0, 10}),
            Shape(kCapsule, {0.03f, -0.26f, 0.02f}, {0.05f, 0.1f, 0.05f}, "meat", {}, {0, 0, -12}),
            Shape(kCapsule, {-0.02f, -0.44f, 0.0f}, {0.045f, 0.1f, 0.045f}, "blood", {}, {8, 0, 6}),
        });
}

// A hunched witch in a robe and a pointed hat; she bends from the waist.
void WitchParts(ModelBuilder& models, engine::GameObject& model) {
    // The robe belongs to the model itself, not to "Upper", so it stays upright when the witch
    // bends.
    models.Part(model, Shape(kCapsule, {0, 0.75f, 0}, {0.5f, 0.75f, 0.4f}, "robe", "robe"));
    engine::GameObject& upper = models.Point(model, "Upper", {0, 1.1f, 0});
    // Offsets count from the waist at 1.1 m: the head at 0.48 is 1.58 m above the feet, the height
    // of "chinaFaceZoomPoint". The four black cylinders form the hat, narrowing from 0.5 at the
    // brim to 0.09 at the tip.
    models.Parts(
        upper,
        {
            Shape(kSphere, {0, 0.48f, 0.04f}, {0.22f, 0.25f, 0.22f}, "pale", "head"),
            Shape(kCylinder, {0, 0.47f, 0.16f}, {0.04f, 0.06f, 0.04f}, "skin", {}, {80, 0, 0}),
            Shape(kSphere, {0.05f, 0.51f, 0.13f}, {0.035f, 0.03f, 0.02f}, "eyeglow"),
            Shape(kSphere, {-0.05f, 0.51f, 0.13f}, {0.035f, 0.03f, 0.02f}, "eyeglow"),
            Shape(kCylinder, {0, 0.6f, 0}, {0.5f, 0.01f, 0.5f}, "black"),
            Shape(kCylinder, {0, 0.69f, 0}, {0.26f, 0.08f, 0.26f}, "black"),
            Shape(kCylinder, {0, 0.83f, -0.01f}, {0.17f, 0.07f, 0.17f}, "black"),
            Shape(kCylinder, {0, 0.95f, -0.04f}, {0.09f, 0.06f, 0.09f}, "black", {}, {-15, 0, 0}),
            Shape(kCylinder, {0.14f, 0.3f, -0.02f}, {0.05f, 0.2f, 0.05f}, "hair"),
            Shape(kCylinder, {-0.14f, 0.3f, -0.02f}, {0.05f, 0.2f, 0.05f}, "hair"),
            Shape(kSphere, {0.28f, -0.05f, 0.18f}, {0.08f, 0.08f, 0.08f}, "skin"),
            Shape(kSphere, {-0.28f, -0.05f, 0.18f}, {0.08f, 0.08f, 0.08f}, "skin"),
        });
}

// A very tall, thin, half-seen figure with empty eyes; it stoops from the hips.
void CharlieParts(ModelBuilder& models, engine::GameObject& model) {
    // The legs stay outside "Upper", so they keep their footing when the figure stoops.
    models.Parts(model, {
                            Shape(kCapsule, {0.1f, 0.55f, 0}, {0.11f, 0.55f, 0.11f}, "charlie"),
                            Shape(kCapsule, {-0.1f, 0.55f, 0}, {0.11f, 0.55f, 0.11f}, "charlie"),
                        });
    // The hip pivot is at 1.05 m, which puts the centre of the head at 1.05 + 1.01 = 2.06 m, next
    // to the eye height of 2.05 that BuildCharlie passes.
    engine::GameObject& upper = models.Point(model, "Upper", {0, 1.05f, 0});
    models.Parts(upper, {
                            Shape(kCapsule, {0, 0.4f, 0}, {0.3f, 0.42f, 0.18f}, "charlie", "torso"),
                            Shape(kCapsule, {0.21f, 0.25f, 0.02f}, {0.08f, 0.52f, 0.08f}, "charlie",
                                  {}, {0, 0, 6}),
                            Shape(kCapsule, {-0.21f, 0.25f, 0.02f}, {0.08f, 0.52f, 0.08f},
                                  "charlie", {}, {0, 0, -6}),
                            Shape(kCylinder, {0, 0.83f, 0}, {0.09f, 0.06f, 0.09f}, "charlie"),
                            Shape(kSphere, {0, 1.01f, 0}, {0.24f, 0.32f, 0.24f}, "charlie", "head"),
                            Shape(kSphere, {0.055f, 1.04f, 0.1f}, {0.06f, 0.08f, 0.03f}, "black"),
                            Shape(kSphere, {-0.055f, 1.04f, 0.1f}, {0.06f, 0.08f, 0.03f}, "black"),
                            Shape(kCube, {0, 0.91f, 0.11f}, {0.08f, 0.07f, 0.02f}, "black"),
                        });
}

// A big, lean dog with glowing eyes and bared teeth; its legs hang from the hips and shoulders.
void DogParts(ModelBuilder& models, engine::GameObject& model) {
    // Names and hips are matched by index, so both arrays must keep the same order. Left is
    // negative X and front is positive Z.
    constexpr const char* kLegs[] = {"FrontLeftLeg", "FrontRightLeg", "BackLeftLeg",
                                     "BackRightLeg"};
    constexpr glm::vec3 kHips[] = {
        {-0.13f, 0.5f, 0.28f}, {0.13f, 0.5f, 0.28f}, {-0.13f, 0.5f, -0.28f}, {0.13f, 0.5f, -0.28f}};
    for (int leg = 0; leg < 4; ++leg) {
        // The pivot is at the top of the leg and the cylinder is centred 0.25 m below it, so
        // turning the pivot swings the leg from the hip instead of spinning it about its middle.
        engine::GameObject& hip = models.Point(model, kLegs[leg], kHips[leg]);
        models.Part(hip, Shape(kCylinder, {0, -0.25f, 0}, {0.09f, 0.25f, 0.09f}, "fur"));
    }
    // The legs are not under this pivot, so the body can tilt or bob without lifting them.
    engine::GameObject& body = models.Point(model, "Body", {0, 0.6f, 0});
    models.Parts(
        body,
        {
            Shape(kCapsule, {0, 0, 0}, {0.35f, 0.4f, 0.35f}, "fur", "body", {90, 0, 0}),
            Shape(kCylinder, {0, 0.18f, 0.36f}, {0.16f, 0.12f, 0.16f}, "fur", {}, {40, 0, 0}),
            Shape(kCylinder, {0, 0.14f, -0.45f}, {0.04f, 0.15f, 0.04f}, "fur", {}, {-50, 0, 0}),
        });
    // Hung from the body, so it follows the body's movement. At rest it is at 0.6 + 0.28 = 0.88 m,
    // the face height given in BuildDog, and 0.48 m ahead of the root.
    engine::GameObject& head = models.Point(body, "Head", {0, 0.28f, 0.48f});
    models.Parts(head, {
                           Shape(kCube, {0, 0, 0}, {0.24f, 0.22f, 0.26f}, "fur", "head"),
                           Shape(kCube, {0, -0.04f, 0.18f}, {0.14f, 0.12f, 0.18f}, "fur"),
                           Shape(kSphere, {0, -0.01f, 0.27f}, {0.06f, 0.05f, 0.04f}, "black"),
                           Shape(kCube, {0.08f, 0.14f, -0.04f}, {0.06f, 0.1f, 0.04f}, "fur"),
                           Shape(kCube, {-0.08f, 0.14f, -0.04f}, {0.06f, 0.1f, 0.04f}, "fur"),
                           Shape(kSphere, {0.06f, 0.04f, 0.13f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
                           Shape(kSphere, {-0.06f, 0.04f, 0.13f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
                           Shape(kCube, {0, -0.09f, 0.25f}, {0.12f, 0.02f, 0.02f}, "teeth"),
                       });
}

}  // namespace

// Puts two models on one root, so the Krasue and the witch share the capsule, the agent and the
// root's position. The witch adds a face point and cameras of her own, as her face is not where
// the Krasue's is.
engine::GameObject& MonsterRig::BuildKrasue(ModelBuilder& models, const glm::vec3& feet) {
    engine::GameObject& root =
        Rig(models, {"Enemy_Krasue", 1.8f, 0.3f, 1.6f, 1.6f, 0.25f, 0.1f}, feet);
    Model(models, root, "KrasueModel", KrasueParts);
    engine::GameObject& witch = Model(models, root, "WitchModel", WitchParts);
    // Created after Model has set the layers, so this point and the two cameras below copy the
    // witch's "EnemyOverlay" layer, unlike the root's own points, which are on "Enemy".
    models.Point(witch, "chinaFaceZoomPoint", {0.0f, 1.58f, 0.3f});
    AddCamera(models.Point(witch, "chinaEnemyCamera", {0.0f, 1.6f, 0.15f}), false);
    AddCamera(models.Point(witch, "chinaOverlayCamera", {0.0f, 1.6f, 0.0f}), true);
    // Only the Krasue model shows when the root is switched on. The witch needs her own SetActive
    // call as well.
    witch.SetActive(false);
    return root;
}

// The tallest of the three: the 2.2 m capsule is centred at 1.1 m. Its agent has the same height,
// which matters for the headroom on its paths.
engine::GameObject& MonsterRig::BuildCharlie(ModelBuilder& models, const glm::vec3& feet) {
    engine::GameObject& root =
        Rig(models, {"Enemy_Charlie", 2.2f, 0.3f, 2.05f, 2.05f, 0.3f, 0.2f}, feet);
    Model(models, root, "CharlieModel", CharlieParts);
    return root;
}

engine::GameObject& MonsterRig::BuildDog(ModelBuilder& models, const glm::vec3& feet) {
    // The eye camera is 0.8 m ahead because the muzzle is long: the nose is centred at 0.48 + 0.27
    // = 0.75 m, and a camera further back would be inside the head.
    engine::GameObject& root =
        Rig(models, {"Enemy_Dog", 1.0f, 0.3f, 0.9f, 0.88f, 0.4f, 0.8f}, feet);
    Model(models, root, "DogModel", DogParts);
    return root;
}

}  // namespace game
