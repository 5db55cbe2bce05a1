/*
 * Tests the HTTP client against a local server with fixed routes, plus file URLs and malformed
 * ones. Requests run off the main thread, and their results wait in the runtime's main thread
 * queue until a frame is stepped, so a test has to step frames to see a callback. Several tests
 * depend on that gap between an answer arriving and being handed over, to check cancelling and
 * destroying the client.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpResult;
using nokthar_test::LoopbackServer;
using nokthar_test::StepUntil;

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() {
        server.server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello there", "text/plain");
        });
        // Puts the X-Install header, the body and the content type into the answer, so one
        // response shows that all three were sent.
        server.server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Install") + "|" + req.body,
                            req.get_header_value("Content-Type"));
        });
        // Holds for up to 5 s unless the server is released, and the fixture's teardown releases
        // it.
        server.server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.Hold();
            res.set_content("late", "text/plain");
        });
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2 * 1024 * 1024, 'x'), "application/octet-stream");
        });
        // Started after the routes are in place, as the server begins to accept requests here.
        server.Start();
    }

    // Sends and steps frames until the completion ran; records the thread it ran on.
    HttpResponse SendAndWait(HttpRequest request) {
        std::optional<HttpResponse> got;
        client.Send(std::move(request), [&](const HttpResponse& response) {
            got = response;
            completionThread = std::this_thread::get_id();
        });
        // If nothing arrives within the 5 s bound, the test is marked failed and the caller gets a
        // default response instead of reading an empty optional.
        EXPECT_TRUE(StepUntil(runtime, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }

    engine::Runtime runtime;
    LoopbackServer server;
    // Declared after the runtime and the server, so it is built with a live queue and destroyed
    // before both.
    HttpClient client{runtime.mainThread()};
    std::thread::id completionThread;
};

TEST_F(HttpClientTest, GetDeliversTheBodyOnTheMainThread) {
    HttpRequest request;
    request.url = server.Url("/hello");
    HttpResponse response = SendAndWait(request);
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "hello there");
    EXPECT_EQ(response.headers["content-type"], "text/plain");
    // SendAndWait noted the thread inside the callback, so this shows where the completion ran.
    EXPECT_EQ(completionThread, std::this_thread::get_id());
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
    HttpRequest request;
    request.method = engine::HttpMethod::Post;
    request.url = server.Url("/echo");
    request.body = R"({"events":[1,2]})";
    request.headers = {{"Content-Type", "application/json"}, {"X-Install", "abc123"}};
    HttpResponse response = SendAndWait(request);
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, R"(abc123|{"events":[1,2]})");
    EXPECT_EQ(response.headers["content-type"], "application/json");
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
    HttpRequest request;
    request.url = server.Url("/slow");
    // Far below the 5 s hold of the route, so the client's own timeout ends the request.
    request.timeoutSeconds = 0.2f;
    HttpResponse response = SendAndWait(request);
    EXPECT_EQ(response.result, HttpResult::Timeout);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, CancelEndsAHangingRequestWithCancelled) {
    std::optional<HttpResponse> got;
    auto id = client.Get(server.Url("/slow"), [&](const HttpResponse& r) { got = r; });
    runtime.StepFrames(3);
    client.Cancel(id);
    // Cancelling does not drop the callback; it still runs on a stepped frame, with the Cancelled
    // result.
    ASSERT_TRUE(StepUntil(runtime, [&] { return got.has_value(); }));
    EXPECT_EQ(got->result, HttpResult::Cancelled);
    EXPECT_EQ(client.inFlight(), 0u);
}

TEST_F(HttpClientTest, CancelWinsOverAnAnswerNotYetHandedToTheGame) {
    std::optional<HttpResponse> got;
    auto id = client.Get(server.Url("/hello"), [&](const HttpResponse& r) { got = r; });
    // Wait for the answer to reach the queue without draining it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The loop must not step the runtime, since a step would hand the answer over before Cancel is
    // called. A queue that is no longer empty shows the answer has arrived.
    while (runtime.mainThread().Empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    client.Cancel(id);
    // One step drains the queue. The finished answer is waiting there, but the callback must see
    // Cancelled and an empty body.
    runtime.StepFixed();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->result, HttpResult::Cancelled);
    EXPECT_TRUE(got->body.empty());
}

TEST_F(HttpClientTest, FailuresAreReportedAsErrors) {
    const auto dir = nokthar_test::FreshTestDirectory("http_client_files");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the request reads it.
    std::ofstream(dir / "doc.json") << R"({"a":1})";

    struct Case {
        std::string url;
        HttpResult result;
        int status;
        std::string body;
    };
    const Case cases[] = {
        {server.Url("/hello"), HttpResult::Ok, 200, "hello there"},
        {server.Url("/missing"), HttpResult::HttpStatus, 404, ""},
        {"file://" + (dir / "doc.json").string(), HttpResult::Ok, 0, R"({"a":1})"},
        {"file://" + (dir / "absent.json").string(), HttpResult::TransportError, 0, ""},
        {"ftp://127.0.0.1/x", HttpResult::InvalidRequest, 0, ""},
        {"not a url", HttpResult::InvalidRequest, 0, ""},
    };
    // Requests that cannot be sent, such as "not a url", report through the callback like the
    // rest. File URLs have no HTTP status and keep 0 even on success, while a 404 keeps its status
    // under the HttpStatus result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.url = c.url;
        HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.result, c.result)
            << engine::ToString(response.result) << ": " << response.error;
        EXPECT_EQ(response.status, c.status);
        if (c.result == HttpResult::Ok) {
            EXPECT_EQ(response.body, c.body);
        }
        EXPECT_EQ(response.ok(), c.result == HttpResult::Ok);
        // An error text is present exactly when the result is not Ok.
        EXPECT_EQ(response.error.empty(), c.result == HttpResult::Ok);
    }
}

TEST_F(HttpClientTest, ProgressReachesTheMainThreadAndEndsAtTheFullSize) {
    const auto mainId = std::this_thread::get_id();
    std::uint64_t lastReceived = 0;
    std::uint64_t lastTotal = 0;
    int calls = 0;
    // Counted rather than asserted at once, so a wrong thread gives one failure at the end and not
    // one per call.
    int callsOffMainThread = 0;
    HttpRequest request;
    request.url = server.Url("/big");
    request.onProgress = [&](std::uint64_t received, std::uint64_t total) {
        ++calls;
        if (std::this_thread::get_id() != mainId)
            ++callsOffMainThread;
        // Progress may repeat a value but must not go back.
        EXPECT_GE(received, lastReceived);
        lastReceived = received;
        lastTotal = total;
    };
    HttpResponse response = SendAndWait(request);
    ASSERT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body.size(), 2u * 1024 * 1024);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(callsOffMainThread, 0);
    // The last progress call must come before the completion and report the full 2 MiB, 2097152
    // bytes.
    EXPECT_EQ(lastReceived, response.body.size());
    EXPECT_EQ(lastTotal, response.body.size());
}

TEST_F(HttpClientTest, DestroyingTheClientAbandonsRequestsWithoutCallingBack) {
    bool called = false;
    {
        HttpClient shortLived(runtime.mainThread());
        shortLived.Get(server.Url("/slow"), [&](const HttpResponse&) { called = true; });
        shortLived.Get(server.Url("/hello"), [&](const HttpResponse&) { called = true; });
        // Gives the quick request time to finish and queue its completion while the slow one is
        // still held, so destruction meets both a waiting result and a running request.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    server.Release();
    // Drains the queue after the client is gone; a completion left in it must not reach the
    // callback.
    runtime.StepFrames(5);
    EXPECT_FALSE(called);
}

TEST(HttpClientBlockingTest, SendBlockingReadsAFile) {
    const auto file = nokthar_test::FreshTestDirectory("http_blocking") / "blocking.txt";
    std::ofstream(file) << "tool data";
    HttpRequest request;
    request.url = "file://" + file.string();
    // Needs no client object, runtime or stepped frames, as the response is the return value.
    HttpResponse response = HttpClient::SendBlocking(request);
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.body, "tool data");
}

}  // namespace
