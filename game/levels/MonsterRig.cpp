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

struct Body {
    const char* name;
    float height;      ///< capsule [m]
    float radius;      ///< capsule and agent [m]
    float eyeHeight;   ///< eye point and eye camera [m]
    float faceHeight;  ///< where the player's camera turns during a kill [m]
    float faceAhead;   ///< face point in front of the eyes [m]
};

engine::Camera& AddCamera(engine::GameObject& object, bool overlay) {
    auto& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30.0f;
    if (overlay) {
        // Draws only the monster, over the scene, while it kills.
        camera.cullingMask = 1u << LevelLayers::Index("EnemyOverlay");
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
    root.SetLayer(LevelLayers::Index("Enemy"));
    root.transform().SetPosition(feet);
    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetHeight(body.height);
    capsule.SetRadius(body.radius);
    capsule.SetCenter({0.0f, body.height * 0.5f, 0.0f});
    auto& agent = root.AddComponent<engine::NavMeshAgent>();
    agent.radius = body.radius;
    agent.height = body.height;
    agent.stoppingDistance = 0.5f;

    models.Point(root, "raycastOrigin", {0.0f, body.eyeHeight, 0.1f});
    AddCamera(models.Point(root, "EnemyCamera", {0.0f, body.eyeHeight, 0.1f}), false);
    models.Point(root, "monsterFaceZoomPoint", {0.0f, body.faceHeight, body.faceAhead});
    AddCamera(models.Point(root, "MonsterOverlayCamera", {0.0f, body.eyeHeight, 0.0f}), true);
    root.SetActive(false);
    return root;
}

engine::GameObject& Model(ModelBuilder& models, engine::GameObject& root, const std::string& name,
                          const std::vector<ModelPart>& parts) {
    engine::GameObject& model = models.Point(root, name, glm::vec3(0.0f));
    models.Parts(model, parts);
    ModelBuilder::SetLayerRecursively(model, LevelLayers::Index("EnemyOverlay"));
    return model;
}

// A floating woman's head trailing her heart, lungs and entrails.
std::vector<ModelPart> KrasueParts() {
    return {
        Shape(kSphere, {0, 1.6f, 0}, {0.24f, 0.28f, 0.24f}, "pale", "head"),
        Shape(kSphere, {0, 1.63f, -0.03f}, {0.27f, 0.3f, 0.26f}, "hair"),
        Shape(kCylinder, {0, 1.33f, -0.1f}, {0.26f, 0.3f, 0.08f}, "hair"),
        Shape(kSphere, {0.05f, 1.62f, 0.11f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kSphere, {-0.05f, 1.62f, 0.11f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kCube, {0, 1.5f, 0.115f}, {0.08f, 0.02f, 0.02f}, "blood"),
        Shape(kCylinder, {0, 1.44f, 0}, {0.08f, 0.04f, 0.08f}, "blood"),
        Shape(kSphere, {0.02f, 1.32f, 0.02f}, {0.1f, 0.12f, 0.09f}, "blood", "heart"),
        Shape(kSphere, {0.07f, 1.3f, -0.03f}, {0.09f, 0.15f, 0.07f}, "meat"),
        Shape(kSphere, {-0.07f, 1.3f, -0.03f}, {0.09f, 0.15f, 0.07f}, "meat"),
        Shape(kSphere, {-0.03f, 1.17f, 0.02f}, {0.12f, 0.1f, 0.1f}, "meat"),
        Shape(kCapsule, {0.0f, 1.02f, 0.0f}, {0.05f, 0.1f, 0.05f}, "meat", {}, {0, 0, 10}),
        Shape(kCapsule, {0.03f, 0.84f, 0.02f}, {0.05f, 0.1f, 0.05f}, "meat", {}, {0, 0, -12}),
        Shape(kCapsule, {-0.02f, 0.66f, 0.0f}, {0.045f, 0.1f, 0.045f}, "blood", {}, {8, 0, 6}),
    };
}

// A hunched witch in a robe and a pointed hat.
std::vector<ModelPart> WitchParts() {
    return {
        Shape(kCapsule, {0, 0.75f, 0}, {0.5f, 0.75f, 0.4f}, "robe", "robe"),
        Shape(kSphere, {0, 1.58f, 0.04f}, {0.22f, 0.25f, 0.22f}, "pale", "head"),
        Shape(kCylinder, {0, 1.57f, 0.16f}, {0.04f, 0.06f, 0.04f}, "skin", {}, {80, 0, 0}),
        Shape(kSphere, {0.05f, 1.61f, 0.13f}, {0.035f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kSphere, {-0.05f, 1.61f, 0.13f}, {0.035f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kCylinder, {0, 1.7f, 0}, {0.5f, 0.01f, 0.5f}, "black"),
        Shape(kCylinder, {0, 1.79f, 0}, {0.26f, 0.08f, 0.26f}, "black"),
        Shape(kCylinder, {0, 1.93f, -0.01f}, {0.17f, 0.07f, 0.17f}, "black"),
        Shape(kCylinder, {0, 2.05f, -0.04f}, {0.09f, 0.06f, 0.09f}, "black", {}, {-15, 0, 0}),
        Shape(kCylinder, {0.14f, 1.4f, -0.02f}, {0.05f, 0.2f, 0.05f}, "hair"),
        Shape(kCylinder, {-0.14f, 1.4f, -0.02f}, {0.05f, 0.2f, 0.05f}, "hair"),
        Shape(kSphere, {0.28f, 1.05f, 0.18f}, {0.08f, 0.08f, 0.08f}, "skin"),
        Shape(kSphere, {-0.28f, 1.05f, 0.18f}, {0.08f, 0.08f, 0.08f}, "skin"),
    };
}

// A very tall, thin, half-seen figure with empty eyes.
std::vector<ModelPart> CharlieParts() {
    return {
        Shape(kCapsule, {0.1f, 0.55f, 0}, {0.11f, 0.55f, 0.11f}, "charlie"),
        Shape(kCapsule, {-0.1f, 0.55f, 0}, {0.11f, 0.55f, 0.11f}, "charlie"),
        Shape(kCapsule, {0, 1.45f, 0}, {0.3f, 0.42f, 0.18f}, "charlie", "torso"),
        Shape(kCapsule, {0.21f, 1.3f, 0.02f}, {0.08f, 0.52f, 0.08f}, "charlie", {}, {0, 0, 6}),
        Shape(kCapsule, {-0.21f, 1.3f, 0.02f}, {0.08f, 0.52f, 0.08f}, "charlie", {}, {0, 0, -6}),
        Shape(kCylinder, {0, 1.88f, 0}, {0.09f, 0.06f, 0.09f}, "charlie"),
        Shape(kSphere, {0, 2.06f, 0}, {0.24f, 0.32f, 0.24f}, "charlie", "head"),
        Shape(kSphere, {0.055f, 2.09f, 0.1f}, {0.06f, 0.08f, 0.03f}, "black"),
        Shape(kSphere, {-0.055f, 2.09f, 0.1f}, {0.06f, 0.08f, 0.03f}, "black"),
        Shape(kCube, {0, 1.96f, 0.11f}, {0.08f, 0.07f, 0.02f}, "black"),
    };
}

// A big, lean dog with glowing eyes and bared teeth.
std::vector<ModelPart> DogParts() {
    return {
        Shape(kCapsule, {0, 0.6f, 0}, {0.35f, 0.4f, 0.35f}, "fur", "body", {90, 0, 0}),
        Shape(kCylinder, {0.13f, 0.25f, 0.28f}, {0.09f, 0.25f, 0.09f}, "fur"),
        Shape(kCylinder, {-0.13f, 0.25f, 0.28f}, {0.09f, 0.25f, 0.09f}, "fur"),
        Shape(kCylinder, {0.13f, 0.25f, -0.28f}, {0.09f, 0.25f, 0.09f}, "fur"),
        Shape(kCylinder, {-0.13f, 0.25f, -0.28f}, {0.09f, 0.25f, 0.09f}, "fur"),
        Shape(kCylinder, {0, 0.78f, 0.36f}, {0.16f, 0.12f, 0.16f}, "fur", {}, {40, 0, 0}),
        Shape(kCube, {0, 0.88f, 0.48f}, {0.24f, 0.22f, 0.26f}, "fur", "head"),
        Shape(kCube, {0, 0.84f, 0.66f}, {0.14f, 0.12f, 0.18f}, "fur"),
        Shape(kSphere, {0, 0.87f, 0.75f}, {0.06f, 0.05f, 0.04f}, "black"),
        Shape(kCube, {0.08f, 1.02f, 0.44f}, {0.06f, 0.1f, 0.04f}, "fur"),
        Shape(kCube, {-0.08f, 1.02f, 0.44f}, {0.06f, 0.1f, 0.04f}, "fur"),
        Shape(kSphere, {0.06f, 0.92f, 0.61f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kSphere, {-0.06f, 0.92f, 0.61f}, {0.04f, 0.03f, 0.02f}, "eyeglow"),
        Shape(kCube, {0, 0.79f, 0.73f}, {0.12f, 0.02f, 0.02f}, "teeth"),
        Shape(kCylinder, {0, 0.74f, -0.45f}, {0.04f, 0.15f, 0.04f}, "fur", {}, {-50, 0, 0}),
    };
}

}  // namespace

engine::GameObject& MonsterRig::BuildKrasue(ModelBuilder& models, const glm::vec3& feet) {
    engine::GameObject& root = Rig(models, {"Enemy_Krasue", 1.8f, 0.3f, 1.6f, 1.6f, 0.25f}, feet);
    Model(models, root, "KrasueModel", KrasueParts());
    engine::GameObject& witch = Model(models, root, "WitchModel", WitchParts());
    models.Point(witch, "chinaFaceZoomPoint", {0.0f, 1.58f, 0.3f});
    AddCamera(models.Point(witch, "chinaEnemyCamera", {0.0f, 1.6f, 0.15f}), false);
    AddCamera(models.Point(witch, "chinaOverlayCamera", {0.0f, 1.6f, 0.0f}), true);
    witch.SetActive(false);
    return root;
}

engine::GameObject& MonsterRig::BuildCharlie(ModelBuilder& models, const glm::vec3& feet) {
    engine::GameObject& root = Rig(models, {"Enemy_Charlie", 2.2f, 0.3f, 2.05f, 2.05f, 0.3f}, feet);
    Model(models, root, "CharlieModel", CharlieParts());
    return root;
}

engine::GameObject& MonsterRig::BuildDog(ModelBuilder& models, const glm::vec3& feet) {
    engine::GameObject& root = Rig(models, {"Enemy_Dog", 1.0f, 0.3f, 0.9f, 0.88f, 0.4f}, feet);
    Model(models, root, "DogModel", DogParts());
    return root;
}

}  // namespace game
