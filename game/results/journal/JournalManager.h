#pragma once

#include <optional>
#include <string>

#include "game/core/CustomSingleton.h"
#include "game/results/journal/JournalLevel.h"

namespace game {

// The round's side of the journal: the player's thoughts at every second bag, the monster's
// whispered lines while the player looks through its eyes (and the player's answer when the
// look ends).
class JournalManager : public CustomSingleton<JournalManager> {
public:
    // the round's data, taken from the book at start by level and monster
    std::optional<JournalLevel> journalLevel;
    std::optional<JournalEnemy> journalEnemy;  ///< none for monsters without lines

protected:
    void Start() override;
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
