#pragma once

#include <functional>
#include <memory>

#include "app/LaunchOptions.h"

namespace game {
class AutoplayReport;
class AutoplaySession;
}  // namespace game

namespace app {

// `--autoplay`: the autoplay player plays the chosen rounds one after the other. Prints a line
// as each round ends, then the summary, and the JSON summary with `--json`.
class AutoplayLoop {
public:
    AutoplayLoop(const LaunchOptions& options, std::function<void()> startRound);
    ~AutoplayLoop();

    void Begin();
    // After each frame; true once every round is played.
    bool AfterFrame(float unscaledDeltaSeconds);
    // Prints the summary; returns the process exit code.
    int Finish();

private:
    const LaunchOptions& options_;
    std::unique_ptr<game::AutoplayReport> report_;
    std::unique_ptr<game::AutoplaySession> session_;
};

}  // namespace app
