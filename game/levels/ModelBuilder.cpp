/*
 * Turns ModelPart descriptions into child objects that carry a mesh, materials and, if tappable, a
 * collider. Shape fills in a description, Parts passes a list of them on to Part, and Point adds
 * undrawn pivots for other parts to hang from. Plain colours come from the palette, while the
 * colours of model files come from ModelColour's cache, which lives as long as the builder. Layers
 * are copied from the parent at creation, so set the parent's layer first or call
 * SetLayerRecursively afterwards.
 */
#include "game/levels/ModelBuilder.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelPalette.h"

namespace game {

namespace {

// Turns pitch, yaw and roll in degrees into the radians that glm expects: {0, 90, 0} is a quarter
// turn about Y.
glm::quat Euler(const glm::vec3& degrees) {
    return glm::quat(glm::radians(degrees));
}

}  // namespace

ModelPart Shape(engine::PrimitiveType shape, glm::vec3 offset, glm::vec3 size, std::string colour,
                std::string name, glm::vec3 euler) {
    ModelPart part;
    part.shape = shape;
    part.offset = offset;
    part.size = size;
    part.colour = std::move(colour);
    part.name = std::move(name);
    part.euler = euler;
    return part;
}

engine::GameObject& ModelBuilder::Part(engine::GameObject& parent, const ModelPart& part) {
    engine::GameObject& object =
        engine::GameObject::Create(part.name.empty() ? "Part" : part.name, &parent);
    object.SetLayer(parent.layer());
    object.transform().SetLocalPosition(part.offset);
    object.transform().SetLocalRotation(Euler(part.euler));
    object.transform().SetLocalScale(part.size);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    if (part.mesh.empty()) {
        renderer.mesh = engine::Mesh::SharedPrimitive(part.shape);
        renderer.SetSharedMaterial(palette_.Get(part.colour));
    } else {
        const engine::MeshFile::Load& model =
            engine::MeshFile::Shared(LevelKinds::ModelsFolder() / part.mesh);
        // A model that yields no mesh is drawn as the part's primitive instead, so the renderer
        // still gets a shape.
        renderer.mesh = model.mesh ? model.mesh : engine::Mesh::SharedPrimitive(part.shape);
        renderer.sharedMaterials.clear();
        // One material per colour slot of the model. A colour named in the part overrides the
        // model's own in every slot.
        for (std::size_t slot = 0; slot < model.colours.size(); ++slot)
            renderer.sharedMaterials.push_back(part.colour.empty()
                                                   ? ModelColour(part.mesh, slot, model.colours)
                                                   : palette_.Get(part.colour));
        // A model that lists no colours would leave the renderer without a material, so it gets
        // one here, white unless the part names a colour.
        if (renderer.sharedMaterials.empty())
            renderer.SetSharedMaterial(palette_.Get(part.colour.empty() ? "white" : part.colour));
    }
    // Replaces the layer taken from the parent. The box is one unit in the object's own frame,
    // where part.size is already the scale.
    if (part.tappable) {
        object.SetLayer(engine::Layers::NameToLayer("Interactable"));
        Box(object, glm::vec3(0.0f), glm::vec3(1.0f));
    }
    if (!part.active)
        object.SetActive(false);
    return object;
}

std::shared_ptr<engine::Material> ModelBuilder::ModelColour(const std::string& mesh,
                                                            std::size_t slot,
                                                            const std::vector<glm::vec4>& colours) {
    // File and slot together form the key, so slot 2 of "chair.obj" is "chair.obj#2". Since the
    // material is shared, changing it on one copy changes all of them.
    const std::string key = mesh + "#" + std::to_string(slot);
    auto found = modelMaterials_.find(key);
    if (found == modelMaterials_.end()) {
        auto material = std::make_shared<engine::Material>(std::string("Standard"));
        material->SetName(key);
        // Reached only on the first request for a key. The slot must be below colours.size(), as
        // the index is unchecked.
        material->SetColor(colours[slot]);
        found = modelMaterials_.emplace(key, std::move(material)).first;
    }
    return found->second;
}

void ModelBuilder::Parts(engine::GameObject& parent, const std::vector<ModelPart>& parts) {
    for (const ModelPart& part : parts)
        Part(parent, part);
}

engine::GameObject& ModelBuilder::Point(engine::GameObject& parent, const std::string& name,
                                        const glm::vec3& offset, float yawDegrees) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.SetLayer(parent.layer());
    object.transform().SetLocalPosition(offset);
    object.transform().SetLocalRotation(Euler({0.0f, yawDegrees, 0.0f}));
    return object;
}

engine::BoxCollider& ModelBuilder::Box(engine::GameObject& object, const glm::vec3& centre,
                                       const glm::vec3& size, bool trigger) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetCenter(centre);
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

// Covers the children present at the time of the call, and also overwrites the "Interactable"
// layer that Part gives to tappable parts.
void ModelBuilder::SetLayerRecursively(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::GameObject* child : object.children())
        SetLayerRecursively(*child, layer);
}

}  // namespace game
