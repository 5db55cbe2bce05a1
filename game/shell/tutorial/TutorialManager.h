#pragma once

#include "game/core/CustomSingleton.h"

namespace game {

// The Mansion teaches itself by what the player does: a movement lesson at the start, a tip the
// first time an eye, a map piece or a journal entry turns up, each lesson once on the device.
class TutorialManager : public CustomSingleton<TutorialManager> {
public:
    // The lessons belong to the first level only; the eye, map and journal buttons ask too.
    static bool ShouldPlayTutorial();
};

}  // namespace game
