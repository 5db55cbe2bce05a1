#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/input/InputBindings.h"

namespace engine {

// Map categories the game switches between.
namespace InputCategory {
constexpr int Default = 0;
constexpr int MainMenu = 3;
constexpr int Gameplay = 4;
constexpr int Modal = 5;
constexpr int PauseMenu = 6;
}  // namespace InputCategory

// Actions by id over the raw Input: an action is live while a map of an enabled category holds
// it. Button queries answer for the frame being run; "just pressed" handlers are called once
// in the frame an action's button goes down. Unknown or dead actions read as not pressed.
class InputMap {
public:
    using HandlerKey = const void*;  ///< who registered; removing by it makes re-adding harmless

    explicit InputMap(InputBindings bindings);

    // The map of the current run's InputSystem; null before one exists.
    static InputMap* Active();

    // Turns every map off, then on the maps of one category.
    void ActivateCategory(int category);
    void SetCategoryEnabled(int category, bool enabled);
    bool IsCategoryEnabled(int category) const;

    bool GetButton(int actionId) const;
    bool GetButtonDown(int actionId) const;
    bool GetButtonUp(int actionId) const;
    bool GetNegativeButton(int actionId) const;
    bool GetNegativeButtonDown(int actionId) const;
    // Keys and sticks give -1..1; mouse motion adds on top, unclamped.
    float GetAxis(int actionId) const;

    void AddJustPressedHandler(int actionId, HandlerKey key, std::function<void()> handler);
    void RemoveJustPressedHandler(int actionId, HandlerKey key);
    void RemoveAllHandlers(HandlerKey key);

    const InputBindings& bindings() const { return bindings_; }

    // Reads this frame's Input and calls the handlers; InputSystem runs it after BeginFrame.
    void Update();

private:
    struct ActionState {
        bool held = false, down = false, up = false;
        bool negativeHeld = false, negativeDown = false;
        float axis = 0.0f;
    };
    struct Handler {
        std::uint64_t serial;
        int actionId;
        HandlerKey key;
        std::function<void()> call;
    };

    bool IsLive(int actionId) const;
    float SourceValue(const InputSource& source) const;
    bool SourceHeld(const InputSource& source, float threshold) const;
    bool SourceDown(const InputSource& source, float threshold) const;
    bool SourceUp(const InputSource& source, float threshold) const;

    InputBindings bindings_;
    std::vector<bool> mapEnabled_;
    std::unordered_map<int, ActionState> states_;
    std::vector<Handler> handlers_;
    std::vector<std::uint64_t> firing_;
    std::uint64_t nextSerial_ = 1;
};

}  // namespace engine
