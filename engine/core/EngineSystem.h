#pragma once

namespace engine {

class Scene;

// A platform service stepped by the frame loop (input, physics, audio, rendering). Each hook is
// called at its place in the frame; a system overrides the ones it needs.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}                  // input is read here
    virtual void FixedStep(float /*seconds*/) {}  // physics, zero or more times a frame
    virtual void AfterFixedSteps() {}             // trigger events
    virtual void AfterLateUpdate() {}             // audio follows transforms, etc.
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void OnSceneUnloaded(Scene& /*scene*/) {}
};

}  // namespace engine
