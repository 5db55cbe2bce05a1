#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"
#include "game/results/journal/JournalLevel.h"

namespace game {

class JournalWindow;

// The round's side of the journal: the player's thoughts at every second bag, the monster's
// whispered lines while the player looks through its eyes (and the player's answer when the
// look ends), and the journal window opened from the HUD or the Journal action.
class JournalManager : public CustomSingleton<JournalManager> {
public:
    // the round's data, taken from the book at start by level and monster
    std::optional<JournalLevel> journalLevel;
    std::optional<JournalEnemy> journalEnemy;  ///< none for monsters without lines
    engine::Ref<JournalWindow> window;

    // Opens the window, only while the game is not paused.
    void ShowJournal();
    void CloseJournal();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMoneyBagFound();
    void OnGhostVision(bool on);
    void StopObservingBags();

    bool observingBags_ = false;
    bool observingVision_ = false;
    bool answerPending_ = false;  // a whispered line waits for the look to end
};

}  // namespace game
