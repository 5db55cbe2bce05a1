/*
 * Keeps both light sets and the active choice in one state behind the static accessors; each
 * reaches it through Current, which restores the defaults when the runtime's generation has
 * changed.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

struct State {
    LightSet sets[2] = {LightSet{glm::vec3(0.2f), {}}, LightSet{glm::vec3(0.03f), {}}};
    LightSetId active = LightSetId::On;
    std::uint64_t generation = 0;
};
State& Current() {
    static State state;
    if (state.generation != Runtime::generation()) {
        state = State{};
        state.generation = Runtime::generation();
    }
    return state;
}

}  // namespace

LightSet& RenderSettings::lightSet(LightSetId id) {
    // The enum's value is the index into sets: On is 0, Off is 1.
    return Current().sets[static_cast<int>(id)];
}

LightSetId RenderSettings::activeLightSet() {
    return Current().active;
}

void RenderSettings::SetActiveLightSet(LightSetId id) {
    Current().active = id;
}

}  // namespace engine
