#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Selectable;
class TouchPad;
class UiBehaviour;

// Routes fingers and the mouse to the interface, and keys or a controller to the selected
// control. The input layer feeds it pointer events in screen pixels (origin bottom-left,
// +y up) and navigation presses; the game asks IsPointerOverUI before tapping the world.
class EventSystem : public EngineSystem {
public:
    static EventSystem& Current();

    float dragThreshold = 10.0f;  ///< movement before a press becomes a drag [px]

    // pointers
    void PointerDown(int pointerId, const glm::vec2& position);
    void PointerMove(int pointerId, const glm::vec2& position);
    void PointerUp(int pointerId, const glm::vec2& position);
    // The system took the finger away (a gesture, a lost window): drags end, nothing is clicked.
    void PointerCancel(int pointerId);
    // Whether a tap at this point lands on the interface rather than on the world.
    bool IsPointerOverUI(const glm::vec2& position) const;
    // Whether this pointer went down on the interface and is still held.
    bool IsPointerOverUI(int pointerId) const;

    // keyboard and controller
    Selectable* selected() const { return selected_.Get(); }
    void SetSelected(Selectable* selectable);
    bool Navigate(MoveDirection direction);  // true when something moved or changed
    bool Submit();                           // true when a selected control took it
    // A key that is both a menu's submit and an action of its own (Enter, the pad's A) is one
    // press: whoever acts on the action skips it when the submit already pressed something.
    bool SubmittedThisFrame() const;
    // The back key: whoever listens (an open dialog, a menu page) closes or steps back.
    UiEvent<> onCancel;
    bool Cancel();  // true when someone listened

    // Touch controls show in touch mode and hide with mouse and keyboard.
    bool touchMode() const { return touchMode_; }
    void SetTouchMode(bool touch) { touchMode_ = touch; }

private:
    struct Press {
        PointerEvent event;
        Ref<UiBehaviour> pressTarget;
        Ref<UiBehaviour> dragTarget;
        Ref<TouchPad> pad;
        bool dragging = false;
        bool overUi = false;
    };
    void BeginDrag(Press& press);

    std::map<int, Press> presses_;
    Ref<Selectable> selected_;
    std::optional<std::uint64_t> submittedFrame_;
    bool touchMode_ = true;
};

}  // namespace engine
