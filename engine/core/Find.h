#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// Look-ups by component type across every loaded scene, the kept objects included. Inactive
// objects and objects about to be destroyed are skipped unless asked for.
namespace detail {

// Calls `visit` on every object a look-up searches, until it returns true.
template <typename Visit>
void VisitSearchedObjects(bool includeInactive, Visit visit) {
    for (Scene* scene : Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->IsBeingDestroyed() || (!includeInactive && !object->activeInHierarchy()))
                continue;
            if (visit(*object))
                return;
        }
    }
}

}  // namespace detail

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    detail::VisitSearchedObjects(includeInactive, [&found](GameObject& object) {
        found = object.template GetComponent<T>();
        return found != nullptr;
    });
    return found;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    detail::VisitSearchedObjects(includeInactive, [&found](GameObject& object) {
        for (T* component : object.template GetComponents<T>())
            found.push_back(component);
        return false;
    });
    return found;
}

inline void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().scenes().DontDestroyOnLoad(object);
}

}  // namespace engine
