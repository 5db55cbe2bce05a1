/*
 * Checks loading a language file, looking up and formatting its terms, and what is logged when
 * something is missing or broken. Each test gets its own folder, Localization object and log
 * capture from the fixture, writes a small CSV file or passes the text directly, and then compares
 * both the returned texts and the captured log. Lookups do not fail: a term without a text comes
 * back as its own name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "engine/text/Localization.h"

namespace {

using engine::Localization;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Routes the default logger into a string for the length of a test.
class LogCapture {
public:
    LogCapture() : previous_(spdlog::default_logger()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(stream_);
        auto logger = std::make_shared<spdlog::logger>("capture", sink);
        logger->set_pattern("%l %v");
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    // The sink holds a reference to stream_, so the old logger goes back before the members are
    // destroyed; later log calls then do not reach a dead stream.
    ~LogCapture() { spdlog::set_default_logger(previous_); }

    std::string text() const { return stream_.str(); }
    int Count(const std::string& piece) const {
        const std::string all = text();
        int count = 0;
        // The search resumes one character after the last hit, so overlapping matches would be
        // counted too.
        for (auto at = all.find(piece); at != std::string::npos; at = all.find(piece, at + 1))
            ++count;
        return count;
    }

private:
    std::ostringstream stream_;
    std::shared_ptr<spdlog::logger> previous_;
};

class LocalizationTest : public ::testing::Test {
protected:
    LocalizationTest() {
        // The test name and process id keep tests that run at the same time out of each other's
        // folders, which the destructor deletes whole.
        folder = std::filesystem::temp_directory_path() /
                 ("nokthar-localization-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    ~LocalizationTest() override { std::filesystem::remove_all(folder); }

    void WriteLanguage(const std::string& language, const std::string& csv) {
        // Binary mode keeps the line breaks exactly as the test wrote them.
        std::ofstream(folder / (language + ".csv"), std::ios::binary) << csv;
    }

    // Declared first so that logging is captured before localization is built and until after it
    // is destroyed.
    LogCapture log;
    std::filesystem::path folder;
    Localization localization;
};

TEST_F(LocalizationTest, BeforeAnyLoadEveryTermIsItsOwnText) {
    EXPECT_FALSE(localization.Has("PleaseWait"));
    EXPECT_EQ(localization.Get("PleaseWait"), "PleaseWait");

    // Instance is shared by the whole process, so texts loaded into it earlier would otherwise
    // answer the Tr call below.
    Localization::Instance().Clear();
    EXPECT_EQ(engine::Tr("MoneyBagsToFind"), "MoneyBagsToFind");
}

TEST_F(LocalizationTest, LoadsALanguageFromItsFolder) {
    WriteLanguage("xx", "term,text\nLanguageName,Testish\nGreeting,\"Run, \"\"now\"\"\"\n");
    ASSERT_TRUE(localization.Load(folder, "xx"));

    EXPECT_EQ(localization.language(), "xx");
    // The display name comes from the file itself, from the term LanguageName.
    EXPECT_EQ(localization.languageName(), "Testish");
    EXPECT_TRUE(localization.Has("Greeting"));
    EXPECT_EQ(localization.Get("Greeting"), "Run, \"now\"");
    EXPECT_THAT(localization.errors(), IsEmpty());
}

TEST_F(LocalizationTest, MissingTermIsLoggedOncePerTermAndAgainAfterALoad) {
    WriteLanguage("xx", "term,text\nKnown,Known text\n");
    ASSERT_TRUE(localization.Load(folder, "xx"));

    // Three rounds ask for each missing term three times, yet the log must name each one once; a
    // game that asks every frame would otherwise flood it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(localization.Get("Absent"), "Absent");
        EXPECT_EQ(localization.Get("Other"), "Other");
        EXPECT_EQ(localization.Get("Known"), "Known text");
    }
    EXPECT_EQ(log.Count("missing term \"Absent\""), 1);
    EXPECT_EQ(log.Count("missing term \"Other\""), 1);
    EXPECT_EQ(log.Count("missing term \"Known\""), 0);

    ASSERT_TRUE(localization.Load(folder, "xx"));
    localization.Get("Absent");
    // The log still holds the first message, so a total of 2 means one new message after the
    // reload.
    EXPECT_EQ(log.Count("missing term \"Absent\""), 2);
}

TEST_F(LocalizationTest, BadLinesAreLoggedAndTheRestStillLoads) {
    WriteLanguage("xx", "term,text\nGood,Fine\nBad,\"x\"y\nAlsoGood,Also fine\n");
    ASSERT_TRUE(localization.Load(folder, "xx"));

    EXPECT_EQ(localization.Get("Good"), "Fine");
    EXPECT_EQ(localization.Get("AlsoGood"), "Also fine");
    EXPECT_FALSE(localization.Has("Bad"));
    ASSERT_EQ(localization.errors().size(), 1u);
    EXPECT_THAT(log.text(), HasSubstr("xx.csv:3: "));
}

TEST_F(LocalizationTest, UnreadableLanguageFailsAndKeepsTheCurrentTexts) {
    WriteLanguage("xx", "term,text\nGood,Fine\n");
    ASSERT_TRUE(localization.Load(folder, "xx"));

    // There is no zz.csv in the folder. A failed load must leave both the language code and its
    // texts in place, so the player is not left with bare term names.
    EXPECT_FALSE(localization.Load(folder, "zz"));
    EXPECT_EQ(localization.language(), "xx");
    EXPECT_EQ(localization.Get("Good"), "Fine");
    EXPECT_THAT(log.text(), HasSubstr("zz.csv: cannot open the file"));
}

TEST_F(LocalizationTest, FormatFillsFieldsAndSurvivesABrokenTranslation) {
    localization.LoadFromText(
        "term,text\nCoinsLeft,Only {coins} coins left\nBroken,Only {coins coins left\n", "xx",
        "xx.csv");

    EXPECT_EQ(localization.Format("CoinsLeft", {{"coins", "40"}}), "Only 40 coins left");
    // The brace in Broken is never closed, so the text comes back unfilled, and the log names the
    // term instead of an exception reaching the caller.
    EXPECT_EQ(localization.Format("Broken", {{"coins", "40"}}), "Only {coins coins left");
    EXPECT_THAT(log.text(), HasSubstr("\"Broken\""));
    // Fields are harmless for a missing term: its name is returned as with Get.
    EXPECT_EQ(localization.Format("Absent", {{"coins", "1"}}), "Absent");
}

}  // namespace
