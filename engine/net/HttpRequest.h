#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Probe opens the connection (with TLS for https) and sends no request; for file:// it checks
// that the file can be read.
enum class HttpMethod { Get, Post, Head, Probe };

// Where a request's completion runs. Almost everything wants the main thread; a reachability
// probe that only flips a flag may finish on the I/O thread.
enum class HttpDelivery { MainThread, IoThread };

struct HttpRequest {
    static constexpr std::size_t kDefaultMaxBodyBytes = 8u << 20;  ///< [bytes]

    HttpMethod method = HttpMethod::Get;
    std::string url;                                           // http://, https:// or file://
    std::vector<std::pair<std::string, std::string>> headers;  // name, value
    std::string body;                                          // sent with Post
    // Time-outs are honoured for file:// too, and brought into [1 ms, 1 day] when not 0.
    float timeoutSeconds = 30.0f;         ///< whole transfer, 0 = no limit [s]
    float connectTimeoutSeconds = 10.0f;  ///< connection set-up [s]
    // The largest answer taken; a longer one ends the transfer as TooLarge. Every download
    // has one, a file:// read included.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;  ///< [bytes]
    HttpDelivery delivery = HttpDelivery::MainThread;
    // Called on the main thread while the transfer runs; totals are 0 while unknown.
    std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
};

}  // namespace engine
