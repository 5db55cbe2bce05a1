// What a hostile or mistaken settings.json can point the game at: a device that never ends, a
// pipe, a directory, a huge file, a server that streams without end or never answers, and
// time-outs of infinity or a fraction of a millisecond. Every download ends, bounded in size,
// with a result that says why; every time-out lands in a sane range.
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "game/services/Settings.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

namespace fs = std::filesystem;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using storage_test::LogCapture;
using storage_test::TemporaryDirectory;

// Equal to 1048576, the figure the two "larger than" errors in the table below quote, so a change
// here has to reach those strings too.
constexpr std::size_t kCap = 1u << 20;                  ///< the documents' size limit [bytes]
// 3221225472 bytes, more than a signed 32-bit integer can hold; the ull suffix keeps the shift
// itself from overflowing int.
constexpr std::uintmax_t kHugeFileBytes = 3ull << 30;   ///< sparse, so it costs no disk [bytes]
// 64 times kCap, so a client that keeps to its limit stops long before the server does, while a
// client that doesn't still lets the test end.
constexpr std::size_t kEndlessStreamLimit = 64u << 20;  ///< the server gives up after [bytes]

// One row of the table: a URL, the time-out to use and the outcome expected. Each row is run
// twice, blocking and through Send, and both ways must give the same result.
struct Download {
    const char* name;
    std::string url;
    float timeoutSeconds;
    HttpResult expected;
    const char* error;  ///< part of the error, empty for a good read
};

TEST(HostileSettingsTest, EveryDownloadEndsBoundedWhateverTheUrlPointsAt) {
    TemporaryDirectory directory;
    const fs::path good = directory.path() / "remote_config.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before anything reads it.
    std::ofstream(good) << R"({"Price": 450})";
    const fs::path huge = directory.path() / "huge.json";
    std::ofstream(huge) << "{";
    fs::resize_file(huge, kHugeFileBytes);
    const fs::path pipe = directory.path() / "pipe.json";
    // Nothing ever opens the writing end, so a plain blocking open for reading would wait for
    // ever; the row for the pipe expects a refusal instead.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);

    nokthar_test::LoopbackServer server;
    server.server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
        // The provider is called again with a growing offset until it returns false. At 65536
        // bytes a call that is at most 1024 chunks; a write that fails because the client has gone
        // ends it sooner.
        res.set_chunked_content_provider(
            "application/json", [](std::size_t offset, httplib::DataSink& sink) {
                const std::string chunk(64 * 1024, ' ');
                return offset < kEndlessStreamLimit && sink.write(chunk.data(), chunk.size());
            });
    });
    server.server.Get("/stalled", [&server](const httplib::Request&, httplib::Response& res) {
        server.Hold(std::chrono::milliseconds(15000));
        res.set_content("{}", "application/json");
    });
    server.Start();

    const float infinity = std::numeric_limits<float>::infinity();
    const std::vector<Download> downloads = {
        {"a good document", "file://" + good.string(), 3.0f, HttpResult::Ok, ""},
        {"a good document, infinite time-out", "file://" + good.string(), infinity, HttpResult::Ok,
         ""},
        {"/dev/zero", "file:///dev/zero", 3.0f, HttpResult::InvalidRequest, "not a regular file"},
        {"a pipe", "file://" + pipe.string(), 3.0f, HttpResult::InvalidRequest,
         "not a regular file"},
        {"a directory", "file://" + directory.path().string(), 3.0f, HttpResult::InvalidRequest,
         "is a directory"},
        {"a 3 GB file", "file://" + huge.string(), 3.0f, HttpResult::TooLarge,
         "larger than the 1048576 bytes"},
        {"a server that streams without end", server.Url("/endless"), 30.0f, HttpResult::TooLarge,
         "larger than the 1048576 bytes"},
        {"a stalled server, 0.5 ms time-out", server.Url("/stalled"), 0.0005f, HttpResult::Timeout,
         ""},
    };

    engine::Runtime runtime;
    // Declared after the runtime whose main thread it is given, so it is destroyed first.
    HttpClient client(runtime.mainThread());
    for (const Download& download : downloads) {
        HttpRequest request;
        request.url = download.url;
        request.timeoutSeconds = download.timeoutSeconds;
        // Connecting gets the same limit as the request, so the extreme values in the table reach
        // both settings.
        request.connectTimeoutSeconds = download.timeoutSeconds;
        request.maxBodyBytes = kCap;
        for (const bool blocking : {false, true}) {
            SCOPED_TRACE(std::string(download.name) +
                         (blocking ? ", blocking" : ", on the I/O thread"));
            // Fresh for each pass, so a response from the pass before can't be taken for this
            // one's.
            std::optional<HttpResponse> got;
            if (blocking) {
                got = HttpClient::SendBlocking(request);
            } else {
                client.Send(request, [&got](const HttpResponse& response) { got = response; });
                // The 60 s allowed here is twice the longest finite time-out in the table, so the
                // request's own limit should strike first. It has to be an ASSERT, since the
                // checks below dereference `got`.
                ASSERT_TRUE(nokthar_test::StepUntil(
                    runtime, [&] { return got.has_value(); }, std::chrono::milliseconds(60000)));
            }
            EXPECT_EQ(got->result, download.expected)
                << engine::ToString(got->result) << ": " << got->error;
            // An empty expected text is found at position 0 of any string, so those rows check
            // only the result and the size.
            EXPECT_NE(got->error.find(download.error), std::string::npos) << got->error;
            // Holds for refused downloads as well: a TooLarge response may not carry more than the
            // limit either.
            EXPECT_LE(got->body.size(), kCap);
        }
    }
}

struct TimeOutSetting {
    const char* json;
    float fetchSeconds;   ///< what the game uses [s]
    float uploadSeconds;  ///< [s]
    const char* said;     ///< part of what the log says
};

// 1e39 fits a double but not a float, where it would become infinity, and 1e-300 would become 0 as
// a float; both are expected at the nearest end of the range. A literal 0 or a string gives the
// default instead.
TEST(HostileSettingsTest, TimeOutsLandInASaneRange) {
    const game::Settings defaults = game::Settings::Defaults(NOKTHAR_CONTENT_DIR);
    const std::vector<TimeOutSetting> cases = {
        {R"({"remoteConfigFetchTimeoutSeconds": 1e39})", 60.0f,
         defaults.analyticsUploadIntervalSeconds, "outside 0.1..60 s; using 60 s"},
        {R"({"remoteConfigFetchTimeoutSeconds": 0.0005})", 0.1f,
         defaults.analyticsUploadIntervalSeconds, "outside 0.1..60 s; using 0.1 s"},
        {R"({"remoteConfigFetchTimeoutSeconds": 1e-300})", 0.1f,
         defaults.analyticsUploadIntervalSeconds, "using 0.1 s"},
        {R"({"remoteConfigFetchTimeoutSeconds": 0})", defaults.remoteConfigFetchTimeoutSeconds,
         defaults.analyticsUploadIntervalSeconds, "must be a number of seconds above 0"},
        {R"({"remoteConfigFetchTimeoutSeconds": "soon"})", defaults.remoteConfigFetchTimeoutSeconds,
         defaults.analyticsUploadIntervalSeconds, "must be a number of seconds above 0"},
        {R"({"analyticsUploadIntervalSeconds": 1e39})", defaults.remoteConfigFetchTimeoutSeconds,
         3600.0f, "outside 1..3600 s; using 3600 s"},
        {R"({"analyticsUploadIntervalSeconds": 0.0005})", defaults.remoteConfigFetchTimeoutSeconds,
         1.0f, "using 1 s"},
        {R"({"remoteConfigFetchTimeoutSeconds": 5, "analyticsUploadIntervalSeconds": 10})", 5.0f,
         10.0f, ""},
    };
    for (const TimeOutSetting& setting : cases) {
        SCOPED_TRACE(setting.json);
        TemporaryDirectory directory;
        std::ofstream(directory.path() / game::Settings::kFileName) << setting.json;
        // Begun anew for each case and before Load, so the text checked below comes from this load
        // alone.
        LogCapture log;
        const game::Settings settings = game::Settings::Load(directory.path(), NOKTHAR_CONTENT_DIR);
        EXPECT_FLOAT_EQ(settings.remoteConfigFetchTimeoutSeconds, setting.fetchSeconds);
        EXPECT_FLOAT_EQ(settings.analyticsUploadIntervalSeconds, setting.uploadSeconds);
        EXPECT_TRUE(std::isfinite(settings.remoteConfigFetchTimeoutSeconds));
        // Settings that are in range must leave the log wholly empty; searching for an empty text
        // would pass whatever was logged.
        if (*setting.said)
            EXPECT_NE(log.Text().find(setting.said), std::string::npos) << log.Text();
        else
            EXPECT_EQ(log.Text(), "");
    }
}

}  // namespace
