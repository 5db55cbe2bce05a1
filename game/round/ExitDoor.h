#pragma once

#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace game {

// The way out. It refuses until every bag is taken (always, in the endless mode); then it ends
// the round with a win and a fade to black.
class ExitDoor : public Interactable {
public:
    void Clicked() override;
    std::string_view HintTerm() const override { return "HintLeave"; }

    // "Outro" after the story round of a level whose outro the player has not chosen to skip,
    // "PostGameAd" otherwise.
    static const char* NextSceneAfterWin();

private:
    void Leave();
    engine::Routine LoadWhenCovered(const char* sceneName);
    bool leaving_ = false;  // the round is over; later taps only give the lock back
};

}  // namespace game
