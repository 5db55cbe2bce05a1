/*
 * Hands out copies of display templates and keeps returned ones switched off until the same
 * template is asked for again. Take looks for an idle copy and builds one through Copy only if
 * there is none; Return files the copy back under its template. The map from copy to template,
 * filled when a copy is built, is what lets Return find the right list.
 */
#include "game/round/DisplayCopyPool.h"

#include "engine/render/MeshRenderer.h"

namespace game {

engine::GameObject& DisplayCopyPool::Take(engine::GameObject& templateObject,
                                          const glm::vec3& position, const glm::quat& rotation) {
    engine::GameObject* copy = nullptr;
    for (Idle& entry : idle_) {
        if (entry.templateObject.Get() != &templateObject)
            continue;
        // Copies are held by reference and one may have been destroyed while idle, so empty
        // references are popped and dropped until a live copy turns up or the list runs out.
        while (!copy && !entry.copies.empty()) {
            copy = entry.copies.back().Get();
            entry.copies.pop_back();
        }
    }
    if (!copy) {
        copy = &Copy(templateObject, nullptr);
        templateOf_[copy] = &templateObject;
    }
    // A reused copy still has the pose and size its last use left it with, so all three are set
    // again before it is shown. The scale becomes 1 even if the template's own scale differs.
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    copy->SetActive(true);
    return *copy;
}

void DisplayCopyPool::Return(engine::GameObject& copy) {
    copy.SetActive(false);
    auto found = templateOf_.find(&copy);
    // An object this pool did not build, or one whose template reference is now empty, could never
    // be handed out again, so it is destroyed instead of stored.
    if (found == templateOf_.end() || !found->second) {
        engine::GameObject::Destroy(&copy);
        return;
    }
    for (Idle& entry : idle_) {
        if (entry.templateObject == found->second) {
            entry.copies.emplace_back(&copy);
            return;
        }
    }
    // First return for this template: its idle list starts with this one copy.
    idle_.push_back({found->second, {engine::Ref<engine::GameObject>(&copy)}});
}

std::size_t DisplayCopyPool::idleCount() const {
    std::size_t count = 0;
    for (const Idle& entry : idle_)
        count += entry.copies.size();
    return count;
}

engine::GameObject& DisplayCopyPool::Copy(const engine::GameObject& source,
                                          engine::GameObject* parent) {
    engine::GameObject& copy = engine::GameObject::Create(source.name(), parent);
    copy.SetTag(source.tag());
    copy.SetLayer(source.layer());
    copy.transform().SetLocalPosition(source.transform().localPosition());
    copy.transform().SetLocalRotation(source.transform().localRotation());
    copy.transform().SetLocalScale(source.transform().localScale());
    if (const auto* renderer = source.GetComponent<engine::MeshRenderer>()) {
        auto& drawn = copy.AddComponent<engine::MeshRenderer>();
        drawn.mesh = renderer->mesh;
        drawn.sharedMaterials = renderer->sharedMaterials;
    }
    // Inactive children are left out with everything below them. The root's own active flag is not
    // checked, so a switched-off template can still be copied.
    for (const engine::GameObject* child : source.children()) {
        if (child->activeSelf())
            Copy(*child, &copy);
    }
    return copy;
}

}  // namespace game
