#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "game/services/GameProfile.h"
#include "game/services/GameServices.h"

namespace game {

// The game services on this machine: a local profile in the data directory. Signing in needs
// no account, only the player's yes in an in-game box; achievements and scores go to the
// profile only while signed in. The same profile says whether the saved games are there.
class LocalGameServices : public GameServices {
public:
    // Asks the player whether to sign in; answers true for yes.
    using SignInAsker = std::function<void(std::function<void(bool signIn)> answer)>;

    explicit LocalGameServices(const std::filesystem::path& dataDirectory);

    // The in-game sign-in box. Without one (a headless run, nobody to ask) the answer given
    // unasked is used.
    void SetSignInAsker(SignInAsker asker) { asker_ = std::move(asker); }
    void SetUnattendedAnswer(std::optional<bool> answer) { unattended_ = answer; }

    bool IsAuthenticated() const override { return profile_.signedIn(); }
    void Authenticate(SignInPrompt prompt, std::function<void(int status)> onDone) override;
    void SignOut() override;
    void ReportProgress(const std::string& achievement, double percent,
                        std::function<void(bool)> onDone) override;
    void ReportScore(std::int64_t score, const std::string& board,
                     std::function<void(bool)> onDone) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardsUI() override;

    const GameProfile& profile() const { return profile_; }
    // The clock of unlock and score times; tests fix it.
    std::function<GameProfile::Clock::time_point()> now = [] { return GameProfile::Clock::now(); };

private:
    GameProfile profile_;
    SignInAsker asker_;
    std::optional<bool> unattended_;
};

}  // namespace game
