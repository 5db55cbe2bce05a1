#pragma once

#include <functional>

namespace game {

// The two ways the game asks for privacy consent, as in-game boxes over the boot scene. Both
// close themselves when answered.
class ConsentScreens {
public:
    // One toggle ("GDPRconsentPopup", on at first) and a button that closes the box; answers
    // with the toggle's state.
    static void ShowToggleDialog(std::function<void(bool hasConsent)> answer);
    // A screen with a yes and a no button.
    static void ShowConsentScreen(std::function<void(bool hasConsent)> answer);
};

}  // namespace game
