#pragma once

#include <functional>

namespace game {

class GameProfile;

// The in-game screens of the local game services: the achievements with when each was
// unlocked, the leaderboards with their best scores, and the box that asks to sign in. Each
// closes itself.
class GameServicesScreens {
public:
    static constexpr int kSortOrder = 950;  ///< over the menus, under an ad

    static void ShowAchievements(const GameProfile& profile);
    static void ShowLeaderboards(const GameProfile& profile);
    static void AskToSignIn(std::function<void(bool signIn)> answer);
};

}  // namespace game
