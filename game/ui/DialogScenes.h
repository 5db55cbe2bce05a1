#pragma once

namespace engine {
class SceneManager;
}

namespace game {

// The dialog scenes loaded over the current one: "MessageBox", "QuestionBox", "CustomToast" and
// "RateMe". They carry no message-table cleaner: going away, they must not empty the tables of
// the scene under them.
class DialogScenes {
public:
    static constexpr int kSortOrder = 20000;  ///< over every window of a scene

    static void Register(engine::SceneManager& scenes);
    // Back to a fresh launch: no dialog is up, no toast shows.
    static void ResetForFreshLaunch();
};

}  // namespace game
