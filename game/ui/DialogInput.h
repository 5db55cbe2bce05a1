#pragma once

namespace game {

// The keys every dialog answers to, read once per frame: Accept (Enter, the pad's A), Decline
// (Backspace, the pad's B) and the back key. Enter is also the menus' submit: a press that the
// submit already spent on a selected button of the dialog is not taken a second time.
struct DialogInput {
    bool accept = false;
    bool decline = false;
    bool escape = false;

    static DialogInput ThisFrame();
};

}  // namespace game
