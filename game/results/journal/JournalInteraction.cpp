/*
 * Three kinds of tappable story object that file a journal entry and then stop answering. The
 * single object marks itself read, the grouped one adds a message that marks its whole group, and
 * the loose page switches off its collider instead. Each checks the stored unlock in Start, so
 * what was read in an earlier round starts out read.
 */
#include "game/results/journal/JournalInteraction.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Messenger.h"

namespace game {

void JournalInteraction::Start() {
    if (journalEntry && journalEntry->IsUnlocked())
        MakeNotInteractable();
}

void JournalInteraction::Clicked() {
    if (interactable_ && journalEntry) {
        // The result is not needed: if the entry was filed elsewhere no title appears, but the
        // object still becomes read.
        journalEntry->UnlockWithFeedback();
        MakeNotInteractable();
    }
    // Runs on every path, so a tap that files nothing also ends its interaction.
    InteractionEnd();
}

void JournalInteraction::MakeNotInteractable() {
    interactable_ = false;
    auto* renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>(true);
    if (materialAfterInteraction && renderer)
        renderer->SetSharedMaterial(materialAfterInteraction);
    gameObject().SetLayer(engine::Layers::NameToLayer("Default"));
}

// Used both to register and to remove the observer, so journalObject must be set before Start and
// stay unchanged until OnDestroy.
Messages JournalMultipleObjectsInteraction::GroupMessage() const {
    return journalObject == JournalObjects::BELL ? Messages::BELL_UNLOCKED
                                                 : Messages::SPEAKER_UNLOCKED;
}

void JournalMultipleObjectsInteraction::Start() {
    JournalInteraction::Start();
    if (!IsInteractable())
        return;
    Messenger::addObserver(GroupMessage(), this, &JournalMultipleObjectsInteraction::OnGroupRead);
    observing_ = true;
}

void JournalMultipleObjectsInteraction::OnDestroy() {
    if (observing_)
        Messenger::removeObserver(GroupMessage(), this,
                                  &JournalMultipleObjectsInteraction::OnGroupRead);
    observing_ = false;
    JournalInteraction::OnDestroy();
}

void JournalMultipleObjectsInteraction::Clicked() {
    // Taken before the base call, which clears the state; read afterwards, it would be false and
    // the group would not be told.
    const bool wasInteractable = IsInteractable();
    JournalInteraction::Clicked();
    if (wasInteractable)
        Messenger::post(GroupMessage());
}

void JournalMultipleObjectsInteraction::OnGroupRead() {
    MakeNotInteractable();
}

void JournalEntry::Start() {
    Messenger::addObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this, &JournalEntry::OnEntryUnlocked);
    observing_ = true;
    if (jorunalEntry && jorunalEntry->IsUnlocked())
        DisableCollider();
}

void JournalEntry::OnDestroy() {
    if (observing_)
        Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                                  &JournalEntry::OnEntryUnlocked);
    observing_ = false;
    Interactable::OnDestroy();
}

void JournalEntry::Clicked() {
    if (jorunalEntry && !jorunalEntry->IsUnlocked())
        jorunalEntry->Unlock();
    // Outside the test above, so a page with no entry or one already filed also stops taking taps.
    DisableCollider();
    InteractionEnd();
}

// The message arrives for every entry filed, so the name picks out this page's own.
void JournalEntry::OnEntryUnlocked(const std::string& name) {
    if (jorunalEntry && jorunalEntry->Name() == name)
        DisableCollider();
}

void JournalEntry::DisableCollider() {
    if (auto* collider = gameObject().GetComponent<engine::Collider>())
        collider->SetEnabled(false);
}

}  // namespace game
