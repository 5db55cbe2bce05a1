// Three game processes started at once on one fresh data directory, as a player double-clicking
// the launcher does: every one of them runs, and the directory ends up with one database, one
// install id under which every event is recorded, and a whole log for each process.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferencesSession.h"
#include "game/core/ProductName.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using storage_test::LogCapture;
using storage_test::ReadFile;
using storage_test::TemporaryDirectory;

constexpr int kDirectories = 8;
constexpr int kProcessesAtOnce = 3;

std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

struct DirectoryOutcome {
    std::vector<int> exitCodes;
    std::set<std::string> installIds;  // in the events recorded there
    std::vector<int> startsPerLog;     // "starting" lines in each log file
    std::vector<std::string> problems;
};

DirectoryOutcome LaunchTogether(const fs::path& data) {
    std::vector<std::unique_ptr<safety::ChildProcess>> games;
    for (int i = 0; i < kProcessesAtOnce; ++i)
        games.push_back(std::make_unique<safety::ChildProcess>(std::vector<std::string>{
            NOKTHAR_GAME, "--headless", "--frames", "240", "--data-dir", data.string()}));
    DirectoryOutcome outcome;
    for (auto& game : games) {
        game->ReadAll();
        const int status = game->Wait();
        outcome.exitCodes.push_back(WIFEXITED(status) ? WEXITSTATUS(status)
                                                      : 128 + WTERMSIG(status));
    }
    for (const std::string& line : Lines(data / "analytics.jsonl")) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_discarded() || !event.contains("install"))
            outcome.problems.push_back("event line torn: " + line);
        else
            outcome.installIds.insert(event["install"].get<std::string>());
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp") != std::string::npos || name.find(".new") != std::string::npos)
            outcome.problems.push_back("temporary left behind: " + name);
        if (entry.path().extension() != ".log")
            continue;
        outcome.startsPerLog.push_back(0);
        for (const std::string& line : Lines(entry.path())) {
            if (line.find("starting; data in") != std::string::npos)
                ++outcome.startsPerLog.back();
            if (line.find("[error]") != std::string::npos)
                outcome.problems.push_back(name + ": " + line);
        }
    }
    return outcome;
}

// While it lives, this process names its files as the game does, to read and write the game's.
class GameNamedFiles {
public:
    GameNamedFiles() { engine::Application::SetProductName(game::kProductName); }
    ~GameNamedFiles() { engine::Application::SetProductName(before_); }
    GameNamedFiles(const GameNamedFiles&) = delete;
    GameNamedFiles& operator=(const GameNamedFiles&) = delete;

private:
    std::string before_ = engine::Application::productName();
};

TEST(ConcurrentLaunchTest, ThreeFirstLaunchesAtOnceAllRunOnOneInstall) {
    const GameNamedFiles named;
    for (int round = 0; round < kDirectories; ++round) {
        SCOPED_TRACE("directory " + std::to_string(round));
        TemporaryDirectory directory;
        const fs::path data = directory.path() / "nokthar";
        const DirectoryOutcome outcome = LaunchTogether(data);

        EXPECT_EQ(outcome.exitCodes, std::vector<int>(kProcessesAtOnce, 0));
        EXPECT_TRUE(outcome.problems.empty()) << testing::PrintToString(outcome.problems);
        const std::string installId = ReadFile(data / "install_id");
        ASSERT_EQ(outcome.installIds.size(), 1u) << testing::PrintToString(outcome.installIds);
        EXPECT_EQ(*outcome.installIds.begin() + "\n", installId);
        // A launch that starts after another has ended may take its log over; each log is of
        // one run, whole.
        EXPECT_EQ(outcome.startsPerLog, std::vector<int>(outcome.startsPerLog.size(), 1));

        LogCapture log;
        auto session = engine::PreferencesSession::OpenFile(data);
        ASSERT_NE(session, nullptr) << log.Text();
        EXPECT_TRUE(log.LinesAt("error").empty()) << log.Text();
        EXPECT_TRUE(log.Text().find("new preferences database") == std::string::npos)
            << "the launches left no database behind";
    }
}

// The log of a game still running is its own: a second game on the same directory logs beside
// it instead of emptying it.
TEST(ConcurrentLaunchTest, ASecondGameLogsBesideTheFirstOneInsteadOfCuttingIt) {
    TemporaryDirectory directory;
    const auto previous = spdlog::default_logger();
    const GameNamedFiles named;  // this process stands in for the first game
    engine::InitLogging(directory.path(), false);
    spdlog::warn("the first game is running");

    safety::ChildProcess second(
        {NOKTHAR_GAME, "--headless", "--frames", "5", "--data-dir", directory.path().string()});
    second.ReadAll();
    const int status = second.Wait();
    spdlog::warn("the first game is still running");
    engine::ShutdownLogging();
    spdlog::set_default_logger(previous);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string first = ReadFile(directory.path() / "nokthar.log");
    EXPECT_NE(first.find("the first game is running"), std::string::npos) << first;
    EXPECT_NE(first.find("the first game is still running"), std::string::npos) << first;
    EXPECT_EQ(first.find("starting; data in"), std::string::npos) << first;
    const std::string beside = ReadFile(directory.path() / "nokthar-2.log");
    EXPECT_NE(beside.find("starting; data in"), std::string::npos) << beside;
}

}  // namespace
