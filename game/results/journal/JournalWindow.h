#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"
#include "game/results/journal/JournalData.h"
#include "game/results/journal/JournalPages.h"

namespace engine {
class Animator;
class Canvas;
class ScrollSnap;
}  // namespace engine

namespace game {

class JournalEntryGUI;

// The journal during a round: the entries of this level and of this monster (level entries
// only for a monster without lines), found ones with their picture. Opening it pauses the game;
// the back key or its close button shut it. A newly found entry lights up the HUD button and
// the window turns to its page.
class JournalWindow : public CustomSingleton<JournalWindow> {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Animator> buttonAnimator;  ///< the HUD button's: "highlight"
    engine::Ref<engine::ScrollSnap> scrollSnap;
    bool isOpen = false;
    int lastUnlockedItem = 0;  ///< page to show first
    std::vector<JournalData> journalLevelDatas;
    std::vector<JournalData> journalEnemyDatas;
    std::map<std::string, engine::Ref<JournalEntryGUI>> journalEntries;  ///< by entry name

    // The entries the round's window shows: the level's, then the monster's lines.
    static std::vector<JournalData> EntriesOfThisRound();
    // Lays the window out for the round's entries (switched off) and returns it.
    static JournalWindow& Build();

    void ShowJournal();
    void CloseJournal();
    bool IsOpen() const { return isOpen; }
    void SetLastUnlockedItem(int index) { lastUnlockedItem = index; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void HighlightIcon(const std::string& entryName);
    void OnCloseWindow();
    int IndexOf(const std::string& entryName) const;
};

}  // namespace game
