#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Selectable;
class Text;
}  // namespace engine

namespace game {

// A modal message with one OK button, in its own scene loaded over the current one. One box at
// a time: a second Show while one is up is refused (its callback never runs) and says so.
class MessageBox : public engine::Component {
public:
    static constexpr const char* kSceneName = "MessageBox";

    // one box at a time
    static inline std::string messageString;
    static inline bool isMessageBoxActive = false;
    static inline std::function<void()> callAfterDismiss;

    // False when a box is already up: nothing is shown and the callback is dropped.
    static bool Show(std::string message, std::function<void()> callAfterDismiss = {});
    // What a fresh launch has: no box.
    static void Reset();

    // scene content
    engine::Ref<engine::Text> messageLabel;
    engine::Ref<engine::Button> okButton;  ///< selected while the box is up

    void OkButtonClicked();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool dismissed_ = false;
    engine::Ref<engine::Selectable> selectedBefore_;  ///< given back when the box goes
};

}  // namespace game
