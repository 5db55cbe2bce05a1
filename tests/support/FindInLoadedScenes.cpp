/*
 * Goes through the loaded scenes in turn and returns a borrowed pointer to the first object with
 * the name, or null when there is none.
 */
#include "tests/support/FindInLoadedScenes.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace testsupport {

engine::GameObject* FindInLoadedScenes(std::string_view name) {
    for (engine::Scene* scene : engine::Runtime::Current().scenes().AllLoadedScenes()) {
        for (const auto& object : scene->objects()) {
            if (object->name() == name)
                return object.get();
        }
    }
    return nullptr;
}

}  // namespace testsupport
