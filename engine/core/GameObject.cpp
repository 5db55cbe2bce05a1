/*
 * Implements the object hierarchy: creation, look-ups by name or tag, activation and reparenting.
 * An object counts as active only if it and all its ancestors have their own flag set. SetActive
 * and SetParent compare that combined state before and after their change, and PropagateActivation
 * then runs the component hooks down the subtree when it differs. Attach brings a component added
 * to an active object to the same state at once.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {}

GameObject::~GameObject() {
    // Marked dead before the components are destroyed, so anything checking the token during their
    // destructors already sees the object as gone.
    life_->alive = false;
    // Components go first, while the object they point at still exists.
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    // A child starts in its parent's scene, whichever scene is active.
    Scene& scene = parent ? *parent->scene() : Runtime::Current().scenes().SceneForNewObjects();
    return scene.CreateObject(std::move(name), parent);
}

void GameObject::Destroy(GameObject* object, float delaySeconds) {
    if (object)
        Runtime::Current().QueueDestroy(*object, delaySeconds);
}

namespace {
// Returns the first match in scene order, then in object order within the scene, so with duplicate
// names or tags the earlier object wins.
template <typename Match>
GameObject* FindFirst(Match match) {
    for (Scene* scene : Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object->IsBeingDestroyed() && object->activeInHierarchy() && match(*object))
                return object.get();
        }
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    return FindFirst([name](const GameObject& object) { return object.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FindFirst([tag](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (Scene* scene : Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (!object->IsBeingDestroyed() && object->activeInHierarchy() &&
                object->CompareTag(tag))
                found.push_back(object.get());
        }
    }
    return found;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* at = this; at; at = at->parent_) {
        if (!at->activeSelf_)
            return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    // Under an inactive parent, switching this object on gives false before and false after, so no
    // hooks run; they follow when the parent is activated.
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    bool isActive = activeInHierarchy();
    if (wasActive != isActive)
        PropagateActivation(isActive);
}

void GameObject::PropagateActivation(bool nowActive) {
    // By index: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Refers to the component itself, not its slot in the vector, so it stays valid if a hook
        // adds a component and the vector reallocates.
        Component& component = *components_[i];
        if (component.destroyed_)
            continue;
        if (nowActive) {
            // Awake runs even for a disabled component; only OnEnable depends on the enabled flag.
            if (!component.awoken_)
                component.RunAwake();
            if (component.enabled_)
                component.RunEnable();
        } else {
            component.RunDisable();
            // Deactivating the object stops its routines, whereas disabling a single component
            // through SetEnabled leaves them running.
            Runtime::Current().routines().StopAll(&component);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        GameObject* child = children_[i];
        // A child switched off by its own flag was inactive before and stays so, hence its whole
        // subtree is skipped.
        if (child->activeSelf_)
            child->PropagateActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // The back pointer and the list entry must both be in place before the hooks run, since Awake
    // may use gameObject() or look up its own component.
    added.gameObject_ = this;
    components_.push_back(std::move(component));
    if (scene_ && activeInHierarchy()) {
        added.RunAwake();
        if (added.enabled_)
            added.RunEnable();
    }
}

void GameObject::DetachChild(GameObject* child) {
    std::erase(children_, child);
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* at = parent_; at; at = at->parent_) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name)
            return child;
        // Each child's subtree is searched before the next sibling: with children Arm (holding a
        // Hand) and Hand, a search for Hand returns the one inside Arm.
        if (GameObject* deeper = child->FindChild(name))
            return deeper;
    }
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPose) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which would make
    // the walks up through parent_ endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    // Pose and active state are read before the link changes, because both depend on the old
    // parent.
    glm::vec3 worldPosition = transform_.position();
    glm::quat worldRotation = transform_.rotation();
    bool wasActive = activeInHierarchy();
    if (parent_)
        parent_->DetachChild(this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A new parent in another scene pulls this object into that scene; detaching to no parent
        // leaves it in its current one.
        if (parent_->scene_ != scene_) {
            Scene* target = parent_->scene_;
            target->MoveIn(*this);
        }
    }
    if (keepWorldPose) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    transform_.MarkChanged();  // the world pose moved with the new parent
    bool isActive = activeInHierarchy();
    // Moving an active object under an inactive parent disables its components here, and the
    // reverse move enables them.
    if (wasActive != isActive)
        PropagateActivation(isActive);
}

}  // namespace engine
