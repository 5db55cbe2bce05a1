#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameProgress.h"
#include "game/core/SavedGamesService.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// The menu's cloud save of unlocked content through the game services' saved games. Saving
// writes the unlock keys as a GameProgress under "test"; loading lets the player pick a saved
// game and unlocks what it holds. A restore only ever adds unlocks and never pays out coins.
class SavedGames : public engine::Component {
public:
    static constexpr const char* kSaveName = "test";
    static constexpr const char* kSelectTitle = "Select saved game";
    static constexpr int kMaxEntries = 5;
    static constexpr const char* kWait = "Wait...";
    static constexpr const char* kError = "Error";
    static constexpr const char* kSelectionError = "Error...";
    static constexpr const char* kSaved = "Game saved - snapshot created";
    static constexpr const char* kRestored = "Last game save was restored";

    // buttons and their labels (scene content)
    engine::Ref<engine::Button> loadSnapshot;
    engine::Ref<engine::Button> saveSnapshot;
    engine::Ref<engine::Text> loadSnapshotLabel;
    engine::Ref<engine::Text> saveSnapshotLabel;

    // Where the outcome messages go; the toast until the dialogs' message box takes it over.
    std::function<void(const std::string&)> showMessage;

    void ShowSelectUI();
    void SaveNewScreenshot();
    void CheckConnectionStatus();

    // Unlocks what a record holds, in the restore order, through the unlock-state manager.
    static void Restore(const GameProgress& progress);

protected:
    // Signing in or out turns the cloud buttons on or off.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnConnectionStatus(bool) { CheckConnectionStatus(); }
    void ShowMessage(const std::string& text);
    void OnSaveOpened(SavedGameStatus status, const SavedGameSnapshot& snapshot);
    void OnLoadSelected(SavedGameSelection selection, const SavedGameSnapshot& snapshot);
    void OnLoadOpened(SavedGameStatus status, const SavedGameSnapshot& snapshot);
    void OnLoadRead(SavedGameStatus status, const std::string& bytes);
    // Runs a service answer only while this component lives.
    template <typename... Args>
    std::function<void(Args...)> WhileAlive(void (SavedGames::*handler)(Args...));
};

}  // namespace game
