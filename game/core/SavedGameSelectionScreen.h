#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/SavedGamesService.h"

namespace engine {
class GameObject;
}

namespace game {

class LocalSavedGames;

// The local saved games' own selection screen, laid over the active scene: a title, the newest
// saved games (each with a delete button when allowed), "New" when creating is allowed, and
// "Close". It answers once, then takes itself down.
class SavedGameSelectionScreen : public engine::Component {
public:
    static SavedGameSelectionScreen& Open(LocalSavedGames& service,
                                          const SavedGameSelectionRequest& request,
                                          SavedGamesService::SelectCallback onSelected);

    const std::vector<SavedGameSnapshot>& entries() const { return entries_; }
    const std::string& title() const { return request_.title; }

    // What the buttons do.
    void Choose(std::size_t index);
    void ChooseNew();  ///< a new saved game: a selection without a file name
    void DeleteEntry(std::size_t index);
    void Close();

private:
    void Rebuild();
    void Answer(SavedGameSelection selection, const SavedGameSnapshot& snapshot);

    LocalSavedGames* service_ = nullptr;  // a runtime system, so it outlives this screen
    SavedGameSelectionRequest request_;
    SavedGamesService::SelectCallback onSelected_;
    std::vector<SavedGameSnapshot> entries_;
    engine::Ref<engine::GameObject> list_;
    bool answered_ = false;
};

}  // namespace game
