#pragma once

namespace engine {
class Scene;
}

namespace game {

// Lays out the "Win" scene: the monster's portrait, the escape time and best time (or the
// endless score), the round's details, the coins bar with its unlock hint, and the double
// reward, play-again and menu buttons, all run by a Score.
void BuildWinScene(engine::Scene& scene);

}  // namespace game
