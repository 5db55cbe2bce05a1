#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "game/core/GameState.h"
#include "game/services/AdsService.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"
#include "tests/game/progress/ProgressFixture.h"
#include "tests/support/AnalyticsRecord.h"
#include "tests/support/FakeAds.h"

namespace nokthar_test {

using testsupport::FakeAds;

// An earn or spend event as analytics received it; source is empty for a spend.
struct CurrencyEvent {
    std::string name;
    std::int64_t value;
    std::string source;
    bool operator==(const CurrencyEvent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const CurrencyEvent& event) {
        return out << event.name << " " << event.value << " " << event.source;
    }
};

// The progress fixture with the analytics service of the game running for real, writing its
// event lines into the data directory.
class ResultsFixture : public ProgressFixture {
protected:
    // The game's online services running for real with this remote configuration, read over
    // file://; back once it was fetched.
    void EnableAnalytics(const std::string& remoteConfig = "{}") {
        game::GameState::remoteServiceReady = false;
        game::GameState::remoteConfigFetched = false;
        std::ofstream(dataDir / "config.json") << remoteConfig;
        game::Settings settings = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
        settings.remoteConfigUrl = "file://" + (dataDir / "config.json").string();
        game::OnlineServices::Install(*runtime, dataDir, settings);
        engine::GameObject::Create("RemoteConfig").AddComponent<game::RemoteConfigInit>();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!game::GameState::remoteConfigFetched &&
               std::chrono::steady_clock::now() < deadline) {
            runtime->StepFixed();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(game::GameState::remoteConfigFetched);
    }

    // The game's earn and spend events so far.
    std::vector<CurrencyEvent> CurrencyEvents() const {
        std::vector<CurrencyEvent> events;
        for (const auto& event : testsupport::AnalyticsRecord::Lines(dataDir)) {
            const std::string name = event["name"];
            if (event["channel"] != "game" || name.find("virtual_currency") == std::string::npos)
                continue;
            EXPECT_EQ(event["params"]["virtual_currency_name"], "coins");
            events.push_back({name, event["params"]["value"].get<std::int64_t>(),
                              event["params"].value("source", "")});
        }
        return events;
    }
};

}  // namespace nokthar_test
