#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/results/journal/JournalData.h"

namespace engine {
class ScrollSnap;
class Text;
}  // namespace engine

namespace game {

class JournalEntryGUI;

// A run of entries laid out as pages of a paged scroller, eight to a page, with arrows to turn
// them and a "2/5" page count: the in-round window and each level of the menu journal.
struct JournalPages {
    static constexpr int kColumns = 4;
    static constexpr int kRows = 2;
    static constexpr int kEntriesPerPage = kColumns * kRows;

    engine::Ref<engine::ScrollSnap> scroller;
    engine::Ref<engine::Text> pageLabel;
    std::vector<engine::Ref<JournalEntryGUI>> views;  ///< one per entry, in order

    static JournalPages Build(engine::GameObject& parent, const std::vector<JournalData>& entries,
                              glm::vec2 position, glm::vec2 size);
    static int PageOf(int entryIndex) { return entryIndex / kEntriesPerPage; }
    // Reads the unlock of every view again.
    void Refresh() const;
    int UnlockedCount() const;
};

// Keeps a pages' "2/5" count in step with its scroller.
class JournalPageCount : public engine::Component {
public:
    engine::Ref<engine::ScrollSnap> scroller;
    engine::Ref<engine::Text> label;

protected:
    void Update() override;
};

}  // namespace game
