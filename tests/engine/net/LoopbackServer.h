#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace nokthar_test {

// A cpp-httplib server on 127.0.0.1 and a free port, running on its own thread for one test.
// Handlers that should hang call Hold(); the destructor releases them so teardown never waits.
class LoopbackServer {
public:
    LoopbackServer() { port_ = server.bind_to_any_port("127.0.0.1"); }
    ~LoopbackServer() {
        Release();
        server.stop();
        if (thread_.joinable())
            thread_.join();
    }
    void Start() {
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Blocks a handler until Release or the bound, whichever comes first.
    void Hold(std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
        std::unique_lock lock(mutex_);
        released_.wait_for(lock, bound, [this] { return releasedFlag_; });
    }
    void Release() {
        {
            std::lock_guard lock(mutex_);
            releasedFlag_ = true;
        }
        released_.notify_all();
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool releasedFlag_ = false;
};

// An empty directory of this test alone: test cases may run side by side in separate processes.
inline std::filesystem::path FreshTestDirectory(const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        prefix + "_" +
        (test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("none")) +
        "_" + std::to_string(::getpid());
    auto dir = std::filesystem::path(::testing::TempDir()) / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Steps frames until the predicate holds or a wall-clock bound passes; real I/O needs real time.
inline bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done,
                      std::chrono::milliseconds bound = std::chrono::milliseconds(5000)) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        runtime.StepFixed();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace nokthar_test
