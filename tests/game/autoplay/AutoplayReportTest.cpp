/*
 * Checks what a report makes of finished rounds: the printed line of each, the summary, the JSON
 * and the time format, and separately how a round's outcome is derived from the next scene.
 * ThreeRounds builds one won, one lost and one timed-out round, which the text and JSON tests
 * share, so a changed value there has to be changed in the expected strings of both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/autoplay/AutoplayReport.h"
#include "game/core/MyScenes.h"

namespace {

using game::AutoplayRound;
using game::MyScenes;
using game::RoundOutcome;

// Only the outcome, time, bags and final scene vary between rounds; the other figures are fixed so
// the expected lines can spell them out.
AutoplayRound Round(int number, RoundOutcome outcome, float seconds, int bags,
                    const char* endedIn = "") {
    AutoplayRound round;
    round.number = number;
    round.outcome = outcome;
    round.seconds = seconds;
    round.stats.bagsCollected = bags;
    round.stats.bagsToCollect = 6;
    round.stats.eyesUsed = 1;
    round.stats.deaths = 2;
    round.stats.revives = 1;
    round.endedIn = endedIn;
    round.coinsPaid = outcome == RoundOutcome::Won ? 150 : 0;
    return round;
}

// The last number in the header is the count of rounds planned, which gives the "/3" in "round
// 1/3". Rounds come back in the order they were added.
game::AutoplayReport ThreeRounds() {
    game::AutoplayReport report({"Mansion", "Krasue", "STANDARD", "Casual", 7, 3});
    AutoplayRound won = Round(1, RoundOutcome::Won, 192.44f, 6, MyScenes::OUTRO);
    won.stats.offersTaken = {"revive", "double reward"};
    report.Add(won);
    report.Add(Round(2, RoundOutcome::Lost, 75.0f, 2, MyScenes::GAME_OVER));
    report.Add(Round(3, RoundOutcome::TimedOut, 900.0f, 4));
    return report;
}

TEST(AutoplayReportTest, OneLinePerRoundSaysHowItEnded) {
    const game::AutoplayReport report = ThreeRounds();
    // The won round has a final scene too, but only the lost round's line is expected to name one.
    EXPECT_EQ(report.Line(report.rounds()[0]),
              "round 1/3: won in 03:12.4, bags 6/6, eyes used 1, deaths 2, revives 1, coins 150, "
              "offers taken revive + double reward");
    EXPECT_EQ(report.Line(report.rounds()[1]),
              "round 2/3: lost in 01:15.0 (then \"Over\"), bags 2/6, eyes used 1, deaths 2, "
              "revives 1, coins 0, offers taken none");
    EXPECT_EQ(report.Line(report.rounds()[2]),
              "round 3/3: timed out after 15:00.0, bags 4/6, eyes used 1, deaths 2, revives 1, "
              "coins 0, offers taken none");
}

TEST(AutoplayReportTest, SummaryAndJsonCountTheOutcomes) {
    const game::AutoplayReport report = ThreeRounds();
    EXPECT_NEAR(report.WinRate(), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(report.Summary(),
              "Mansion / Krasue / STANDARD / Casual, seed 7: 1 won, 1 lost, 1 timed out of 3 "
              "(33% won)");
    const auto json = nlohmann::json::parse(report.Json());
    EXPECT_EQ(json["level"], "Mansion");
    EXPECT_EQ(json["seed"], 7);
    EXPECT_EQ(json["won"], 1);
    EXPECT_EQ(json["lost"], 1);
    EXPECT_EQ(json["timedOut"], 1);
    // The JSON carries rounded figures: 1/3 becomes 0.333 here, while WinRate() itself is held to
    // 1e-9, and 192.44 s becomes 192.4 below.
    EXPECT_DOUBLE_EQ(json["winRate"].get<double>(), 0.333);
    ASSERT_EQ(json["rounds"].size(), 3u);
    EXPECT_EQ(json["rounds"][0]["result"], "won");
    EXPECT_EQ(json["rounds"][0]["coins"], 150);
    EXPECT_DOUBLE_EQ(json["rounds"][0]["seconds"].get<double>(), 192.4);
    EXPECT_EQ(json["rounds"][2]["result"], "timed out");
    EXPECT_EQ(json["rounds"][1]["endedIn"], "Over");
    // The list holds plain strings rather than key and value pairs, so the library builds an array
    // from it, in the order the offers were taken.
    EXPECT_EQ(json["rounds"][0]["offersTaken"], nlohmann::json({"revive", "double reward"}));
    EXPECT_TRUE(json["rounds"][1]["offersTaken"].empty());
}

// Two rounds are planned but none is added, so "played" must count the added ones, and the rate
// must be 0 rather than the result of 0/0.
TEST(AutoplayReportTest, NoRoundsIsNoWinRate) {
    const game::AutoplayReport report({"School", "Dog", "STANDARD", "Hard", 1, 2});
    EXPECT_EQ(report.WinRate(), 0.0);
    EXPECT_EQ(nlohmann::json::parse(report.Json())["played"], 0);
}

TEST(AutoplayReportTest, TimesAreMinutesSecondsAndTenths) {
    // Rounding to tenths has to come before the split into minutes: 59.96 s is 600 tenths, so
    // 01:00.0, where splitting first would give 00:60.0. Minutes run on past 59 instead of turning
    // into hours, and a negative time reads as zero.
    const std::pair<float, const char*> cases[] = {{0.0f, "00:00.0"},    {59.96f, "01:00.0"},
                                                   {61.25f, "01:01.3"},  {3599.9f, "59:59.9"},
                                                   {5400.0f, "90:00.0"}, {-1.0f, "00:00.0"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(game::AutoplayReport::FormatTime(seconds), text) << seconds;
}

struct OutcomeCase {
    const char* nextScene;
    bool leftThroughExit;
    RoundOutcome expected;
};

// The exit flag matters only for the advert scene, which can follow either ending. The game over
// row sets the flag and still expects a loss, so the flag alone must not make a win.
TEST(AutoplayRoundTest, TheSceneAfterTheLevelAndTheDoorDecideTheOutcome) {
    const OutcomeCase cases[] = {
        {MyScenes::WIN, false, RoundOutcome::Won},
        {MyScenes::OUTRO, true, RoundOutcome::Won},
        {MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL, true, RoundOutcome::Won},
        // The advert follows a death too: without the door it is a loss.
        {MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL, false, RoundOutcome::Lost},
        {MyScenes::GAME_OVER, true, RoundOutcome::Lost},
        {MyScenes::MENU, false, RoundOutcome::Lost},
    };
    for (const OutcomeCase& c : cases) {
        game::AutoplayStats stats;
        stats.leftThroughExit = c.leftThroughExit;
        EXPECT_EQ(AutoplayRound::OutcomeOf(c.nextScene, stats), c.expected)
            << c.nextScene << " door " << c.leftThroughExit;
    }
}

}  // namespace
