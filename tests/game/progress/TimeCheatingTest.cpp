/*
 * Tests how the game's connectivity flag follows the network state the platform reports. A test
 * changes the reported network, then lets time pass, switches focus or asks for a check, and reads
 * the flag, which may lag behind until a check runs. The reported state is global, so the fixture
 * sets it to a local network before each test and again afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/core/TimeCheating.h"

namespace {

using engine::Application;
using engine::NetworkReachability;

class ConnectivityMonitor : public ::testing::Test {
protected:
    ConnectivityMonitor() {
        Application::SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
        runtime.scenes().Register({"Menu", [](engine::Scene&) {}});
        runtime.scenes().LoadSceneNow("Menu");
        monitor = &game::TimeCheating::Instance();
    }
    ~ConnectivityMonitor() override {
        Application::SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
    }
    void RunFor(double seconds) {
        const double until = engine::Time::unscaledTime() + seconds;
        // Steps whole frames, so it may overrun a little; the tests stay half a second or more
        // away from each limit.
        while (engine::Time::unscaledTime() < until)
            runtime.StepFrames(1);
    }

    engine::Runtime runtime;
    game::TimeCheating* monitor = nullptr;
};

TEST_F(ConnectivityMonitor, RechecksEveryFifteenSeconds) {
    EXPECT_TRUE(monitor->IsInternetConnectionAvailable()) << "assumed online at first";
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    RunFor(14.5);
    EXPECT_TRUE(monitor->IsInternetConnectionAvailable()) << "no check before 15 s";
    RunFor(1.0);
    EXPECT_FALSE(monitor->IsInternetConnectionAvailable());

    Application::SetInternetReachability(NetworkReachability::ViaCarrier);
    RunFor(14.0);
    EXPECT_FALSE(monitor->IsInternetConnectionAvailable());
    // Checks fall near 15 s and 30 s: the steps so far reach 29.5 s, and this one passes the
    // second check.
    RunFor(1.5);
    EXPECT_TRUE(monitor->IsInternetConnectionAvailable()) << "a mobile network counts";
}

TEST_F(ConnectivityMonitor, FocusAndRequestsCheckButNotTwiceWithinTwoSeconds) {
    RunFor(3.0);
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    runtime.SetFocus(false);
    EXPECT_TRUE(monitor->IsInternetConnectionAvailable()) << "losing focus checks nothing";
    runtime.SetFocus(true);
    EXPECT_FALSE(monitor->IsInternetConnectionAvailable());

    Application::SetInternetReachability(NetworkReachability::ViaLocalAreaNetwork);
    RunFor(1.0);
    monitor->CheckTimeCheatingAgain();
    EXPECT_FALSE(monitor->IsInternetConnectionAvailable()) << "1 s after the last check";
    // The focus check came at 3 s and the refused request at 4 s; this one, at 5.5 s, is 2.5 s
    // after the check.
    RunFor(1.5);
    monitor->CheckTimeCheatingAgain();
    EXPECT_TRUE(monitor->IsInternetConnectionAvailable());
}

}  // namespace
