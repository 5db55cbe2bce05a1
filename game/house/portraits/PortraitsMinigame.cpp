/*
 * Runs the gallery's puzzle: the sketches on the wall show the order in which the portraits must
 * be touched. Start() draws a random order and hangs the sketches by it, PortraitChosen() collects
 * the touched indices from PORTRAIT_CHOSEN messages, and the fourth one settles the round. The
 * right order slides the wardrobe aside and unlocks the journal entry; a wrong one resets the
 * portraits and starts the list again.
 */
#include "game/house/portraits/PortraitsMinigame.h"

#include <numeric>

#include "engine/core/Find.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"
#include "game/house/props/PropJournal.h"
#include "game/levels/LevelObjectSettings.h"

namespace game {

void PortraitsMinigame::Start() {
    portraitsOrder.resize(kPortraits);
    // Filling with 0 to 3 before the shuffle puts each portrait in the order exactly once.
    std::iota(portraitsOrder.begin(), portraitsOrder.end(), 0);
    Bibloteka::Utils::Shuffle(portraitsOrder);
    Messenger::addObserver(Messages::PORTRAIT_CHOSEN, this, &PortraitsMinigame::PortraitChosen);
    // Has to come before the loop below, which reads the sketches and slots found here.
    FindLevelPieces();
    // A sketch hangs where its slot is, turned as the slot is, flat on that wall.
    for (int i = 0; i < kPortraits; ++i) {
        // Slot i shows the portrait to be touched as number i. With the order 2, 0, 3, 1, sketch 2
        // hangs in slot 0 and sketch 0 in slot 1, and touching 2, 0, 3, 1 solves it.
        engine::GameObject* sketch = sketches[static_cast<std::size_t>(portraitsOrder[i])].Get();
        engine::GameObject* slot = slots[static_cast<std::size_t>(i)].Get();
        if (!sketch || !slot)
            continue;
        sketch->transform().SetPosition(slot->transform().position());
        sketch->transform().SetRotation(slot->transform().rotation());
    }
    portraitsChosen.clear();
    // Kept as the fixed start of the slide, since the wardrobe's own position changes during it.
    if (wardrobe)
        wardrobeStartPosition = wardrobe->transform().position();
}

void PortraitsMinigame::OnDestroy() {
    Messenger::removeObserver(Messages::PORTRAIT_CHOSEN, this, &PortraitsMinigame::PortraitChosen);
}

void PortraitsMinigame::FindLevelPieces() {
    for (LevelObjectSettings* piece : engine::FindObjectsOfType<LevelObjectSettings>(true)) {
        const int index = piece->GetInt("index", -1);
        const bool indexed = index >= 0 && index < kPortraits;
        // A piece without a valid index borrows place 0 only so that the references can be bound;
        // the `indexed` tests below keep it from being stored there. A place already filled is
        // kept, so the first piece found for an index wins.
        auto& sketch = sketches[static_cast<std::size_t>(indexed ? index : 0)];
        auto& slot = slots[static_cast<std::size_t>(indexed ? index : 0)];
        if (piece->kind == "Sketch" && indexed && !sketch)
            sketch = &piece->gameObject();
        else if (piece->kind == "SketchSlot" && indexed && !slot)
            slot = &piece->gameObject();
        else if (piece->kind == "PortraitsWardrobe" && !wardrobe)
            wardrobe = &piece->gameObject();
    }
    if (wardrobe && !wardrobeEnd)
        wardrobeEnd = wardrobe->FindChild("wardrobeEnd");
}

void PortraitsMinigame::PortraitChosen(int index) {
    portraitsChosen.push_back(index);
    // Nothing is judged before the fourth touch, so an early mistake doesn't show until all four
    // are made.
    if (static_cast<int>(portraitsChosen.size()) < kPortraits)
        return;
    // Compares place by place: the right portraits in another order count as wrong.
    if (portraitsChosen == portraitsOrder) {
        solved_ = true;
        StartRoutine(SlideWardrobe());
        Messenger::post(Messages::PORTRAITS_MINIGAME_SOLVED);
        if (!PropJournal::IsUnlocked(secretRoom))
            PropJournal::Unlock(secretRoom);
    } else {
        Messenger::post(Messages::RESET_PORTRAITS);
        portraitsChosen.clear();
    }
}

engine::Routine PortraitsMinigame::SlideWardrobe() {
    // Without a wardrobe or an end point nothing slides, but the puzzle still counts as solved.
    if (!wardrobe || !wardrobeEnd)
        co_return;
    const double began = engine::Time::time();
    // The end point rides on the wardrobe: where it is now is where the wardrobe goes.
    const glm::vec3 end = wardrobeEnd->transform().position();
    while (true) {
        const float elapsed = static_cast<float>(engine::Time::time() - began);
        if (elapsed >= kSlideTime)
            break;
        // Blends between two fixed points, so the slide takes `kSlideTime` at any frame rate.
        wardrobe->transform().SetPosition(
            glm::mix(wardrobeStartPosition, end, elapsed / kSlideTime));
        co_await engine::NextFrame();
    }
    // The last blended step falls short of the end, so the wardrobe is set exactly on it.
    wardrobe->transform().SetPosition(end);
}

}  // namespace game
