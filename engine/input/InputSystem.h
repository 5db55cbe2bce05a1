#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputBindingsFile.h"
#include "engine/input/InputMap.h"

namespace engine {

// Whatever turns platform events into Input's queue (the window's event pump).
class InputEventSource {
public:
    virtual ~InputEventSource() = default;
    virtual void Poll() = 0;
};

// First thing in every frame: pumps platform events, makes the queued input current, updates the
// input map and calls its "just pressed" handlers. Tests install it without an event source and
// queue input on Input directly.
class InputSystem : public EngineSystem {
public:
    explicit InputSystem(InputBindings bindings = InputBindingsFile::Defaults())
        : map_(std::move(bindings)) {}

    InputMap& map() { return map_; }
    void SetEventSource(InputEventSource* source) { source_ = source; }

    void BeginFrame() override;

private:
    InputMap map_;
    InputEventSource* source_ = nullptr;
};

}  // namespace engine
