// The fuzzers start from these files; a seed the game itself refuses would keep them at the
// first line, so every seed must still be a file the game takes whole.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputBindingsFile.h"
#include "engine/net/RemoteDocument.h"
#include "game/levels/LevelLoader.h"
#include "game/services/Settings.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace {

using storage_test::LogCapture;

const std::filesystem::path kCorpus = NOKTHAR_FUZZ_CORPUS_DIR;

// Lists the seeds of one fuzz target. An empty folder is reported as a failure, since the caller's
// loop would otherwise run zero times and pass without checking a thing.
std::vector<std::filesystem::path> Seeds(const std::string& target) {
    std::vector<std::filesystem::path> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(kCorpus / target))
        seeds.push_back(entry.path());
    EXPECT_FALSE(seeds.empty()) << target;
    return seeds;
}

TEST(SeedCorpusTest, EverySeedIsTakenByTheGame) {
    for (const auto& seed : Seeds("level_file")) {
        const game::LevelLoadResult result = game::LoadLevelFile(seed);
        std::string errors;
        for (const auto& error : result.errors)
            errors += error.ToString() + "\n";
        EXPECT_TRUE(result.ok()) << errors;
    }
    for (const auto& seed : Seeds("bindings_file")) {
        const auto result = engine::InputBindingsFile::Load(seed);
        // Falling back to the defaults is how a refused bindings file shows here, so the flag
        // decides and the errors just explain the failure.
        EXPECT_FALSE(result.usedDefaults)
            << seed << ": " << ::testing::PrintToString(result.errors);
    }
    for (const auto& seed : Seeds("remote_document")) {
        std::string error;
        EXPECT_TRUE(engine::RemoteDocument::Parse(storage_test::ReadFile(seed), error))
            << seed << ": " << error;
    }
    for (const auto& seed : Seeds("settings_file")) {
        // A fresh directory for each seed keeps one settings file from affecting the next. The
        // copy takes the name in kFileName, because Load is given a folder and not a file.
        storage_test::TemporaryDirectory data;
        std::filesystem::copy_file(seed, data.path() / game::Settings::kFileName);
        LogCapture log;
        game::Settings::Load(data.path(), NOKTHAR_CONTENT_DIR);
        // The test takes its verdict from the log: a single warning or error means that part of
        // the seed was not accepted.
        EXPECT_TRUE(log.LinesAt("error").empty() && log.LinesAt("warning").empty())
            << seed << ": " << log.Text();
    }
}

}  // namespace
