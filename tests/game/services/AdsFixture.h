/*
 * Gives advertising tests a running game whose launches can be repeated over the same stored data.
 * The constructor opens the stores and starts a first launch; a test then installs a manager,
 * steps frames with Seconds and inspects the provider through localAds. NewRuntime starts the next
 * launch, after which the ads have to be installed again.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameState.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalAdProvider.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"
#include "tests/game/services/ServicesFixture.h"

namespace nokthar_test {

// A run with the stores, analytics ready and an advertising manager over local house ads that
// load at once: 5 s interstitials, 15 s rewarded videos.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() {
        game::GameState::ResetToFreshLaunch();
        dataDir = FreshDataDirectory("ads");
        engine::Preferences::Open(dataDir);
        NewRuntime();
    }
    // The runtime goes before the preferences close, so that its systems never outlive the store
    // they work with.
    ~AdsFixture() override {
        runtime.reset();
        engine::Preferences::Close();
    }

    static game::LocalAdSettings Quick() {
        game::LocalAdSettings local;
        local.latencySeconds = 0.0f;
        return local;
    }

    // A fresh runtime over the same stores: the next launch.
    void NewRuntime(const std::string& remoteConfig = "{}") {
        runtime.reset();
        // The flag is static and survives the old runtime. Left set, it would end the wait below
        // at once, before the new configuration was read.
        game::GameState::remoteConfigFetched = false;
        runtime.emplace();
        std::ofstream(dataDir / "config.json") << remoteConfig;
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteConfigUrl = "file://" + (dataDir / "config.json").string();
        game::OnlineServices::Install(*runtime, dataDir, settings);
        engine::GameObject::Create("RemoteConfig").AddComponent<game::RemoteConfigInit>();
        EXPECT_TRUE(StepUntil(*runtime, [] { return game::GameState::remoteConfigFetched; }));
    }

    game::AdsManager& InstallAds(game::LocalAdSettings local = Quick(), game::AdSettings ads = {}) {
        ads.local = local;
        auto provider = std::make_unique<game::LocalAdProvider>(local, 7);
        // Taken before the provider moves into the manager, which owns it from then on. The
        // pointer is good only until the runtime is replaced.
        localAds = provider.get();
        return runtime->AddSystem(std::make_unique<game::AdsManager>(std::move(provider), ads));
    }
    // Ads started with consent already given.
    game::AdsManager& StartedAds(game::LocalAdSettings local = Quick()) {
        engine::Preferences::SetInt(game::AdsManager::kConsentPreference, 1);
        game::AdsManager& ads = InstallAds(local);
        ads.Init({}, nullptr);
        Seconds(0.1f);
        return ads;
    }

    void Seconds(float seconds) {
        // Whole frames at 60 per second, rounded up. The small subtraction keeps float noise from
        // adding a frame: 0.1 s gives 6 frames, not 7.
        runtime->StepFrames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
    }

    std::filesystem::path dataDir;
    std::optional<engine::Runtime> runtime;
    game::LocalAdProvider* localAds = nullptr;
};

}  // namespace nokthar_test
