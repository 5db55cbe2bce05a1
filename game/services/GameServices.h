#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace game {

// How often a sign-in may ask the player.
enum class SignInPrompt {
    MayPromptOnce,    ///< the automatic sign-in: the prompt shows once per installation at most
    MayPromptAlways,  ///< the player asked to sign in
};

// The platform's game services as the game uses them: sign-in, achievements, leaderboards and
// their screens. Installed as a runtime system; the service installed last answers.
class GameServices : public engine::EngineSystem {
public:
    static constexpr int kSignInSuccess = 0;
    static constexpr int kSignInCancelled = 1;

    GameServices() { installed_.push_back(this); }
    ~GameServices() override {
        installed_.erase(std::remove(installed_.begin(), installed_.end(), this), installed_.end());
    }
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    static GameServices* Find() { return installed_.empty() ? nullptr : installed_.back(); }

    virtual bool IsAuthenticated() const = 0;
    // status 0 is success.
    virtual void Authenticate(SignInPrompt prompt, std::function<void(int status)> onDone) = 0;
    virtual void SignOut() = 0;
    // Progress 100 unlocks; the callback says whether the service took it.
    virtual void ReportProgress(const std::string& achievement, double percent,
                                std::function<void(bool)> onDone) = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board,
                             std::function<void(bool)> onDone) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardsUI() = 0;

private:
    static inline std::vector<GameServices*> installed_;
};

}  // namespace game
