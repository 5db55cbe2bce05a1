/*
 * Decides from stored preferences whether to open the rating window, and records the answer. Agree
 * and Disagree stop the asking for good, while Later stores the time the cooldown counts from.
 * Once one answer has closed the window, further ones do nothing.
 */
#include "game/ui/RateMe.h"

#include <chrono>

#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/core/PlayerPrefz.h"
#include "game/ui/OverlayScenes.h"
#include "game/ui/UrlStrings.h"

namespace game {
namespace {

std::int64_t SystemSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t Now() {
    return RateMe::now ? RateMe::now() : SystemSeconds();
}

}  // namespace

void RateMe::Show() {
    if (!PlayerPrefz::GetBool(kShouldAskKey, true))
        return;
    const std::int64_t lastAsked = engine::Preferences::GetInt64(kLastAskedKey, 0);
    // Put off at 1000000, the window stays away through 1086400 and may open from 1086401. With
    // nothing stored the time is 0, long past.
    if (lastAsked + cooldownInSeconds >= Now())
        return;
    if (!OverlayScenes::IsOpenOrOpening(kSceneName))
        OverlayScenes::Open(kSceneName);
}

void RateMe::Reset() {
    // Returns to the system clock; the stored answers stay.
    now = nullptr;
}

void RateMe::Start() {
    engine::EventSystem& events = engine::EventSystem::Current();
    selectedBefore_ = events.selected();
    if (engine::Button* agree = agreeButton.Get())
        events.SetSelected(agree);
}

void RateMe::Update() {
    // The back key counts as Later, so the player is asked again after the cooldown.
    if (engine::Input::GetKeyDown(engine::Key::Escape))
        Later();
}

void RateMe::Agree() {
    if (closed_)
        return;
    PlayerPrefz::SetBool(kShouldAskKey, false);
    Close();
    OpenLink(UrlStrings::ProjectPage);
}

void RateMe::Disagree() {
    if (closed_)
        return;
    PlayerPrefz::SetBool(kShouldAskKey, false);
    Close();
}

void RateMe::Later() {
    if (closed_)
        return;
    engine::Preferences::SetInt64(kLastAskedKey, Now());
    Close();
}

void RateMe::Close() {
    closed_ = true;
    OverlayScenes::Close(kSceneName);
}

void RateMe::OnDestroy() {
    if (engine::Selectable* before = selectedBefore_.Get())
        engine::EventSystem::Current().SetSelected(before);
}

}  // namespace game
