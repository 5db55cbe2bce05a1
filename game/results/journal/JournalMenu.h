#pragma once

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/CustomSingleton.h"
#include "game/core/Level.h"
#include "game/results/journal/JournalPages.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace game {

// The whole journal, from the menu: one page per level (its entries, then its story monster's
// lines) with how many are found ("12/40"), and the details of each found entry.
class JournalMenu : public CustomSingleton<JournalMenu> {
public:
    static constexpr int kMansionPage = 1;
    static constexpr int kHospitalPage = 2;
    static constexpr int kSchoolPage = 3;

    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::GameObject> mansionJournal;
    engine::Ref<engine::GameObject> hospitalJournal;
    engine::Ref<engine::GameObject> schoolJournal;
    std::array<engine::Ref<engine::Text>, 3> progressLabels;  ///< Mansion, Hospital, School
    std::array<JournalPages, 3> levelPages;
    bool isOpen = false;

    static JournalMenu& Build();
    static int PageOf(Level level);

    // Page 1 is the Mansion, 2 the Hospital, 3 the School.
    void ShowJournal(int page);
    void CloseJournal();
    bool IsOpen() const { return isOpen; }
    int shownPage() const { return shownPage_; }

protected:
    void Update() override;

private:
    void CountProgress();
    int shownPage_ = 0;
};

}  // namespace game
