/*
 * Tips a portrait when it is touched and swings it back when the puzzle asks. A touch changes the
 * look and the layer, then reports the portrait's index through PORTRAIT_CHOSEN; the answer to a
 * wrong order comes back as RESET_PORTRAITS. Both ways share Swing(), which picks its direction
 * from `isRotated`.
 */
#include "game/house/portraits/Portrait.h"

#include "engine/core/Time.h"
#include "engine/physics/Layers.h"
#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/house/props/PropJournal.h"

namespace game {

void Portrait::Start() {
    // The upright pose must be taken before any swing, since Swing() returns to it.
    startRotation = transform().rotation();
    Messenger::addObserver(Messages::RESET_PORTRAITS, this, &Portrait::ResetPortrait);
}

void Portrait::OnDestroy() {
    Messenger::removeObserver(Messages::RESET_PORTRAITS, this, &Portrait::ResetPortrait);
    Interactable::OnDestroy();
}

void Portrait::Clicked() {
    // The note shows only while the entry is locked, so touching the portrait again after a reset
    // doesn't repeat it.
    if (!PropJournal::IsUnlocked(journalEntry))
        PropJournal::UnlockWithNote(journalEntry);
    firstTime = false;
    Show(nonInteractable);
    gameObject().SetLayer(engine::Layers::NameToLayer("Default"));
    Messenger::post(Messages::PORTRAIT_CHOSEN, portraitIndex);
    StartRoutine(Swing());
    InteractionEnd();
}

void Portrait::ResetPortrait() {
    Show(interactable);
    gameObject().SetLayer(engine::Layers::NameToLayer("Interactable"));
    StartRoutine(Swing());
}

void Portrait::Show(const std::shared_ptr<engine::Material>& look) {
    // With no canvas or no material the portrait keeps its present look.
    if (mesh && look)
        mesh->SetSharedMaterial(look);
}

engine::Routine Portrait::Swing() {
    const double began = engine::Time::time();
    // Without an `endRotation` both poses are the same: nothing moves, but `isRotated` still
    // flips.
    const glm::quat tipped = endRotation ? endRotation->transform().rotation() : startRotation;
    const glm::quat from = isRotated ? tipped : startRotation;
    const glm::quat to = isRotated ? startRotation : tipped;
    // Flipped before the first wait, so it names the pose being swung to, not the one reached.
    isRotated = !isRotated;
    while (true) {
        const float elapsed = static_cast<float>(engine::Time::time() - began);
        if (elapsed >= kSwingTime)
            break;
        transform().SetRotation(glm::slerp(from, to, elapsed / kSwingTime));
        co_await engine::NextFrame();
    }
    // The loop leaves before the share reaches 1, so this lands the portrait exactly on its pose.
    transform().SetRotation(to);
}

}  // namespace game
