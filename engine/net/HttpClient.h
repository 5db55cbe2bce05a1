#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

using HttpRequestId = std::uint64_t;

// HTTP(S) and file:// transfers on one I/O thread (a libcurl multi handle). Completions and
// progress are posted to the main-thread queue, so game callbacks never race the frame.
// Only http, https and file are allowed, redirects only to http and https, and TLS peers are
// always verified.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadQueue& mainThread);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Abandons whatever is in flight; no callback runs after this.
    ~HttpClient();

    // The completion runs exactly once: with the answer, an error, or Cancelled.
    HttpRequestId Send(HttpRequest request, Completion onDone);
    HttpRequestId Get(std::string url, Completion onDone);
    HttpRequestId Post(std::string url, std::string body, std::string contentType,
                       Completion onDone);

    // A cancelled request completes with Cancelled even when its answer was already on the way.
    void Cancel(HttpRequestId id);
    std::size_t inFlight() const;

    // Blocks the calling thread; for tools and start-up code that has nothing else to do.
    static HttpResponse SendBlocking(const HttpRequest& request);

    struct Transfer;  // one request in flight; opaque outside HttpClient.cpp

private:
    void IoLoop();
    void Complete(Transfer& transfer, HttpResponse response);

    MainThreadQueue& mainThread_;
    void* multi_ = nullptr;  // CURLM*

    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> pending_;
    std::unordered_map<HttpRequestId, std::shared_ptr<Transfer>> active_;  // by id, all in flight
    HttpRequestId nextId_ = 1;
    bool stopping_ = false;
    // Cleared by the destructor so that callbacks still queued for the main thread do nothing.
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);

    std::thread io_;
};

}  // namespace engine
