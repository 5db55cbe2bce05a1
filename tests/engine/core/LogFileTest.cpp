/*
 * Checks what logging leaves on disk across several runs, and what a dying process adds to it.
 * Each test works in a temporary folder of its own, where Run plays one whole start, write and
 * shut down cycle and Read fetches the resulting text. The crash cases share that fixture but die
 * in a child process, so the parent survives to read the log the child wrote.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/CrashTrace.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFileTest : public ::testing::Test {
protected:
    LogFileTest() {
        // Logs left by an aborted earlier run would take part in the rotation and upset the
        // numbering.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    ~LogFileTest() override {
        engine::InitLogging({}, false);  // lets go of the file
        fs::remove_all(folder);
    }

    void Run(const std::string& line) {
        engine::InitLogging(folder, false);
        spdlog::info("{}", line);
        engine::ShutdownLogging();
    }

    // The log file of that name, as the product names it ("game.1.log").
    fs::path Named(const std::string& suffix) const {
        return folder / (engine::Application::productName() + suffix);
    }

    const fs::path folder =
        fs::path(::testing::TempDir()) /
        ("nokthar-log-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
};

TEST_F(LogFileTest, TheLogsOfTheTwoRunsBeforeAreKept) {
    Run("first run");
    Run("second run");
    EXPECT_NE(Read(Named(".1.log")).find("first run"), std::string::npos);
    EXPECT_NE(Read(Named(".log")).find("second run"), std::string::npos);
    // After four runs the plain name holds the fourth, ".1" the third and ".2" the second.
    Run("third run");
    Run("fourth run");
    EXPECT_NE(Read(Named(".2.log")).find("second run"), std::string::npos);
    EXPECT_NE(Read(Named(".1.log")).find("third run"), std::string::npos);
    EXPECT_EQ(Read(Named(".log")).find("third run"), std::string::npos);
    EXPECT_EQ(engine::LogFilePath(), Named(".log"));
}

using CrashTraceDeathTest = LogFileTest;

// GoogleTest runs suites whose name ends in DeathTest ahead of the others, hence the alias of the
// fixture.
TEST_F(CrashTraceDeathTest, AFatalSignalWritesTheStackToTheLogAndStillEndsTheProcess) {
    const fs::path log = Named(".log");
    // The last argument is a regular expression matched against the child's stderr, so its
    // parentheses are escaped; the search in the file below is plain text.
    EXPECT_EXIT(
        {
            engine::InstallCrashTrace(log);
            std::raise(SIGSEGV);
        },
        ::testing::KilledBySignal(SIGSEGV),
        engine::Application::productName() + " crashed: signal 11 \\(SEGV\\)");
    const std::string written = Read(log);
    EXPECT_NE(written.find(engine::Application::productName() +
                           " crashed: signal 11 (SEGV); stack, innermost first:"),
              std::string::npos);
    // At least the frames of the handler and of this test.
    EXPECT_GE(std::count(written.begin(), written.end(), '\n'), 3);
}

TEST_F(CrashTraceDeathTest, AnUncaughtExceptionIsTracedAsAnAbort) {
    const fs::path log = Named(".log");
    // An uncaught exception reaches std::terminate, whose default handler calls abort, so the
    // signal is SIGABRT, not SIGSEGV.
    EXPECT_EXIT(
        {
            engine::InstallCrashTrace(log);
            // Nothing catches on a thread of its own: the run ends in std::terminate.
            std::thread([] { throw std::runtime_error("lost"); }).join();
        },
        ::testing::KilledBySignal(SIGABRT), "signal 6 \\(ABRT\\)");
    EXPECT_NE(Read(log).find("signal 6 (ABRT)"), std::string::npos);
}

}  // namespace
