#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/PreferencesSession.h"
#include "engine/storage/SecureKeyFile.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/safety/ChildProcess.h"
#include "tests/safety/writer/WrittenValues.h"

namespace {

using storage_test::TemporaryDirectory;

// SIGKILLs per run; NOKTHAR_SAFETY_KILLS changes it for a longer soak.
int KillCount() {
    const char* configured = std::getenv("NOKTHAR_SAFETY_KILLS");
    const int count = configured ? std::atoi(configured) : 0;
    return count > 0 ? count : 200;
}

std::string IntegrityCheck(const std::filesystem::path& database) {
    sqlite3* handle = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(database.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(handle);
    return verdict;
}

// Which step each of the writer's values comes from, in the order one step writes them: 0 for
// the last committed step (or absent before the first), 1 for the step under way, -1 for
// anything else, which would be a torn or invented value.
std::vector<int> StepOfEachValue(engine::PreferencesSession& session, std::int64_t committed) {
    auto& prefs = session.prefs();
    auto& secure = session.secure();
    const std::int64_t next = committed + 1;
    auto classify = [&](bool present, bool isCommitted, bool isNext) {
        if (!present)
            return committed < 0 ? 0 : -1;
        return isNext ? 1 : isCommitted ? 0 : -1;
    };
    const int counter = prefs.GetInt("PLAY_COUNTER", -1);
    const bool hasText = prefs.HasKey(safety::StepKey(next));
    const int coins = secure.GetInt("COINS", -1);
    const float time = prefs.GetFloat("MANSION_CASUAL_TIME", -1.0f);
    const std::string video = secure.GetString("NEXT_VIDEO", "none");
    const int unlock = secure.GetInt("HOSPITAL_LEVEL", -1);
    return {
        classify(prefs.HasKey("PLAY_COUNTER"), counter == committed, counter == next),
        hasText ? (prefs.GetString(safety::StepKey(next)) == safety::StepText(next) ? 1 : -1) : 0,
        classify(secure.HasKey("COINS"), coins == committed, coins == next),
        classify(prefs.HasKey("MANSION_CASUAL_TIME"), time == static_cast<float>(committed),
                 time == static_cast<float>(next)),
        classify(secure.HasKey("NEXT_VIDEO"), video == safety::NextVideoText(committed),
                 video == safety::NextVideoText(next)),
        classify(secure.HasKey("HOSPITAL_LEVEL"), unlock == safety::UnlockAt(committed),
                 unlock == safety::UnlockAt(next)),
    };
}

// A writer is killed at random moments (while opening, between writes, inside a write); after
// every kill the stores open as they are, each step it had reported reads back exactly, and the
// step it was in the middle of is a clean prefix of its writes.
TEST(StoreKillTest, EveryCommittedValueSurvivesSigkill) {
    TemporaryDirectory directory;
    const auto database = directory.path() / engine::PreferencesDatabase::FileName();
    std::mt19937 random(20261031);
    std::int64_t committed = -1;  // last step the writer reported
    int kills = 0;
    int killsMidStep = 0;

    for (int round = 0; round < KillCount(); ++round) {
        SCOPED_TRACE("kill " + std::to_string(round + 1) + ", committed step " +
                     std::to_string(committed));
        {
            safety::ChildProcess writer(
                {NOKTHAR_PREFS_WRITER, directory.path().string(), std::to_string(committed + 1)});
            const int reportsBeforeKill = std::uniform_int_distribution<int>(0, 25)(random);
            for (int seen = 0; seen < reportsBeforeKill; ++seen) {
                const auto line = writer.ReadLine();
                ASSERT_TRUE(line) << "the writer ended by itself";
                committed = std::stoll(*line);
            }
            std::this_thread::sleep_for(
                std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
            writer.Kill();
            const int status = writer.Wait();
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the writer was not killed but ended with status " << status;
            // Steps reported before the kill landed are promises too.
            while (const auto line = writer.ReadLine())
                committed = std::stoll(*line);
        }
        ++kills;

        ASSERT_EQ(IntegrityCheck(database), "ok");
        auto session = engine::PreferencesSession::OpenFile(directory.path());
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(storage_test::FilesStartingWith(
                        directory.path(), engine::PreferencesDatabase::FileName() + ".damaged-")
                        .empty());
        ASSERT_TRUE(storage_test::FilesStartingWith(directory.path(),
                                                    engine::SecureKeyFile::FileName() + ".damaged-")
                        .empty());

        const std::vector<int> steps = StepOfEachValue(*session, committed);
        bool inNextStep = true;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            ASSERT_NE(steps[i], -1)
                << "value " << i << " is from neither step " << committed << " nor the one after";
            // One step's writes land in order: a later one never without the earlier ones.
            ASSERT_TRUE(inNextStep || steps[i] == 0) << "value " << i << " landed out of order";
            inNextStep = inNextStep && steps[i] == 1;
        }
        killsMidStep += steps.front() == 1 && steps.back() == 0;
        for (std::int64_t step = 0; step <= committed; ++step)
            ASSERT_EQ(session->prefs().GetString(safety::StepKey(step), "missing"),
                      safety::StepText(step))
                << "step " << step;
        ASSERT_FALSE(session->prefs().HasKey(safety::StepKey(committed + 2)));
    }
    EXPECT_EQ(kills, KillCount());
    EXPECT_GT(committed, 0) << "the writer never got a step done";
    RecordProperty("kills", kills);
    RecordProperty("stepsCommitted", static_cast<int>(committed + 1));
    std::cout << "[ kills    ] " << kills << " SIGKILLs, " << committed + 1 << " steps committed, "
              << killsMidStep << " kills inside a step\n";
}

}  // namespace
