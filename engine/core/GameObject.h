#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A thing in a scene: a name, a tag, a layer, an active flag, a place in the hierarchy and the
// components that give it behaviour. Objects are owned by their scene; hold a Ref to one.
class GameObject {
public:
    // Creates an object in the scene being built, or else in the active scene.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Marks the object for destruction at the end of the frame (children go with it).
    static void Destroy(GameObject* object, float delaySeconds = 0.0f);

    // Looks across every loaded scene; inactive objects are skipped.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Keeps the world pose when asked to, as moving an object under a new parent usually wants.
    void SetParent(GameObject* parent, bool keepWorldPose = true);
    bool IsChildOf(const GameObject& ancestor) const;
    GameObject* FindChild(std::string_view name) const;  // direct or deeper, depth first

    Scene* scene() const { return scene_; }
    bool IsBeingDestroyed() const { return destroyPending_; }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        }
        return found;
    }
    // Calls `visit(T&)` for each component of type T, in order, without building a list: for
    // the look-ups a frame makes.
    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                visit(*match);
        }
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return nullptr;
        if (T* own = GetComponent<T>())
            return own;
        for (GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive))
                return found;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (T* own : GetComponents<T>())
            out.push_back(own);
        for (GameObject* child : children_)
            child->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* at = this; at; at = at->parent_) {
            if (T* found = at->GetComponent<T>())
                return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const std::shared_ptr<Lifetime>& LifetimeToken() const { return life_; }

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool nowActive);
    void DetachChild(GameObject* child);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    Transform transform_{*this};
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;
    std::size_t sceneIndex_ = 0;  // position in the scene's object list
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
};

}  // namespace engine
