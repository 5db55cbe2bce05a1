/*
 * Keeps the journal button hidden for a player still due the tutorial, brings it back once an
 * entry is filed, and swells it on request. Start decides from the preferences whether to hide; if
 * it does, a delayed routine registers two one-shot handlers on the same message, one waking the
 * button and one storing that an entry was found. Each handler has a flag mirroring its
 * registration, which OnDestroy reads.
 */
#include "game/results/journal/JournalButton.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/routine/Waits.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/shell/tutorial/TutorialManager.h"

namespace game {

void JournalButton::Start() {
    HideWhenGamePaused::Start();
    wasAnyJournalEntryUnlocked = PlayerPrefz::GetBool(PreferenceKeys::kWasAnyJournalEntryUnlocked);
    if (wasAnyJournalEntryUnlocked || !TutorialManager::ShouldPlayTutorial() ||
        PlayerPrefz::GetBool(PreferenceKeys::kJournalTutorialCompleted))
        return;
    Hide(true);
    isActive = false;
    StartRoutine(ObserveLater());
}

void JournalButton::OnDestroy() {
    // Both flags are still false if the button goes during the wait in ObserveLater, so only
    // handlers that were registered get removed.
    if (observingActivation_)
        Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                                  &JournalButton::OnFirstEntry);
    if (observingMemory_)
        Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                                  &JournalButton::OnRememberFirstEntry);
    observingActivation_ = observingMemory_ = false;
    HideWhenGamePaused::OnDestroy();
}

engine::Routine JournalButton::ObserveLater() {
    co_await engine::Wait(kObserveAfter);
    Messenger::addObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this, &JournalButton::OnFirstEntry);
    observingActivation_ = true;
    // Read again because the preference may have been set during the wait, after Start looked at
    // it.
    if (!PlayerPrefz::GetBool(PreferenceKeys::kWasAnyJournalEntryUnlocked)) {
        Messenger::addObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                               &JournalButton::OnRememberFirstEntry);
        observingMemory_ = true;
    }
}

// Active again: it shows the next time the HUD comes back (the tip's pause ending).
void JournalButton::OnFirstEntry(const std::string&) {
    isActive = true;
    Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this, &JournalButton::OnFirstEntry);
    observingActivation_ = false;
}

void JournalButton::OnRememberFirstEntry(const std::string&) {
    PlayerPrefz::SetBool(PreferenceKeys::kWasAnyJournalEntryUnlocked, true);
    wasAnyJournalEntryUnlocked = true;
    Messenger::removeObserver(Messages::JOURNAL_ENTRY_UNLOCKED, this,
                              &JournalButton::OnRememberFirstEntry);
    observingMemory_ = false;
}

// The window fires "highlight" on the button's animator; the button swells and settles.
void JournalButton::LateUpdate() {
    engine::GameObject* shown = panel.Get();
    auto* animator = shown ? shown->GetComponent<engine::Animator>() : nullptr;
    if (animator && animator->IsTriggerSet("highlight")) {
        animator->ResetTrigger("highlight");
        pulseLeft_ = kPulseSeconds;
    }
    if (pulseLeft_ <= 0.0f)
        return;
    // Unscaled time keeps the pulse moving while the game's time scale is zero, and the clamp ends
    // it on exactly 0.
    pulseLeft_ = std::max(0.0f, pulseLeft_ - engine::Time::unscaledDeltaTime());
    const float phase = 1.0f - pulseLeft_ / kPulseSeconds;  // 0..1
    // Half a sine wave: with 0.6 s left the phase is 0.5 and the scale 1.3; with 0 s left the
    // phase is 1 and the scale is back to about 1, so the pulse needs no separate reset.
    const float growth = kPulseGrowth * std::sin(phase * 3.14159265f);
    shown->transform().SetLocalScale(glm::vec3(1.0f + growth));
}

}  // namespace game
