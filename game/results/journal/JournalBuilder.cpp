#include "game/results/journal/JournalBuilder.h"

#include "engine/core/Scene.h"
#include "game/results/journal/JournalCollectibles.h"
#include "game/results/journal/JournalManager.h"

namespace game {

void BuildJournal(engine::Scene& scene) {
    engine::GameObject& journal = scene.CreateObject("Journal");
    journal.AddComponent<JournalManager>();
    journal.AddComponent<JournalCollectibles>();
}

}  // namespace game
