#pragma once

namespace game {

// Puts the gallery's puzzle on the level kinds: "PortraitsMinigame" judges the touches, each
// "Portrait" tips when touched, each "Sketch" shows one portrait in the colour of its canvas so
// a player can match them. The sketches' slots and the wardrobe need nothing of their own. Call
// once before the level scenes are built.
class PortraitsBehaviours {
public:
    static void Register();
};

}  // namespace game
