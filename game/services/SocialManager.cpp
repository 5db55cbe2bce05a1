/*
 * Runs the sign-in to the game services and broadcasts the result as one yes-or-no message.
 * InitialiseOnce makes the automatic attempt, held back by the saved preference; SignIn and
 * SignOut carry out the player's choice and rewrite that preference.
 */
#include "game/services/SocialManager.h"

#include <utility>

#include "engine/core/Runtime.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/services/GameServices.h"

namespace game {
namespace {

void PostStatus(int status) {
    // Every code but success, cancellation included, is posted as not connected.
    Messenger::post(Messages::SOCIAL_CONNECTION_STATUS, status == GameServices::kSignInSuccess);
}

}  // namespace

bool SocialManager::IsAuthenticated() {
    GameServices* services = GameServices::Find();
    return services && services->IsAuthenticated();
}

bool SocialManager::isInitiated() {
    // Holds a generation instead of a flag, so a new run counts as not initiated; 0 means no
    // attempt yet.
    return initiatedInRun_ != 0 && initiatedInRun_ == engine::Runtime::generation();
}

void SocialManager::Start() {
    InitialiseOnce();
}

void SocialManager::InitialiseOnce() {
    if (isInitiated() || !PlayerPrefz::GetBool(PreferenceKeys::kSocialNetworks,
                                               PreferenceKeys::kSocialNetworksDefault))
        return;
    GameServices* services = GameServices::Find();
    if (!services)
        return;
    // Marked before the call, so a failed attempt is not repeated in this run. Without services
    // the run stays unmarked and a later call can try.
    initiatedInRun_ = engine::Runtime::generation();
    services->Authenticate(SignInPrompt::MayPromptOnce, PostStatus);
}

void SocialManager::SignIn(std::function<void()> callback) {
    GameServices* services = GameServices::Find();
    // Saved whatever the outcome, so a failed sign-in still leaves the automatic one on.
    PlayerPrefz::SetBool(PreferenceKeys::kSocialNetworks, true);
    if (!services) {
        PostStatus(GameServices::kSignInCancelled);
        return;
    }
    services->Authenticate(SignInPrompt::MayPromptAlways,
                           [callback = std::move(callback)](int status) {
                               PostStatus(status);
                               if (callback)
                                   callback();
                           });
}

void SocialManager::SignOut() {
    if (GameServices* services = GameServices::Find())
        services->SignOut();
    // Sent even when there are no services, so observers still hear of the sign-out.
    Messenger::post(Messages::SOCIAL_CONNECTION_STATUS, false);
    PlayerPrefz::SetBool(PreferenceKeys::kSocialNetworks, false);
}

}  // namespace game
