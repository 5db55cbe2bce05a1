#pragma once

namespace game {

// Puts the behaviour of the props that play and scare on the level kinds: the telephone and its
// receiver, the piano, music box, gramophone, radio, printer and globe, the television, the
// shaking ornaments, the rats, the sound traps and the sound loops. Call once before the level
// scenes are built.
class PropBehaviours {
public:
    static void Register();
};

}  // namespace game
