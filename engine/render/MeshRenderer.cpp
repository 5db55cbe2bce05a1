/*
 * Manages which materials a renderer shares and which it owns, and keeps the list of enabled
 * renderers. Both material() and materials() go through OwnCopy(), which replaces a shared slot by
 * a private copy and remembers that in ownsMaterial_. Enabling and disabling add and remove the
 * renderer in the static registry.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

Material* MeshRenderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
    // The new material is shared again, so the next material() call must copy it rather than
    // change it for its other holders.
    if (!ownsMaterial_.empty())
        ownsMaterial_.front() = false;
}

Material& MeshRenderer::material() {
    return OwnCopy(0);
}

std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
    // Runs at least once, so a renderer without materials ends up with one default material.
    for (std::size_t i = 0; i < std::max<std::size_t>(1, sharedMaterials.size()); ++i)
        OwnCopy(i);
    return sharedMaterials;
}

Material& MeshRenderer::OwnCopy(std::size_t slot) {
    if (sharedMaterials.size() <= slot)
        sharedMaterials.resize(slot + 1);
    ownsMaterial_.resize(sharedMaterials.size(), false);
    // Copies only once; later calls return the same material and keep earlier changes. An empty
    // slot gets a default one. Textures stay shared, as the copy holds the same pointers.
    if (!ownsMaterial_[slot]) {
        const auto& shared = sharedMaterials[slot];
        sharedMaterials[slot] =
            shared ? std::make_shared<Material>(*shared) : std::make_shared<Material>();
        ownsMaterial_[slot] = true;
    }
    return *sharedMaterials[slot];
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh)
        return Bounds{transform().position(), glm::vec3(0.0f)};
    return mesh->bounds().Transformed(transform().localToWorldMatrix());
}

MeshRenderer& MeshRenderer::CreatePrimitive(PrimitiveType type, std::string name,
                                            std::shared_ptr<Material> material) {
    GameObject& object = GameObject::Create(std::move(name));
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = Mesh::SharedPrimitive(type);
    renderer.sharedMaterials.push_back(material ? std::move(material)
                                                : std::make_shared<Material>());
    return renderer;
}

void MeshRenderer::OnEnable() {
    // The check keeps a renderer from being listed twice if it is enabled again.
    if (std::find(registry_.begin(), registry_.end(), this) == registry_.end())
        registry_.push_back(this);
}

void MeshRenderer::OnDisable() {
    // Does nothing when the renderer is not listed, so OnDestroy() may call this after an earlier
    // disable.
    std::erase(registry_, this);
}

}  // namespace engine
