/*
 * Exercises the remote configuration client and the remote settings reader against a loopback HTTP
 * server and files in a test directory. Requests go out asynchronously, so the fixtures' helpers
 * step the runtime until the completion callback has run and then hand its result back as a plain
 * value. The config tests follow a value through its sources: static when nobody knows the key,
 * default once set, remote after a fetch, and remote again when a later client reads the cache
 * file. Failed fetches must leave the active values as they were. The dependency check is the
 * exception to the stepping, as it finishes without frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/net/AtomicFile.h"
#include "engine/net/RemoteConfigClient.h"
#include "engine/net/RemoteSettings.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

using engine::DependencyStatus;
using engine::RemoteConfigClient;
using engine::RemoteConfigOptions;
using engine::RemoteTaskStatus;
using engine::RemoteValueSource;
using nokthar_test::LoopbackServer;
using nokthar_test::StepUntil;
namespace fs = std::filesystem;

fs::path FreshDirectory(const std::string& name) {
    return nokthar_test::FreshTestDirectory("nokthar_" + name);
}

// Every client a test makes through Options shares one cache file, which lets a second client
// stand for the next launch. The runtime is declared before the HTTP client because the latter is
// built from the runtime's main thread queue.
class RemoteConfigClientTest : public ::testing::Test {
protected:
    RemoteConfigClientTest() : dir(FreshDirectory("remote_config")) {
        // The handler reads the document member at request time, so a test changes what the next
        // fetch receives by assigning to it.
        server.server.Get("/config.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(document, "application/json");
        });
        server.server.Get("/never-answers",
                          [this](const httplib::Request&, httplib::Response&) { server.Hold(); });
        server.Start();
    }
    // The two-second timeouts stay below the five-second deadline of the dependency test, so a
    // silent server is reported before that wait gives up.
    RemoteConfigOptions Options(std::string url) {
        RemoteConfigOptions options;
        options.url = std::move(url);
        options.cacheFile = dir / "remote_config.json";
        options.fetchTimeoutSeconds = 2.0f;
        options.checkTimeoutSeconds = 2.0f;
        return options;
    }
    // Starts a fetch and steps the runtime until the callback has filled the result. Should it
    // never come, the fallback is Canceled, which no test here expects, so the caller's status
    // check fails as well.
    std::pair<RemoteTaskStatus, bool> Fetch(RemoteConfigClient& client) {
        std::optional<std::pair<RemoteTaskStatus, bool>> result;
        client.FetchAndActivateAsync(
            [&](RemoteTaskStatus status, bool activated) { result.emplace(status, activated); });
        EXPECT_TRUE(StepUntil(runtime, [&] { return result.has_value(); }));
        return result.value_or(std::pair{RemoteTaskStatus::Canceled, false});
    }

    engine::Runtime runtime;
    LoopbackServer server;
    engine::HttpClient http{runtime.mainThread()};
    fs::path dir;
    std::string document = R"({"Price": 450, "Name": "Hard", "Flag": true, "Empty": null})";
};

TEST_F(RemoteConfigClientTest, FetchedValuesWinOverDefaultsAndAreCachedForTheNextLaunch) {
    {
        RemoteConfigClient client(http, runtime.mainThread(), Options(server.Url("/config.json")));
        bool defaultsSet = false;
        client.SetDefaultsAsync({{"Price", std::int64_t{300}}, {"Other", std::string("x")}},
                                [&](RemoteTaskStatus status) {
                                    defaultsSet = status == RemoteTaskStatus::RanToCompletion;
                                });
        // The callback of SetDefaultsAsync is delivered by a step of the runtime, not inside the
        // call, so the flag is checked only after one step.
        runtime.StepFixed();
        ASSERT_TRUE(defaultsSet);
        // The default was given as an integer, yet it can be read as text: 300 becomes "300".
        EXPECT_EQ(client.GetValue("Price").StringValue(), "300");
        EXPECT_EQ(client.GetValue("Price").source(), RemoteValueSource::Default);

        auto [status, activated] = Fetch(client);
        EXPECT_EQ(status, RemoteTaskStatus::RanToCompletion);
        EXPECT_TRUE(activated);
        EXPECT_EQ(client.GetValue("Price").LongValue(), 450);
        EXPECT_EQ(client.GetValue("Price").source(), RemoteValueSource::Remote);
        EXPECT_EQ(client.GetValue("Name").StringValue(), "Hard");
        // Non-string JSON values also have a text form: true reads as "true" and null as an empty
        // string.
        EXPECT_EQ(client.GetValue("Flag").StringValue(), "true");
        EXPECT_EQ(client.GetValue("Empty").StringValue(), "");
        // A key the document lacks keeps its default after activation; a key with neither a remote
        // value nor a default reports Static.
        EXPECT_EQ(client.GetValue("Other").source(), RemoteValueSource::Default);
        EXPECT_EQ(client.GetValue("Unknown").source(), RemoteValueSource::Static);
        // Once the fetch has completed, nothing with .tmp in its name may remain beside the cache
        // file.
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << "temporary left behind: " << entry.path();

        // The server sends the same document again: the fetch succeeds, but nothing is activated
        // because no value differs.
        EXPECT_EQ(Fetch(client), std::pair(RemoteTaskStatus::RanToCompletion, false));
    }
    // Next launch, the server is gone: the cached values still answer.
    RemoteConfigClient offline(http, runtime.mainThread(), Options("http://127.0.0.1:1/none"));
    // Read before this client has fetched anything, so 450 can only come from the cache file. Its
    // source is still Remote, not Default.
    EXPECT_EQ(offline.GetValue("Price").StringValue(), "450");
    EXPECT_EQ(offline.GetValue("Price").source(), RemoteValueSource::Remote);
    // Nothing is expected to listen on port 1, so the fetch faults, and the cached values must
    // survive that failure.
    EXPECT_EQ(Fetch(offline).first, RemoteTaskStatus::Faulted);
    EXPECT_EQ(offline.GetValue("Name").StringValue(), "Hard");
}

TEST_F(RemoteConfigClientTest, ABadDocumentActivatesNothing) {
    RemoteConfigClient client(http, runtime.mainThread(), Options(server.Url("/config.json")));
    // A good fetch comes first, so that there are active values for the bad documents to damage.
    ASSERT_EQ(Fetch(client).first, RemoteTaskStatus::RanToCompletion);
    // Three ways to be bad: text that is no JSON, valid JSON whose root is an array instead of an
    // object, and an object cut off before its closing brace. Each arrives in a successful HTTP
    // response, so the fault has to come from reading the body.
    for (const char* bad : {"not json at all", "[1, 2, 3]", R"({"Price": 1)"}) {
        SCOPED_TRACE(bad);
        document = bad;
        EXPECT_EQ(Fetch(client).first, RemoteTaskStatus::Faulted);
        EXPECT_EQ(client.GetValue("Price").StringValue(), "450");
    }
}

TEST_F(RemoteConfigClientTest, ADamagedCacheIsKeptAsideAndDefaultsServe) {
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the client is constructed.
    std::ofstream(dir / "remote_config.json") << "{ half a docu";
    RemoteConfigClient client(http, runtime.mainThread(), Options(server.Url("/config.json")));
    client.SetDefaultsAsync({{"Price", std::int64_t{300}}}, {});
    runtime.StepFixed();
    EXPECT_EQ(client.GetValue("Price").StringValue(), "300");
    // Asserted rather than expected, because the next line dereferences the result of reading this
    // file.
    ASSERT_TRUE(fs::exists(dir / "remote_config.json.damaged"));
    // The text is kept byte for byte under the cache file's name with .damaged added.
    EXPECT_EQ(*engine::AtomicFile::Read(dir / "remote_config.json.damaged"), "{ half a docu");
}

// Any HTTP answer counts as available, even for a page that does not exist, and so does a server
// that takes the request and stays silent. Only a missing file or a refused connection is
// unreachable, and an empty URL is reported separately as not configured.
TEST_F(RemoteConfigClientTest, DependencyCheckNeedsAConfiguredReachableUrl) {
    std::ofstream(dir / "present.json") << "{}";
    struct Case {
        std::string url;
        DependencyStatus expected;
    };
    const Case cases[] = {
        {"", DependencyStatus::UnavailableNotConfigured},
        {"file://" + (dir / "present.json").string(), DependencyStatus::Available},
        {"file://" + (dir / "absent.json").string(), DependencyStatus::UnavailableUnreachable},
        {server.Url("/config.json"), DependencyStatus::Available},
        {server.Url("/no-such-page"), DependencyStatus::Available},  // the server is there
        {server.Url("/never-answers"), DependencyStatus::Available},
        {"http://127.0.0.1:1/closed", DependencyStatus::UnavailableUnreachable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        RemoteConfigClient client(http, runtime.mainThread(), Options(c.url));
        // Atomic because the callback writes from another thread while this one polls. The status
        // is stored before the flag, so once done reads true the status is the final one.
        std::atomic<bool> done{false};
        std::atomic<DependencyStatus> status{DependencyStatus::Available};
        client.CheckDependencies([&](DependencyStatus s) {
            status = s;
            done = true;
        });
        // Completes on the I/O thread: no frames needed.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The status starts as Available, so without this assertion a check that never completed
        // would pass the cases that expect Available.
        ASSERT_TRUE(done);
        EXPECT_EQ(status.load(), c.expected) << engine::ToString(status.load());
    }
}

TEST(RemoteConfigValueTest, IntegerReadAcceptsOnlyPlainDecimalDigits) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> expected;
    };
    // 5000000000 does not fit in 32 bits and must come through whole, while the twenty-digit
    // number exceeds the 64-bit maximum of 9223372036854775807 and gives no value instead of a
    // clamped one. "1.5" shows that digits followed by other text are refused too, not read as 1.
    const Case cases[] = {
        {"42", 42},
        {"-7", -7},
        {"5000000000", 5000000000LL},
        {" 42", std::nullopt},
        {"+5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::RemoteConfigValue value(c.text, RemoteValueSource::Remote);
        EXPECT_EQ(value.LongValue(), c.expected);
    }
}

class RemoteSettingsTest : public ::testing::Test {
protected:
    // No handlers are registered on this server, so any path requested from it answers 404.
    RemoteSettingsTest() : dir(FreshDirectory("remote_settings")) { server.Start(); }
    // Listens for one refresh and returns its update. The listener refers to a local variable, so
    // it is unsubscribed before the function returns.
    engine::RemoteSettingsUpdate Refresh(engine::RemoteSettings& settings) {
        std::optional<engine::RemoteSettingsUpdate> got;
        int token = settings.Subscribe([&](const auto& update) { got = update; });
        settings.Refresh();
        EXPECT_TRUE(StepUntil(runtime, [&] { return got.has_value(); }));
        settings.Unsubscribe(token);
        return got.value_or(engine::RemoteSettingsUpdate{});
    }
    engine::Runtime runtime;
    LoopbackServer server;
    engine::HttpClient http{runtime.mainThread()};
    fs::path dir;
};

TEST_F(RemoteSettingsTest, CompletedCarriesTheOutcomeAndValues) {
    std::ofstream(dir / "settings.json") << R"({"FirstTimePlayingDifficulty": "Hard"})";
    engine::RemoteSettings fromFile(http, "file://" + (dir / "settings.json").string(), 2.0f);
    auto update = Refresh(fromFile);
    EXPECT_TRUE(update.wasUpdatedFromServer);
    EXPECT_TRUE(update.settingsChanged);
    // A file read reports 200 like a successful HTTP answer, so callers need not treat file URLs
    // differently.
    EXPECT_EQ(update.serverResponse, 200);
    EXPECT_EQ(fromFile.GetString("FirstTimePlayingDifficulty", "Normal"), "Hard");
    // The file has not been touched since the first refresh, so the second one reports no change.
    EXPECT_FALSE(Refresh(fromFile).settingsChanged);

    engine::RemoteSettings missing(http, server.Url("/absent"), 2.0f);
    update = Refresh(missing);
    EXPECT_FALSE(update.wasUpdatedFromServer);
    EXPECT_EQ(update.serverResponse, 404);
    EXPECT_EQ(missing.GetString("FirstTimePlayingDifficulty", "Normal"), "Normal");
}

TEST_F(RemoteSettingsTest, UnsubscribedListenersHearNothing) {
    std::ofstream(dir / "settings.json") << "{}";
    engine::RemoteSettings settings(http, "file://" + (dir / "settings.json").string(), 2.0f);
    int heard = 0;
    int token = settings.Subscribe([&](const auto&) { ++heard; });
    settings.Unsubscribe(token);
    // The helper subscribes a listener of its own and waits for it, so the notification is known
    // to have gone out when the count is checked.
    Refresh(settings);
    EXPECT_EQ(heard, 0);
}

}  // namespace
