/*
 * Times reads, writes and opening of the preferences store, plain and secure. Each benchmark makes
 * its own temporary directory and then a session, which lives in memory for argument 0 and in that
 * directory for argument 1, so the two rows show what the disk adds. The directory is declared
 * before the session, so the session is closed before its files are deleted.
 */
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/storage/PreferencesSession.h"

namespace {

// A throw-away data directory on the same disk as the player's would be.
class BenchDirectory {
public:
    BenchDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nokthar-bench-XXXXXX");
        // mkdtemp replaces the six X characters in place, so it needs the string's own writable
        // buffer, and pattern then holds the real name. If it fails, path_ stays empty.
        if (::mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~BenchDirectory() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::unique_ptr<engine::PreferencesSession> OpenSession(const BenchDirectory& directory,
                                                        bool onDisk) {
    // Keeps log messages below warning level from being written while the timed loops run.
    spdlog::set_level(spdlog::level::warn);
    return onDisk ? engine::PreferencesSession::OpenFile(directory.path())
                  : engine::PreferencesSession::OpenInMemory();
}

// One durable write, as an options slider or a round's end makes it.
void BM_PrefsSetFloat(benchmark::State& state) {
    BenchDirectory directory;
    auto session = OpenSession(directory, state.range(0) != 0);
    float volume = 0.0f;
    for (auto _ : state) {
        // Moves the value on before each write, so the store is not handed the same number over
        // and over.
        volume += 0.01f;
        benchmark::DoNotOptimize(session->prefs().SetFloat("musicVolume", volume));
    }
}
BENCHMARK(BM_PrefsSetFloat)->ArgName("onDisk")->Arg(0)->Arg(1);

void BM_PrefsGetFloat(benchmark::State& state) {
    BenchDirectory directory;
    auto session = OpenSession(directory, state.range(0) != 0);
    // The key has to exist first, or the loop would time the fallback to the default of 1.0
    // instead of a stored value.
    session->prefs().SetFloat("musicVolume", 0.5f);
    for (auto _ : state)
        benchmark::DoNotOptimize(session->prefs().GetFloat("musicVolume", 1.0f));
}
BENCHMARK(BM_PrefsGetFloat)->ArgName("onDisk")->Arg(0)->Arg(1);

// A signed write and a verified read of the wallet.
void BM_SecureSetInt(benchmark::State& state) {
    BenchDirectory directory;
    auto session = OpenSession(directory, state.range(0) != 0);
    int coins = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(session->secure().SetInt("COINS", ++coins));
}
BENCHMARK(BM_SecureSetInt)->ArgName("onDisk")->Arg(0)->Arg(1);

void BM_SecureGetInt(benchmark::State& state) {
    BenchDirectory directory;
    auto session = OpenSession(directory, state.range(0) != 0);
    session->secure().SetInt("COINS", 1250);
    for (auto _ : state)
        benchmark::DoNotOptimize(session->secure().GetInt("COINS"));
}
BENCHMARK(BM_SecureGetInt)->ArgName("onDisk")->Arg(0)->Arg(1);

// Start-up cost: opening and checking an existing database with a played-in amount of keys.
void BM_OpenExistingDatabase(benchmark::State& state) {
    BenchDirectory directory;
    {
        // The inner scope closes this session after its 100 keys are written, so the timed loop
        // opens a database that nobody else holds.
        auto session = OpenSession(directory, true);
        for (int i = 0; i < 100; ++i)
            session->prefs().SetInt("journal_" + std::to_string(i), 1);
    }
    // The returned session is a temporary that dies at the end of the statement, so each iteration
    // times a close as well as an open, and the next one finds the database closed again.
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::PreferencesSession::OpenFile(directory.path()));
}
BENCHMARK(BM_OpenExistingDatabase)->Unit(benchmark::kMillisecond);

}  // namespace
