// The School's lessons and breaks in the shipped School opened the way `nokthar --level` opens
// it: the bell, the doors, the break's noise and the wall clocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Time.h"
#include "game/death/PauseManager.h"
#include "game/house/doors/Door.h"
#include "game/house/school/BreakLessonClock.h"
#include "game/house/school/LessonBreakManager.h"
#include "tests/game/props/ShippedRound.h"

namespace {

using game::Difficulty;
using game::Level;
using game::Messages;
using testsupport::RecordedSounds;

// Runs the School's lesson and break cycle in simulated time and checks the bells, doors, noise,
// pause and wall clocks against it. SchoolBell opens the level through ShippedRound, then logs a
// Bell for each lesson or break message, so a test steps the clock and compares the log with the
// state of the scene. The cycle lasts 60 s and begins half a second into the scene, so the waits
// are chosen to land between changes. BellCycle and ClockDial repeat their test per difficulty,
// which sets the lesson's share of the cycle.
struct Bell {
    bool lesson;
    double time;  ///< [s] since the scene started
};

class SchoolBell : public testsupport::ShippedRound {
protected:
    // Open already runs one fixed frame, so the scene's start lies one frame before the present
    // time. Listening only after that frame loses nothing, because the first lesson begins at 0.5
    // s. A test that calls Open directly leaves manager null.
    void OpenSchool(Difficulty difficulty) {
        Open(Level::School, game::Enemy::Sandbox, game::Mode::STANDARD, difficulty);
        sceneStart = engine::Time::time() - 1.0 / kFramesPerSecond;
        recorder.On<>(Messages::LESSON_STARTED, [this] {
            bells.push_back({true, engine::Time::time() - sceneStart});
        });
        recorder.On<>(Messages::BREAK_STARTED, [this] {
            bells.push_back({false, engine::Time::time() - sceneStart});
        });
        manager = &game::LessonBreakManager::Instance();
    }
    static std::vector<game::Door*> Doors() { return engine::FindObjectsOfType<game::Door>(); }

    double sceneStart = 0.0;
    std::vector<Bell> bells;
    game::LessonBreakManager* manager = nullptr;
};

struct CycleCase {
    Difficulty difficulty;
    int lesson;  ///< [s]
};

class BellCycle : public SchoolBell, public ::testing::WithParamInterface<CycleCase> {};

TEST_P(BellCycle, TheFirstLessonStartsSilentlyAndEveryChangeRingsTheBell) {
    OpenSchool(GetParam().difficulty);
    const double lesson = GetParam().lesson;
    EXPECT_EQ(manager->lessonTime(), GetParam().lesson);
    EXPECT_EQ(manager->breakTime(), 60 - GetParam().lesson);
    StepSeconds(0.4f);
    EXPECT_TRUE(bells.empty()) << "nothing before half a second";
    // Together the two waits reach 61 s: past the changes at 0.5 s, 0.5 s plus the lesson and 60.5
    // s, and short of the fourth, which comes at 90.5 s at the earliest.
    StepSeconds(60.6f);
    ASSERT_EQ(bells.size(), 3u);
    // Each change may come a frame late: the time a bell overshoots is dropped.
    constexpr double kFrame = 1.0 / kFramesPerSecond;
    EXPECT_TRUE(bells[0].lesson);
    EXPECT_NEAR(bells[0].time, 0.5, 2 * kFrame);
    EXPECT_FALSE(bells[1].lesson);
    EXPECT_NEAR(bells[1].time, 0.5 + lesson, 3 * kFrame);
    EXPECT_TRUE(bells[2].lesson);
    EXPECT_NEAR(bells[2].time, 60.5, 4 * kFrame);
    const auto rung = RecordedSounds::PlaysOf("Bell", "short");
    ASSERT_EQ(rung.size(), 2u) << "no bell for the first lesson";
    EXPECT_EQ(rung[0].attachedObject, "Player");
    EXPECT_TRUE(rung[0].follows);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, BellCycle,
    ::testing::Values(CycleCase{Difficulty::Casual, 55}, CycleCase{Difficulty::Easy, 50},
                      CycleCase{Difficulty::Normal, 45}, CycleCase{Difficulty::Hard, 40},
                      CycleCase{Difficulty::Nightmare, 30}),
    [](const auto& info) { return std::string(game::ToString(info.param.difficulty)); });

TEST_F(SchoolBell, EveryDoorShutsForLessonsAndStandsOpenAndDeadForBreaks) {
    OpenSchool(Difficulty::Casual);
    const auto doors = Doors();
    ASSERT_GT(doors.size(), 10u);
    StepSeconds(1.0f);
    ASSERT_EQ(bells.size(), 1u);
    for (game::Door* door : doors) {
        SCOPED_TRACE(door->gameObject().name());
        EXPECT_FALSE(door->isOpen);
        ASSERT_NE(door->doorCollider.Get(), nullptr);
        EXPECT_TRUE(door->doorCollider->activeSelf()) << "shut for the lesson";
    }
    // The clock goes from 1 s to 56 s, half a second into a Casual break that lasts from 55.5 s to
    // 60.5 s.
    StepSeconds(55.0f);
    ASSERT_EQ(bells.size(), 2u);
    for (game::Door* door : doors) {
        SCOPED_TRACE(door->gameObject().name());
        EXPECT_TRUE(door->isOpen);
        EXPECT_FALSE(door->doorCollider->activeSelf());
        for (const auto& box : door->colliders)
            EXPECT_FALSE(box->enabled()) << "neither player nor monster notices it";
    }
    // A player walking through a door in the break leaves it open behind them.
    game::Door& first = *doors.front();
    PutPlayer(first.transform().position());
    PutPlayer(start);
    EXPECT_TRUE(first.isOpen);
    StepSeconds(5.0f);
    ASSERT_EQ(bells.size(), 3u);
    for (game::Door* door : doors) {
        EXPECT_FALSE(door->isOpen) << door->gameObject().name();
        for (const auto& box : door->colliders)
            EXPECT_TRUE(box->enabled());
    }
}

TEST_F(SchoolBell, WhileTheGameIsPausedTheBellTheDoorsAndTheHandsStandStill) {
    OpenSchool(Difficulty::Casual);
    StepSeconds(50.0f);
    auto* clock = engine::FindObjectOfType<game::BreakLessonClock>();
    ASSERT_NE(clock, nullptr);
    game::PauseManager::Instance().PauseOn();
    runtime.StepFixed();  // the hands show the last moment before the pause
    const glm::quat hand = clock->clockHand->transform().localRotation();
    const float left = manager->TimeLeftInPhase();
    // Without the pause these 20 s would run from 50 s to 70 s and pass the changes at 55.5 s and
    // 60.5 s.
    StepSeconds(20.0f);
    EXPECT_EQ(bells.size(), 1u);
    EXPECT_EQ(manager->TimeLeftInPhase(), left);
    EXPECT_EQ(clock->clockHand->transform().localRotation(), hand);
    game::PauseManager::Instance().PauseOff();
    // Played time goes on from 50 s to 56 s, so just the break at 55.5 s is added.
    StepSeconds(6.0f);
    EXPECT_EQ(bells.size(), 2u);
}

TEST_F(SchoolBell, TheBreaksNoiseFollowsThePlayerThroughTheBreakOnly) {
    OpenSchool(Difficulty::Nightmare);
    // A Nightmare lesson lasts 30 s, so 31 s is inside the break that began at 30.5 s. The next 30
    // s end at 61 s, in the second lesson, where the same voice is asked again.
    StepSeconds(31.0f);
    const auto noise = RecordedSounds::PlaysOf("break");
    ASSERT_EQ(noise.size(), 1u);
    EXPECT_EQ(noise[0].attachedObject, "Player");
    EXPECT_TRUE(noise[0].follows);
    EXPECT_TRUE(RecordedSounds::Device().IsPlaying(noise[0].voice));
    StepSeconds(30.0f);
    EXPECT_FALSE(RecordedSounds::Device().IsPlaying(noise[0].voice)) << "the lesson silenced it";
}

struct DialCase {
    Difficulty difficulty;
    // The share is the lesson over 60 s, taken up to the next twentieth: 55 / 60 is 0.917 and
    // shows as 0.95, 40 / 60 is 0.667 and shows as 0.7.
    float lessonShare;  ///< of the dial painted for the lesson, in steps of 0.05
};

class ClockDial : public SchoolBell, public ::testing::WithParamInterface<DialCase> {};

TEST_P(ClockDial, EveryClockShowsTheLessonsShareInStepsOfAOneTwentiethAndTurnsOnceACycle) {
    OpenSchool(GetParam().difficulty);
    const auto clocks = engine::FindObjectsOfType<game::BreakLessonClock>();
    ASSERT_EQ(clocks.size(), 10u);
    for (game::BreakLessonClock* clock : clocks) {
        ASSERT_NE(clock->mesh, nullptr);
        int lesson = 0;
        int rest = 0;
        for (const glm::vec4& colour : clock->mesh->colors) {
            lesson += colour == clock->lessonColor ? 1 : 0;
            rest += colour == clock->breakColor ? 1 : 0;
        }
        const float total = static_cast<float>(clock->mesh->colors.size());
        // An entry in a third colour would leave the sum short of the total.
        EXPECT_EQ(lesson + rest, clock->mesh->colors.size());
        EXPECT_NEAR(lesson / total, GetParam().lessonShare, 1e-4f);
    }
    // A quarter of the cycle after the first lesson began, the hand stands a quarter round.
    StepSeconds(0.5f + 15.0f);
    game::BreakLessonClock& clock = *clocks.front();
    // Multiplying by the inverse of the start rotation leaves just the turn made since then: 15 s
    // of 60 s is 90 degrees. The axis is compared without its sign, so the direction of the turn
    // is not fixed here.
    const glm::quat turn =
        glm::inverse(clock.startRotation) * clock.clockHand->transform().localRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 90.0f, 1.0f);
    EXPECT_NEAR(std::abs(glm::axis(turn).z), 1.0f, 1e-3f) << "about the dial's axis";
    // The short hand stays on the cycle's start.
    EXPECT_NEAR(glm::angle(clock.clockHand2->transform().rotation() *
                           glm::inverse(clock.gameObject().transform().rotation())),
                0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Difficulties, ClockDial,
    ::testing::Values(DialCase{Difficulty::Casual, 0.95f}, DialCase{Difficulty::Easy, 0.85f},
                      DialCase{Difficulty::Normal, 0.75f}, DialCase{Difficulty::Hard, 0.7f},
                      DialCase{Difficulty::Nightmare, 0.5f}),
    [](const auto& info) { return std::string(game::ToString(info.param.difficulty)); });

TEST_F(SchoolBell, OutsideTheSchoolTheManagerStaysIdle) {
    Open(Level::Mansion);
    recorder.On<>(Messages::LESSON_STARTED, [this] { bells.push_back({true, 0.0}); });
    recorder.On<>(Messages::BREAK_STARTED, [this] { bells.push_back({false, 0.0}); });
    // The manager is added by hand so that there is one that could ring. 70 s is longer than a
    // whole cycle, so a running one would have posted both messages.
    runtime.scenes()
        .GetActiveScene()
        ->CreateObject("Bell")
        .AddComponent<game::LessonBreakManager>();
    StepSeconds(70.0f);
    EXPECT_TRUE(bells.empty());
    EXPECT_EQ(RecordedSounds::Plays("Bell"), 0);
}

}  // namespace
