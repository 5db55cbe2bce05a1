/*
 * Answers game service calls from a local profile, which holds the sign-in state, achievements and
 * scores. Reports made while signed out are refused through their callback and not stored.
 */
#include "game/services/LocalGameServices.h"

#include <spdlog/spdlog.h>

#include "game/services/GameServiceIds.h"
#include "game/services/GameServicesScreens.h"

namespace game {

LocalGameServices::LocalGameServices(const std::filesystem::path& dataDirectory)
    : profile_(dataDirectory) {}

// Tries the answers in order: already signed in, already asked, the in-game box, then the
// unattended answer, where an unset one means no. The box may keep finish for later, and finish
// uses this object, which must still exist then.
void LocalGameServices::Authenticate(SignInPrompt prompt, std::function<void(int)> onDone) {
    auto finish = [this, onDone](bool signIn) {
        if (signIn)
            profile_.SetSignedIn(true);
        spdlog::info("game services: {}",
                     signIn ? "signed in to the local profile" : "not signed in");
        if (onDone)
            onDone(signIn ? kSignInSuccess : kSignInCancelled);
    };
    if (profile_.signedIn())
        return finish(true);
    if (prompt == SignInPrompt::MayPromptOnce && profile_.askedToSignIn())
        return finish(false);
    // Noted before the answer is known, so a box left unanswered still counts as the one prompt.
    profile_.SetAskedToSignIn();
    if (asker_)
        return asker_(finish);
    finish(unattended_.value_or(false));
}

void LocalGameServices::SignOut() {
    profile_.SetSignedIn(false);
    spdlog::info("game services: signed out of the local profile");
}

void LocalGameServices::ReportProgress(const std::string& achievement, double percent,
                                       std::function<void(bool)> onDone) {
    // Partial progress is not kept: 99.9 reports false. A repeated unlock still reports true,
    // whatever Unlock returns.
    const bool taken = profile_.signedIn() && percent >= 100.0;
    if (taken && profile_.Unlock(achievement, now()))
        spdlog::info("game services: achievement {} unlocked", achievement);
    if (onDone)
        onDone(taken);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& board,
                                    std::function<void(bool)> onDone) {
    const bool taken = profile_.signedIn();
    if (taken)
        profile_.ReportScore(board, score, GameServiceIds::LowerIsBetter(board), now());
    if (onDone)
        onDone(taken);
}

void LocalGameServices::ShowAchievementsUI() {
    GameServicesScreens::ShowAchievements(profile_);
}

void LocalGameServices::ShowLeaderboardsUI() {
    GameServicesScreens::ShowLeaderboards(profile_);
}

}  // namespace game
