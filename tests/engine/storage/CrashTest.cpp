#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/storage/PreferencesSession.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::TemporaryDirectory;

// Rounds of kill -9; NOKTHAR_PREFS_KILLS raises it for a long soak.
int KillCount() {
    const char* configured = std::getenv("NOKTHAR_PREFS_KILLS");
    const int count = configured ? std::atoi(configured) : 0;
    return count > 0 ? count : 5;
}

std::string StringValue(std::int64_t step) {
    return "bag " + std::to_string(step);
}

// The child: writes forever, reporting each step only after all its writes returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& directory, std::int64_t firstStep,
                                   int reportFd) {
    auto session = engine::PreferencesSession::OpenFile(directory);
    if (!session)
        ::_exit(2);
    for (std::int64_t step = firstStep;; ++step) {
        const int value = static_cast<int>(step);
        if (!session->prefs().SetInt("PLAY_COUNTER", value) ||
            !session->prefs().SetString("step_" + std::to_string(step), StringValue(step)) ||
            !session->secure().SetInt("COINS", value) ||
            !session->prefs().SetFloat("MANSION_CASUAL_TIME", static_cast<float>(value)))
            ::_exit(3);
        if (::write(reportFd, &step, sizeof step) != sizeof step)
            ::_exit(4);
    }
}

bool ReadStep(int fd, std::int64_t& step) {
    std::size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&step);
    while (got < sizeof step) {
        const ssize_t n = ::read(fd, bytes + got, sizeof step - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Every value that a killed writer had reported as stored is there afterwards, and the database
// still opens as sound (nothing moved aside).
TEST(PreferencesCrashTest, EveryReportedWriteSurvivesKill) {
    TemporaryDirectory directory;
    std::mt19937 random(2026);
    std::map<std::int64_t, std::string> reported;
    std::int64_t lastReported = -1;
    std::int64_t nextStep = 0;

    for (int round = 0; round < KillCount(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            WriteUntilKilled(directory.path(), nextStep, pipeFds[1]);
        }
        ::close(pipeFds[1]);

        // Let it run a varying number of steps, then kill it wherever it is.
        const int stepsBeforeKill = std::uniform_int_distribution<int>(1, 40)(random);
        std::int64_t step = 0;
        for (int seen = 0; seen < stepsBeforeKill && ReadStep(pipeFds[0], step); ++seen) {
            reported[step] = StringValue(step);
            lastReported = step;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself, status " << status;
        // Reports written before the kill landed are commitments too.
        while (ReadStep(pipeFds[0], step)) {
            reported[step] = StringValue(step);
            lastReported = step;
        }
        ::close(pipeFds[0]);
        ASSERT_GE(lastReported, nextStep) << "the writer reported nothing";

        auto session = engine::PreferencesSession::OpenFile(directory.path());
        ASSERT_NE(session, nullptr);
        // The step under way when it died may have landed too, never less than the last report.
        const int counter = session->prefs().GetInt("PLAY_COUNTER", -1);
        EXPECT_GE(counter, lastReported);
        EXPECT_LE(counter, lastReported + 1);
        EXPECT_TRUE(session->secure().HasKey("COINS"));
        EXPECT_GE(session->secure().GetInt("COINS", -1), lastReported);
        EXPECT_GE(session->prefs().GetFloat("MANSION_CASUAL_TIME", -1.0f),
                  static_cast<float>(lastReported));
        for (const auto& [reportedStep, value] : reported)
            ASSERT_EQ(session->prefs().GetString("step_" + std::to_string(reportedStep)), value)
                << "step " << reportedStep;
        EXPECT_TRUE(storage_test::FilesStartingWith(
                        directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-")
                        .empty());
        nextStep = counter + 1;
    }
}

}  // namespace
