#pragma once

#include <cstdint>
#include <functional>

#include "game/core/CustomSingleton.h"

namespace game {

// Owns the sign-in to the game services: signs in once per run when the menu first starts
// (asking at most once per installation), unless the player signed out, and posts
// SOCIAL_CONNECTION_STATUS with every outcome.
class SocialManager : public CustomSingleton<SocialManager> {
public:
    static bool IsAuthenticated();
    // Signs in, asking the player if need be, and turns automatic sign-in back on.
    static void SignIn(std::function<void()> callback = nullptr);
    // Signs out and keeps it so at the next launches.
    static void SignOut();
    // The automatic sign-in of a run, as the menu's start does it; once per run.
    static void InitialiseOnce();
    static bool isInitiated();

protected:
    void Start() override;

private:
    static inline std::uint64_t initiatedInRun_ = 0;  // the runtime generation that signed in
};

}  // namespace game
