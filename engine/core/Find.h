#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace engine {

// Look-ups by component type across every loaded scene, the kept objects included. Inactive
// objects and objects about to be destroyed are skipped unless asked for.
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (Scene* scene : Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->IsBeingDestroyed())
                continue;
            if (!includeInactive && !object->activeInHierarchy())
                continue;
            if (T* found = object->template GetComponent<T>())
                return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (Scene* scene : Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->IsBeingDestroyed())
                continue;
            if (!includeInactive && !object->activeInHierarchy())
                continue;
            for (T* component : object->template GetComponents<T>())
                found.push_back(component);
        }
    }
    return found;
}

inline void DontDestroyOnLoad(GameObject& object) {
    Runtime::Current().scenes().DontDestroyOnLoad(object);
}

}  // namespace engine
