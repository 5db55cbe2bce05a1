/*
 * Tests that analytics events are written to disk as JSON lines, uploaded in batches to a local
 * collector, and kept until the collector accepts them. The client writes to a directory of the
 * running test, and a marker file there records how far the log has been sent. Uploads advance
 * only while the test calls Update and steps frames, since HTTP completions arrive through the
 * runtime's main thread queue. A new launch is played by destroying the client and making another
 * on the same directory.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/net/AnalyticsClient.h"
#include "engine/net/AtomicFile.h"
#include "engine/net/InstallId.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

using engine::AnalyticsClient;
using engine::AnalyticsUploadOptions;
using nokthar_test::LoopbackServer;
using nokthar_test::StepUntil;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

// A missing file gives an empty list, while a malformed line makes the parse throw and fails the
// test.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

// A collector that records the event names of each batch and answers with `status`.
class AnalyticsClientTest : public ::testing::Test {
protected:
    AnalyticsClientTest() {
        dir = nokthar_test::FreshTestDirectory("nokthar_analytics");
        fs::remove_all(dir);  // made by the client itself
        // The handler runs on a server thread. It waits in Hold before taking the mutex, so
        // Batches() stays usable while a request hangs. A batch is recorded whatever the status,
        // so the list shows what arrived, not what was accepted.
        server.server.Post("/collect", [this](const httplib::Request& req, httplib::Response& res) {
            if (hang)
                server.Hold();
            std::lock_guard lock(mutex);
            auto body = nlohmann::json::parse(req.body);
            std::vector<std::string> names;
            for (const auto& event : body["events"])
                names.push_back(event["name"]);
            batches.push_back(names);
            installIds.push_back(body["install"]);
            res.status = status;
        });
        server.Start();
    }
    // The default batch size of 50 fits all events of most tests here into one request; pass a
    // smaller one to see batches split.
    AnalyticsUploadOptions Upload(std::size_t batchSize = 50) {
        AnalyticsUploadOptions options;
        options.collectorUrl = server.Url("/collect");
        options.batchSize = batchSize;
        options.intervalSeconds = 1.0f;
        options.timeoutSeconds = 2.0f;
        return options;
    }
    // Steps frames, feeding the clock to the client, until nothing is in flight any more.
    void UploadUntilIdle(AnalyticsClient& client) {
        // Update runs before the in-flight check, so a follow-up batch is started before the
        // client can be judged idle.
        bool idle = StepUntil(runtime, [&] {
            client.Update(engine::Time::unscaledTime());
            return !client.uploader().inFlight();
        });
        EXPECT_TRUE(idle);
    }
    std::vector<std::vector<std::string>> Batches() {
        std::lock_guard lock(mutex);
        return batches;
    }
    // No marker file counts as 0, meaning nothing has been accepted yet. After a full upload the
    // value equals log().size().
    std::uint64_t Marker() {
        auto text = engine::AtomicFile::Read(dir / AnalyticsClient::kSentMarkerFileName);
        return text ? std::stoull(*text) : 0;
    }

    engine::Runtime runtime;
    LoopbackServer server;
    fs::path dir;
    std::mutex mutex;
    std::vector<std::vector<std::string>> batches;
    std::vector<std::string> installIds;
    // Written by the test thread while the handler reads them, hence atomic.
    std::atomic<int> status{200};
    std::atomic<bool> hang{false};
};

TEST_F(AnalyticsClientTest, EventsBecomeJsonLinesWithParametersInOrder) {
    engine::HttpClient http(runtime.mainThread());
    // Empty options set no collector, so this test looks at the file alone.
    AnalyticsClient client(dir, http, {});
    client.LogEvent("level_start", {{"location", std::string("Hospital")},
                                    {"opponent", std::string("Charlie")},
                                    {"expert mode", std::int64_t{1}}});
    client.LogEvent("Scene loaded", {{"Scene name", std::string("Menu")}},
                    AnalyticsClient::kEngineChannel);

    auto lines = ReadLines(dir / AnalyticsClient::kEventsFileName);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["channel"], "game");
    EXPECT_EQ(lines[0]["install"], client.installId());
    EXPECT_TRUE(engine::InstallId::IsWellFormed(client.installId()));
    EXPECT_EQ(lines[0]["params"]["expert mode"], 1);
    EXPECT_THAT(lines[0]["time"].get<std::string>(),
                ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}\\.[0-9]{3}Z"));
    EXPECT_NE(lines[0]["id"], lines[1]["id"]);
    // Parameter order survives on disk.
    std::ifstream in(dir / AnalyticsClient::kEventsFileName);
    // The raw text is needed because nlohmann::json sorts object keys when it parses. The parsed
    // lines would put "expert mode" first, whatever the order on disk.
    std::string raw;
    std::getline(in, raw);
    EXPECT_LT(raw.find("\"location\""), raw.find("\"opponent\""));
    EXPECT_LT(raw.find("\"opponent\""), raw.find("\"expert mode\""));
    EXPECT_EQ(lines[1]["channel"], "engine");
    EXPECT_EQ(lines[1]["params"]["Scene name"], "Menu");
}

TEST_F(AnalyticsClientTest, InstallIdIsKeptPerInstallAndRandomAcrossInstalls) {
    engine::HttpClient http(runtime.mainThread());
    // The temporary client is gone at the end of the statement, so the next one can only get the
    // same id from disk.
    std::string first = AnalyticsClient(dir, http, {}).installId();
    EXPECT_EQ(AnalyticsClient(dir, http, {}).installId(), first);
    fs::path other = dir.string() + "_other";
    // This sibling path is not covered by the cleanup in the fixture, so it is removed here.
    fs::remove_all(other);
    EXPECT_NE(AnalyticsClient(other, http, {}).installId(), first);
    // A file that is not an id is kept aside and replaced.
    engine::AtomicFile::Write(other / AnalyticsClient::kInstallIdFileName, "machine-serial-123");
    std::string replaced = AnalyticsClient(other, http, {}).installId();
    EXPECT_TRUE(engine::InstallId::IsWellFormed(replaced));
    EXPECT_TRUE(
        fs::exists(other / (std::string(AnalyticsClient::kInstallIdFileName) + ".damaged")));
}

TEST_F(AnalyticsClientTest, BatchesGoOutInOrderAndTheMarkerFollowsTheCollector) {
    engine::HttpClient http(runtime.mainThread());
    // With two events per batch, five events leave as 2 + 2 + 1.
    AnalyticsClient client(dir, http, Upload(2));
    for (const char* name : {"a", "b", "c", "d", "e"})
        client.LogEvent(name);
    UploadUntilIdle(client);
    EXPECT_THAT(Batches(),
                ElementsAre(ElementsAre("a", "b"), ElementsAre("c", "d"), ElementsAre("e")));
    EXPECT_EQ(Marker(), client.log().size());
    EXPECT_EQ(installIds.front(), client.installId());

    // Events after the marker wait for the interval, then go alone.
    client.LogEvent("f");
    // The 1 s interval has not passed since the last upload, so this call must not send "f".
    client.Update(engine::Time::unscaledTime());
    EXPECT_EQ(Batches().size(), 3u);
    // These frames must carry the clock past the interval, or the event would still be waiting.
    runtime.StepFrames(70);
    UploadUntilIdle(client);
    ASSERT_EQ(Batches().size(), 4u);
    EXPECT_THAT(Batches().back(), ElementsAre("f"));
}

TEST_F(AnalyticsClientTest, AFailingCollectorKeepsTheBatchForTheNextLaunch) {
    // The collector still reads and records the batch but refuses it, so the marker must not move.
    status = 503;
    {
        engine::HttpClient http(runtime.mainThread());
        AnalyticsClient client(dir, http, Upload());
        client.LogEvent("first");
        client.LogEvent("second");
        UploadUntilIdle(client);
        EXPECT_TRUE(client.uploader().stoppedForThisLaunch());
        // No retry within the launch.
        client.LogEvent("third");
        // Well past the 1 s interval, so a missing retry cannot be put down to waiting for it.
        runtime.StepFrames(120);
        UploadUntilIdle(client);
    }
    EXPECT_EQ(Batches().size(), 1u);
    EXPECT_EQ(Marker(), 0u);

    status = 200;
    engine::HttpClient http(runtime.mainThread());
    AnalyticsClient nextLaunch(dir, http, Upload());
    UploadUntilIdle(nextLaunch);
    ASSERT_EQ(Batches().size(), 2u);
    // The refused events come first, followed by the one logged after the upload stopped, all in
    // one batch.
    EXPECT_THAT(Batches().back(), ElementsAre("first", "second", "third"));
    EXPECT_EQ(Marker(), nextLaunch.log().size());
}

TEST_F(AnalyticsClientTest, QuittingWithABatchInFlightLosesNothing) {
    hang = true;
    {
        engine::HttpClient http(runtime.mainThread());
        AnalyticsClient client(dir, http, Upload());
        client.LogEvent("in_flight");
        // A single Update starts the request, and the handler then holds it without answering.
        client.Update(engine::Time::unscaledTime());
        EXPECT_TRUE(client.uploader().inFlight());
        // The game quits here: the client and its HTTP thread go away unanswered.
    }
    // The latch stays open once released, so later requests would pass Hold at once even if hang
    // were still set.
    server.Release();
    hang = false;
    EXPECT_EQ(Marker(), 0u);

    engine::HttpClient http(runtime.mainThread());
    AnalyticsClient nextLaunch(dir, http, Upload());
    UploadUntilIdle(nextLaunch);
    // The released handler may record the first launch's batch as well, so the event can reach the
    // collector twice. For that reason only the last batch is checked, not the count.
    EXPECT_THAT(Batches().back(), ElementsAre("in_flight"));
    EXPECT_EQ(Marker(), nextLaunch.log().size());
}

TEST_F(AnalyticsClientTest, ALineCutShortByACrashIsSkipped) {
    // The fixture removed the directory, and an ofstream does not create one.
    fs::create_directories(dir);
    {
        std::ofstream file(dir / AnalyticsClient::kEventsFileName, std::ios::binary);
        file << R"({"id":"1","name":"before_crash","params":{}})"
             << "\n"
             << R"({"id":"2","name":"cut_sh)";
    }
    engine::HttpClient http(runtime.mainThread());
    AnalyticsClient client(dir, http, Upload());
    // The file ends in half a line without a newline. The new event must not be joined to that
    // fragment, or it would be lost with it.
    client.LogEvent("after_restart");
    UploadUntilIdle(client);
    ASSERT_EQ(Batches().size(), 1u);
    EXPECT_THAT(Batches()[0], ElementsAre("before_crash", "after_restart"));
    // The marker also moves past the broken line, so that line does not hold up later uploads.
    EXPECT_EQ(Marker(), client.log().size());
}

TEST_F(AnalyticsClientTest, WithoutACollectorEventsOnlyStayOnDisk) {
    engine::HttpClient http(runtime.mainThread());
    AnalyticsClient client(dir, http, {});
    client.LogEvent("local_only");
    // Long enough for an upload interval to pass, had a collector been set.
    runtime.StepFrames(120);
    client.Update(engine::Time::unscaledTime());
    EXPECT_FALSE(client.uploader().inFlight());
    EXPECT_TRUE(Batches().empty());
    EXPECT_EQ(ReadLines(dir / AnalyticsClient::kEventsFileName).size(), 1u);
}

}  // namespace
