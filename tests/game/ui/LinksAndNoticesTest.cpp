// The rating request, the links, the internet notice and the share button of the shipped game.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ShippedGame.h"
#include "engine/core/Find.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/FrameCapture.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Toggle.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/TimeCheating.h"
#include "game/death/InternetConnectionRequired.h"
#include "game/death/PauseManager.h"
#include "game/ui/CustomToast.h"
#include "game/ui/GDPRUrls.h"
#include "game/ui/Links.h"
#include "game/ui/MessageBox.h"
#include "game/ui/RateMe.h"
#include "game/ui/Share.h"
#include "game/ui/UrlStrings.h"
#include "tests/support/FakeAds.h"

namespace {

using engine::UrlOpener;
using game::RateMe;

TEST(UrlOpener, OnlyWebAddressesGoOut) {
    struct Case {
        const char* url;
        bool web;
    };
    const Case cases[] = {
        {"https://nokthar.org", true}, {"http://nokthar.org/privacy?x=1", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://", false},           {"https:///path-without-host", false},
        {"https://a.org/x y", false},  {"https://a.org/\n--flag", false},
        {"HTTPS-not-a-scheme", false}, {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlOpener::IsWebAddress(c.url), c.web) << c.url;
    // The list of opened addresses is shared and grows with each call, so it is emptied before the
    // two calls below. Comparing the whole list then proves two things at once: the refused
    // address left no entry, and the accepted one was recorded once.
    UrlOpener::ClearOpenedUrls();
    EXPECT_EQ(UrlOpener::Open("file:///etc/passwd"), engine::UrlOpenResult::Refused);
    EXPECT_EQ(UrlOpener::Open("https://nokthar.org"), engine::UrlOpenResult::Recorded);
    EXPECT_EQ(UrlOpener::OpenedUrls(), std::vector<std::string>{"https://nokthar.org"});
}

// Runs the rating and link tests from the menu, with a clock the test sets by hand. RateMe reads
// the time through a replaceable function, so a day's wait costs one assignment instead of
// simulated frames.
class RatingAndLinks : public nokthar_test::ShippedGame {
protected:
    RatingAndLinks() {
        RateMe::now = [this] { return clock; };
        OpenMenu();
    }
    // Tells whether a request at this time brings up the rating. The call has a side effect: when
    // the rating opens, it is dismissed with Later, which starts a new wait from `seconds`. Calls
    // in one test therefore build on each other, and their times must be read in order.
    bool AskedAt(std::int64_t seconds) {
        clock = seconds;
        RateMe::Show();
        runtime.StepFrames(2);
        const bool open = SceneLoaded(RateMe::kSceneName);
        if (open)
            Click("LaterButton", seconds);
        return open;
    }
    // Presses a button of the open rating by invoking its onClick, then gives the scene change two
    // frames to take effect. The ASSERT leaves only this helper when no rating is open; the
    // calling test carries on with a failure recorded.
    void Click(const char* button, std::int64_t at) {
        clock = at;
        auto* rate = engine::FindObjectOfType<RateMe>();
        ASSERT_NE(rate, nullptr);
        engine::GameObject::Find(button)->GetComponent<engine::Button>()->onClick.Invoke();
        runtime.StepFrames(2);
    }
    std::int64_t clock = 0;  ///< [s] since 1970
};

TEST_F(RatingAndLinks, LaterWaitsADayAndASecondAndTheTimeOutlives2038) {
    // Past 2^31 s (January 2038): a 32-bit count would have wrapped.
    const std::int64_t later = (std::int64_t{1} << 33) + 12345;
    EXPECT_TRUE(AskedAt(later)) << "never asked before: asked at once";
    // `later` is 8589934592 + 12345 = 8589946937. Cut to its low 32 bits it would come back as
    // 12345, so this comparison catches a narrowing anywhere between the clock and the stored
    // value.
    EXPECT_EQ(engine::Preferences::GetInt64(RateMe::kLastAskedKey), later);
    // The wait has to be strictly longer than the cooldown, so the exact boundary still refuses.
    // This refused request must also leave the stored time alone: if it restarted the wait, the
    // next line would come one second after it and fail.
    EXPECT_FALSE(AskedAt(later + RateMe::cooldownInSeconds)) << "a day is not enough";
    EXPECT_TRUE(AskedAt(later + RateMe::cooldownInSeconds + 1));
}

TEST_F(RatingAndLinks, DisagreeIsForeverAndAgreeOpensTheProjectPage) {
    clock = 1'000'000;
    RateMe::Show();
    runtime.StepFrames(2);
    Click("DisagreeButton", clock);
    EXPECT_FALSE(SceneLoaded(RateMe::kSceneName));
    // 400 cooldowns rule out the ordinary wait as the reason for the refusal, which leaves the
    // stored answer.
    EXPECT_FALSE(AskedAt(clock + 400 * RateMe::cooldownInSeconds)) << "never again";

    // Turns asking back on by hand, since Disagree has switched it off. AskedAt left the clock 400
    // cooldowns further on, so the wait does not stand in the way of the second request.
    game::PlayerPrefz::SetBool(RateMe::kShouldAskKey, true);
    RateMe::Show();
    runtime.StepFrames(2);
    Click("AgreeButton", clock);
    EXPECT_EQ(UrlOpener::OpenedUrls(), std::vector<std::string>{game::UrlStrings::ProjectPage});
    // The fallback is true, the opposite of what is expected. A missing key would fail here, so
    // the test passes only if Agree really stored false.
    EXPECT_FALSE(game::PlayerPrefz::GetBool(RateMe::kShouldAskKey, true));
    EXPECT_FALSE(SceneLoaded(RateMe::kSceneName));
}

// Escape has to do what LaterButton does: close the scene and store the present time as the last
// request, so the same wait applies afterwards.
TEST_F(RatingAndLinks, EscapeOnTheRatingIsLater) {
    clock = 5'000'000;
    RateMe::Show();
    runtime.StepFrames(2);
    Press(engine::Key::Escape);
    EXPECT_FALSE(SceneLoaded(RateMe::kSceneName));
    EXPECT_EQ(engine::Preferences::GetInt64(RateMe::kLastAskedKey), clock);
}

// Calls each link's handler and compares the complete list of opened addresses with the one page
// expected, so a handler that opens a second page fails as well as one that opens the wrong page.
TEST_F(RatingAndLinks, EachLinkOpensItsPageOfTheSettings) {
    auto& object = engine::GameObject::Create("Links");
    auto& privacy = object.AddComponent<game::GDPRUrls>();
    struct Case {
        const char* link;
        // Three of these calls add their component when they run, not when the table is built, so
        // such a component joins the object at its own row. The captures are references to locals
        // that outlive the loop.
        std::function<void()> open;
        std::string url;
    };
    const Case cases[] = {
        {"privacy policy", [&] { privacy.OpenPrivacyPolicy(); }, game::UrlStrings::PrivacyPolicy},
        {"first opt-out", [&] { privacy.OpenFirstOptOut(); }, game::UrlStrings::FirstAdsOptOut},
        {"second opt-out", [&] { privacy.OpenSecondOptOut(); }, game::UrlStrings::SecondAdsOptOut},
        {"fan page", [&] { object.AddComponent<game::FacebookFanpageLink>().OpenFanpage(); },
         game::UrlStrings::Fanpage},
        {"vk", [&] { object.AddComponent<game::Vk>().OpenFanpage(); }, game::UrlStrings::VkPage},
        {"privacy button", [&] { object.AddComponent<game::PrivacyPolicy>().OpenPrivacyPolicy(); },
         game::UrlStrings::PrivacyPolicy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        UrlOpener::ClearOpenedUrls();
        c.open();
        EXPECT_EQ(UrlOpener::OpenedUrls(), std::vector<std::string>{c.url});
        // Checks the configured address itself against the opener's rule, so a mistyped page
        // setting fails here under the name of its link.
        EXPECT_TRUE(UrlOpener::IsWebAddress(c.url));
    }
}

TEST_F(RatingAndLinks, TheLimitTrackingToggleStoresTheOppositeConsent) {
    auto& object = engine::GameObject::Create("Privacy");
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& privacy = object.AddComponent<game::GDPRUrls>();
    // The toggle is attached before the first frame runs, because the two frames below are what
    // bring its state in line with the stored consent.
    privacy.limitAdTracking = &toggle;
    runtime.StepFrames(2);
    EXPECT_TRUE(toggle.isOn()) << "no consent stored: tracking is limited";
    toggle.SetIsOn(false);
    // Both reads pass the opposite of the expected value as their fallback. If a change of the
    // toggle stored nothing, the fallback would come back and the check would fail.
    EXPECT_TRUE(game::PlayerPrefz::GetBool(game::GDPRUrls::kConsentKey, false));
    toggle.SetIsOn(true);
    EXPECT_FALSE(game::PlayerPrefz::GetBool(game::GDPRUrls::kConsentKey, true));
}

// Follows three objects through a capture: one visible and to be hidden, one hidden and to be
// shown, and one on the hide list that is inactive from the start. The last tells a true restore
// from one that simply activates the whole list.
TEST_F(RatingAndLinks, ShareHidesTheButtonsForThePictureAndPutsThemBack) {
    auto& buttons = engine::GameObject::Create("Buttons");
    auto& card = engine::GameObject::Create("ShareCard");
    card.SetActive(false);
    auto& hiddenAlready = engine::GameObject::Create("HiddenAlready");
    hiddenAlready.SetActive(false);
    auto& share = engine::GameObject::Create("Share").AddComponent<game::Share>();
    share.objectsToHide = {&buttons, &hiddenAlready};
    share.objectsToShow = {&card};

    // Headless, nothing draws: the screen comes back at once and the player hears why.
    share.ShareResult();
    EXPECT_TRUE(buttons.activeSelf());
    EXPECT_FALSE(card.activeSelf());
    runtime.StepFrames(2);
    EXPECT_EQ(game::CustomToast::Shown(), engine::Tr("ScreenshotFailed"));

    // The replacement capturer keeps the completion callback instead of calling it. That holds the
    // share half done, so the test can look at the screen as the picture would see it and then
    // finish the capture itself.
    engine::FrameCapture::Done pending;
    engine::FrameCapture::SetCapturer(
        [&](engine::FrameCapture::Done done) { pending = std::move(done); });
    share.ShareResult();
    EXPECT_FALSE(buttons.activeSelf()) << "out of the picture";
    EXPECT_TRUE(card.activeSelf());
    ASSERT_TRUE(pending);
    pending({data.path() / "screenshots" / "nokthar-1.png", ""});
    // The capturer refers to the local `pending`, so it is removed before that variable goes out
    // of scope.
    engine::FrameCapture::SetCapturer(nullptr);
    EXPECT_TRUE(buttons.activeSelf()) << "back after the picture";
    EXPECT_FALSE(card.activeSelf());
    EXPECT_FALSE(hiddenAlready.activeSelf()) << "what was hidden before stays hidden";
    runtime.StepFrames(2);
    EXPECT_NE(game::CustomToast::Shown().find("nokthar-1.png"), std::string::npos);
}

class InternetNotice : public nokthar_test::ShippedGame {
protected:
    // Asks for both the notice's own state and the canvas being enabled, so a notice that counts
    // as open but draws nothing is not taken as shown.
    bool Shown() {
        auto& notice = game::InternetConnectionRequired::Instance();
        return notice.IsInternetConnectionCanvasOpened() && notice.canvas->enabled();
    }
    // The machine's own network stays as it is: the guard is told it found none, and does not
    // look again.
    void GoOffline() {
        auto& guard = game::TimeCheating::Instance();
        guard.isInternetAvailable = false;
        // Both intervals are pushed far beyond the 86 seconds a case plays, so no new lookup can
        // replace the offline answer during it.
        guard.recheckInterval = 1e9f;
        guard.minimumGap = 1e9f;
    }
};

// The first row meets the conditions for the notice; each other row changes one flag from it. A
// failing row therefore points at the single condition that was ignored.
TEST_F(InternetNotice, ShowsOnlyForAdsThatNeedTheNetworkAndPausesTheRound) {
    struct Case {
        const char* what;
        bool needsNetwork;
        bool adsDisabled;
        bool immersive;
        bool shown;
    };
    const Case cases[] = {
        {"network ads, offline", true, false, false, true},
        {"the shipped house ads", false, false, false, false},
        {"ads switched off remotely", true, true, false, false},
        {"immersive mode", true, false, true, false},
    };
    // The runtime owns the fake and it stays installed for the whole test; the reference lets each
    // row change its answer before opening a new round.
    auto& ads = runtime.AddSystem(std::make_unique<testsupport::FakeAds>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ads.needsNetwork = c.needsNetwork;
        game::GameState::adsDisabled = c.adsDisabled;
        game::GameState::immersiveMode = c.immersive;
        OpenRound();
        GoOffline();
        // OpenRound has already run 5 frames, so this reaches frame 4805, about 80.1 s, and the 6
        // s below reach frame 5165, about 86.1 s. The two checks stand on either side of the 85 s
        // mark.
        Seconds(80.0f);
        EXPECT_FALSE(Shown()) << "the first check is 85 s in";
        Seconds(6.0f);
        EXPECT_EQ(Shown(), c.shown);
        auto& pause = game::PauseManager::Instance();
        EXPECT_EQ(pause.IsPaused(), c.shown) << "mid-round, the notice pauses";
        if (c.shown) {
            // One press must close the notice and resume the round without also reaching the pause
            // menu, which is why the menu is checked separately.
            Press(engine::Key::Escape);
            EXPECT_FALSE(Shown());
            EXPECT_FALSE(pause.IsPaused());
            EXPECT_FALSE(pause.IsPauseMenuOpen());
        }
    }
}

// ShowWindow skips both the wait and the question of which ads are in use: no fake ads are
// installed and no time is played. Immersive mode still has the last word.
TEST_F(InternetNotice, AskedForDirectlyItShowsExceptInImmersiveMode) {
    for (bool immersive : {false, true}) {
        SCOPED_TRACE(immersive ? "immersive" : "normal");
        game::GameState::immersiveMode = immersive;
        OpenRound();
        game::InternetConnectionRequired::Instance().ShowWindow();
        EXPECT_EQ(Shown(), !immersive);
    }
}

}  // namespace

namespace {

// Repeats the share check on the win scene's own buttons, so it covers the objects wired up there
// instead of a list built by the test.
class WinScreenShare : public nokthar_test::ShippedGame {};

TEST_F(WinScreenShare, ThePictureLeavesTheButtonsOutAndTheScreenComesBack) {
    runtime.scenes().LoadSceneNow(game::MyScenes::WIN);
    runtime.StepFrames(2);
    engine::GameObject* share = engine::GameObject::Find("ShareButton");
    engine::GameObject* playAgain = engine::GameObject::Find("PlayAgainButton");
    ASSERT_TRUE(share && playAgain);
    engine::FrameCapture::Done pending;
    engine::FrameCapture::SetCapturer(
        [&](engine::FrameCapture::Done done) { pending = std::move(done); });
    share->GetComponent<engine::Button>()->onClick.Invoke();
    // These checks come between the click and the completion callback, the one stretch in which
    // the buttons are out of the picture. The share button has to hide itself too.
    EXPECT_FALSE(playAgain->activeSelf());
    EXPECT_FALSE(share->activeSelf());
    ASSERT_TRUE(pending);
    pending({data.path() / "screenshots" / "nokthar-2.png", ""});
    engine::FrameCapture::SetCapturer(nullptr);
    EXPECT_TRUE(playAgain->activeSelf());
    EXPECT_TRUE(share->activeSelf());
}

}  // namespace
