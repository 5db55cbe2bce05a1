#pragma once

namespace engine {
class Scene;
}

namespace game {

// The round's journal: the thoughts and whispers, the entries found by doing.
void BuildJournal(engine::Scene& scene);

}  // namespace game
