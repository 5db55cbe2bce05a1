#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/levels/LevelKind.h"

namespace engine {
class Material;
class GameObject;
class BoxCollider;
}  // namespace engine

namespace game {

class LevelPalette;

// Builds shaped objects out of primitives: the props, furniture, doors and monsters of a level.
class ModelBuilder {
public:
    explicit ModelBuilder(LevelPalette& palette) : palette_(palette) {}

    // A child drawn with one primitive; it takes the parent's layer.
    engine::GameObject& Part(engine::GameObject& parent, const ModelPart& part);
    void Parts(engine::GameObject& parent, const std::vector<ModelPart>& parts);
    // An empty child at a local position, turned by `yawDegrees`.
    engine::GameObject& Point(engine::GameObject& parent, const std::string& name,
                              const glm::vec3& offset, float yawDegrees = 0.0f);
    // A box collider centred at `centre` in the object's frame.
    static engine::BoxCollider& Box(engine::GameObject& object, const glm::vec3& centre,
                                    const glm::vec3& size, bool trigger = false);
    static void SetLayerRecursively(engine::GameObject& object, int layer);

    LevelPalette& palette() { return palette_; }

private:
    // The material of one coloured part of a model file, shared by every copy of the model.
    std::shared_ptr<engine::Material> ModelColour(const std::string& mesh, std::size_t slot,
                                                  const std::vector<glm::vec4>& colours);

    LevelPalette& palette_;
    std::map<std::string, std::shared_ptr<engine::Material>> modelMaterials_;
};

// Shorthand for one part.
ModelPart Shape(engine::PrimitiveType shape, glm::vec3 offset, glm::vec3 size, std::string colour,
                std::string name = {}, glm::vec3 euler = glm::vec3(0.0f));

}  // namespace game
