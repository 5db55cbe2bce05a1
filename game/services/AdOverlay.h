#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class AdCountdown;

// What an ad shows: a line that says what kind of ad it is, and its message.
struct AdCreative {
    std::string notice;  ///< "a local house ad" or "an advertisement", in the player's language
    std::string body;
};

// A full-screen ad over everything, kept across scene loads: its notice, its message, the time
// left and the close button ("AdCloseButton"). It covers the screen, so nothing under it takes a
// tap while it shows.
class AdOverlay : public engine::Component {
public:
    static constexpr int kSortOrder = 1000;  ///< above every window of the game

    static AdOverlay& Open(const AdCreative& creative, std::function<void()> onClose);
    // The banner strip at the top of the screen ("AdBanner"), hidden until shown.
    static engine::GameObject& OpenBanner(const AdCreative& creative);

    // Shows the time left and whether the ad may be closed now.
    void Show(const AdCountdown& countdown);
    // Takes the overlay off the screen; the close callback does not run.
    void Dismiss();

private:
    void PressClose();

    engine::Ref<engine::Text> countdownLabel_;
    engine::Ref<engine::Text> closeLabel_;
    engine::Ref<engine::Button> closeButton_;
    std::function<void()> onClose_;
};

}  // namespace game
