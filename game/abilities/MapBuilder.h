#pragma once

namespace engine {
class Scene;
}

namespace game {

// Puts the map on a built level scene: the map manager, the window with one map per floor
// drawn from the level's plan, a piece per fragment (revealed when the fragment is crossed),
// the resume button and the HUD's map button. Levels without floor maps get the manager and
// the button alone, which do nothing there.
void BuildMap(engine::Scene& scene);

}  // namespace game
