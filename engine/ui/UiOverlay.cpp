/*
 * Opens and closes dialog scenes by name through the current runtime's scene manager; whether one
 * is open is asked of that manager each time, so no state is kept here.
 */
#include "engine/ui/UiOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void UiOverlay::Open(std::string_view sceneName) {
    Runtime::Current().scenes().LoadScene(sceneName, LoadSceneMode::Additive);
}

void UiOverlay::Close(std::string_view sceneName) {
    SceneManager& scenes = Runtime::Current().scenes();
    if (scenes.GetSceneByName(sceneName))
        scenes.UnloadSceneAsync(sceneName);
}

bool UiOverlay::IsOpen(std::string_view sceneName) {
    return Runtime::Current().scenes().GetSceneByName(sceneName) != nullptr;
}

}  // namespace engine
