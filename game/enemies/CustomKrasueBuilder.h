#pragma once

namespace engine {
class GameObject;
}

namespace game {

class EnemySounds;

// What the Krasue carries to become the player's Custom monster: the mask over its face with
// the face's details that it hides, the jaw held shut, and the recorded voice (off until a
// recording exists). Outside Custom rounds all of it stays out of sight and silent.
void AddCustomKrasue(engine::GameObject& monster, engine::GameObject& krasueModel,
                     EnemySounds& voice);

}  // namespace game
