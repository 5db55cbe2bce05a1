/*
 * Turns money bag and ghost vision messages into journal unlocks and lets the Journal action
 * toggle the window. Start copies the round's level entries and monster lines and subscribes only
 * for the data it finds. The handlers then advance those copies, while the observing flags record
 * which subscriptions still have to be dropped. The window is reached through a ref, so it may be
 * absent.
 */
#include "game/results/journal/JournalManager.h"

#include "engine/input/InputMap.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/death/PauseManager.h"
#include "game/results/journal/JournalBook.h"
#include "game/results/journal/JournalWindow.h"
#include "game/round/InputActions.h"

namespace game {

void JournalManager::Start() {
    const JournalBook& book = JournalBook::Shipped();
    if (const JournalLevel* entries = book.LevelOf(GameState::level)) {
        // The book is shared and const, so the round works on its own copy and Reset touches that
        // copy alone.
        journalLevel = *entries;
        journalLevel->Reset();
        Messenger::addObserver(Messages::MONEY_BAG_FOUND, this, &JournalManager::OnMoneyBagFound);
        observingBags_ = true;
    }
    // The monster whispers in the story rounds only, never in the other modes.
    const JournalEnemy* lines = book.EnemyOf(GameState::enemy);
    if (lines && GameState::mode == Mode::STANDARD) {
        journalEnemy = *lines;
        journalEnemy->Reset();
        Messenger::addObserver(Messages::GHOST_VISION, this, &JournalManager::OnGhostVision);
        observingVision_ = true;
    }
}

void JournalManager::OnDestroy() {
    StopObservingBags();
    if (observingVision_)
        Messenger::removeObserver(Messages::GHOST_VISION, this, &JournalManager::OnGhostVision);
    observingVision_ = false;
    CustomSingleton<JournalManager>::OnDestroy();
}

// The Journal action opens the window and shuts it again.
void JournalManager::Update() {
    const engine::InputMap* map = engine::InputMap::Active();
    JournalWindow* shown = window.Get();
    if (!map || !map->GetButtonDown(InputActions::Journal) || !shown)
        return;
    if (shown->IsOpen())
        CloseJournal();
    else
        ShowJournal();
}

void JournalManager::ShowJournal() {
    JournalWindow* shown = window.Get();
    // Opening pauses the game, so only this direction checks the pause; closing has to work while
    // paused.
    if (shown && !PauseManager::Instance().IsPaused())
        shown->ShowJournal();
}

void JournalManager::CloseJournal() {
    if (JournalWindow* shown = window.Get())
        shown->CloseJournal();
}

void JournalManager::StopObservingBags() {
    // The flag makes a repeated call do nothing: the last bag may have unsubscribed before
    // OnDestroy comes here again.
    if (observingBags_)
        Messenger::removeObserver(Messages::MONEY_BAG_FOUND, this,
                                  &JournalManager::OnMoneyBagFound);
    observingBags_ = false;
}

void JournalManager::OnMoneyBagFound() {
    if (!journalLevel)
        return;
    if (const std::optional<JournalData> thought = journalLevel->BagFound())
        thought->UnlockWithFeedback();
    if (journalLevel->Finished())
        StopObservingBags();
}

void JournalManager::OnGhostVision(bool on) {
    if (!journalEnemy)
        return;
    // The player's answer comes as the look ends: the line's long text.
    if (answerPending_) {
        // Cleared at once, so a whisper gets at most one answer; the next vision message settles
        // it, whether on or off.
        answerPending_ = false;
        if (journalEnemy->currentLines) {
            const JournalData line = *journalEnemy->currentLines;
            Messenger::post(Messages::FEEDBACK_LABEL, line.GetLongText());
            line.Unlock();
        }
    }
    // Checked after the pending answer, so the final line still gets its answer when no lines are
    // left.
    if (!on || journalEnemy->Finished())
        return;
    if (const std::optional<JournalData> line = journalEnemy->VisionUsed()) {
        Messenger::post(Messages::MONSTERS_VOICE, line->GetShortText());
        answerPending_ = true;
    }
}

}  // namespace game
