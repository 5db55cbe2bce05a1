// The props that play and scare, in the shipped levels opened the way `nokthar --level` opens
// them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/OpenCloseMotion.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/enemies/NavAgent.h"
#include "game/house/FloorManager.h"
#include "game/house/Interactable.h"
#include "game/house/props/Call.h"
#include "game/house/props/EatingRats.h"
#include "game/house/props/Gramofon.h"
#include "game/house/props/MusicBox.h"
#include "game/house/props/Phone.h"
#include "game/house/props/Printer.h"
#include "game/house/props/RecordPlayer.h"
#include "game/house/props/ShakingItem.h"
#include "game/house/props/SoundTrap.h"
#include "game/house/props/StaticTv.h"
#include "tests/game/props/ShippedRound.h"

namespace {

using game::Enemy;
using game::Level;
using game::Messages;
using game::Messenger;
using game::Mode;
using testsupport::RecordedSounds;

// Fixture for the prop tests: it places the player by a prop, moves the monster between floors and
// counts sounds per object. Moving the monster also advances time by three seconds, which a test
// with its own timing has to add in.
class AmbientProps : public testsupport::ShippedRound {
protected:
    // Feet a metre in front of a prop, where a player stands to use it.
    glm::vec3 InFrontOf(const engine::GameObject& prop, float metres = 1.0f) const {
        // On floor 0 the player's current height replaces the prop's, so a prop that sits higher
        // than the feet does not lift the player. On other floors the prop's height is kept, as
        // the player's may still be that of another floor.
        glm::vec3 feet = prop.transform().position() + prop.transform().forward() * metres;
        feet.y = game::FloorManager::Instance().GetFloor(prop.transform().position()) == 0
                     ? player->transform().position().y
                     : feet.y;
        return feet;
    }
    // Somewhere far from every prop of the level's ground floor: the round's start.
    void WalkAway() { PutPlayer(start); }
    // Hides the four-argument Open of the base and fixes the difficulty at Casual. With the level
    // alone it opens a standard round with the Sandbox enemy; tests that move the monster pass
    // Enemy::Krasue.
    void Open(Level level, Enemy enemy = Enemy::Sandbox, Mode mode = Mode::STANDARD) {
        ShippedRound::Open(level, enemy, mode, game::Difficulty::Casual);
    }

    // A patrol node of `floor`, the farthest from the player's start.
    static glm::vec3 NodeOnFloor(int floor, const glm::vec3& awayFrom) {
        glm::vec3 best{0.0f};
        // Below any real distance, so the first node on the floor is taken even at distance zero.
        // With no node on that floor the result stays the origin.
        float farthest = -1.0f;
        for (engine::GameObject* node : OfKind("Node")) {
            const glm::vec3 at = node->transform().position();
            if (game::FloorManager::Instance().GetFloor(at) != floor)
                continue;
            const float distance = glm::distance(at, awayFrom);
            if (distance > farthest) {
                farthest = distance;
                best = at;
            }
        }
        return best;
    }
    // The sleeping Krasue stands on `floor`; the floor manager tells the house within 3 s.
    void PutMonsterOnFloor(int floor) {
        engine::GameObject* krasue = engine::GameObject::Find("Enemy_Krasue");
        // A failed assertion leaves only this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_NE(krasue, nullptr);
        const glm::vec3 at = NodeOnFloor(floor, player->transform().position());
        // Warp is tried first so that the agent and its object move together. Without an enabled
        // agent, or when Warp returns false, the transform is set directly.
        auto* agent = krasue->GetComponent<engine::NavMeshAgent>();
        if (!agent || !agent->isActiveAndEnabled() || !agent->Warp(at))
            krasue->transform().SetPosition(at);
        StepSeconds(3.0f);
    }
    int PlaysAt(const std::string& group, const engine::GameObject& object,
                const std::string& variation = {}) const {
        // Matches by object name, so plays at two objects of the same name are counted together.
        int count = 0;
        for (const auto& play : RecordedSounds::PlaysOf(group, variation))
            count += play.attachedObject == object.name() ? 1 : 0;
        return count;
    }
};

// --- the telephone -------------------------------------------------------------------------

TEST_F(AmbientProps, ThePhoneRingsAfterFifteenSecondsAndIsAnsweredThenHungUp) {
    Open(Level::Mansion, Enemy::Krasue);
    engine::GameObject& phoneObject = First("Phone");
    auto* phone = phoneObject.GetComponent<game::Phone>();
    ASSERT_NE(phone, nullptr);
    auto* call = phoneObject.FindChild("Call")->GetComponent<game::Call>();
    ASSERT_NE(call, nullptr);
    ASSERT_NE(phone->phoneCollider.Get(), nullptr);
    EXPECT_FALSE(phone->phoneCollider->enabled()) << "a silent receiver cannot be picked up";

    PutPlayer(InFrontOf(phoneObject));
    // The wait is bracketed: nothing after 14.5 s, one ring by 15.5 s.
    StepSeconds(14.5f);
    EXPECT_EQ(Plays("fx", "telephonering"), 0);
    StepSeconds(1.0f);
    EXPECT_EQ(Plays("fx", "telephonering"), 1);
    EXPECT_TRUE(phone->phoneCollider->enabled());

    call->TryInteract();
    EXPECT_EQ(Plays("fx", "rickroll"), 1);
    // isAnyActive is shared by all interactables; the answered call gives it back at once, before
    // the second tap hangs up.
    EXPECT_FALSE(game::Interactable::isAnyActive);
    call->TryInteract();
    EXPECT_EQ(Plays("fx", "phonePutDown"), 1);
    // Hanging up disables the receiver again, the same state as before the ring.
    EXPECT_FALSE(phone->phoneCollider->enabled());

    // Answered once, it never rings again.
    WalkAway();
    PutPlayer(InFrontOf(phoneObject));
    // Longer than the fifteen-second wait, so a phone that started over would have rung by now.
    // The count stays at the one earlier ring.
    StepSeconds(20.0f);
    EXPECT_EQ(Plays("fx", "telephonering"), 1);
}

TEST_F(AmbientProps, LeavingThePhoneBeforeItRingsStartsTheWaitAgain) {
    Open(Level::Mansion, Enemy::Krasue);
    engine::GameObject& phoneObject = First("Phone");
    PutPlayer(InFrontOf(phoneObject));
    StepSeconds(10.0f);
    WalkAway();
    StepSeconds(1.0f);
    PutPlayer(InFrontOf(phoneObject));
    // Twenty seconds in all, but ten since the player came back. A wait that was paused instead of
    // restarted would have rung five seconds into this stay.
    StepSeconds(10.0f);
    EXPECT_EQ(Plays("fx", "telephonering"), 0) << "ten and ten seconds are not fifteen";
    // Now 15.5 s into the second stay, so the ring is due.
    StepSeconds(5.5f);
    EXPECT_EQ(Plays("fx", "telephonering"), 1);
}

// One round in which the phone stays silent. Each row departs from the ringing round, Krasue in
// STANDARD mode, in one value: the enemy or the mode.
struct SilentPhoneCase {
    const char* name;
    Enemy enemy;
    Mode mode;
};

class SilentPhone : public AmbientProps, public ::testing::WithParamInterface<SilentPhoneCase> {};

TEST_P(SilentPhone, ThePhoneRingsOnlyInTheKrasuesStoryRounds) {
    Open(Level::Mansion, GetParam().enemy, GetParam().mode);
    engine::GameObject& phoneObject = First("Phone");
    PutPlayer(InFrontOf(phoneObject));
    // Five seconds past the moment at which the Krasue's standard round would ring.
    StepSeconds(20.0f);
    EXPECT_EQ(Plays("fx", "telephonering"), 0);
    EXPECT_FALSE(phoneObject.GetComponent<game::Phone>()->phoneCollider->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, SilentPhone,
    ::testing::Values(SilentPhoneCase{"Charlie", Enemy::Charlie, Mode::STANDARD},
                      SilentPhoneCase{"Endless", Enemy::Krasue, Mode::ENDLESS},
                      SilentPhoneCase{"Sandbox", Enemy::Sandbox, Mode::STANDARD}),
    [](const auto& info) { return std::string(info.param.name); });

// --- props played by a tap -----------------------------------------------------------------

struct TapCase {
    // Looks the prop up in the level and, joined with the level's name, forms the test name.
    const char* kind;
    Level level;
    const char* group;
    const char* variation;
    float after;  ///< from the tap to the sound [s]
};

class TappedProp : public AmbientProps, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TappedProp, SoundsAtItselfAndGivesTheLockBack) {
    const TapCase& tap = GetParam();
    Open(tap.level);
    engine::GameObject& prop = First(tap.kind);
    auto* interactable = prop.GetComponent<game::Interactable>();
    ASSERT_NE(interactable, nullptr);
    // TryInteract is called directly below, without going through the layer, so the layer is
    // checked on its own.
    EXPECT_EQ(prop.layer(), engine::Layers::NameToLayer("Interactable"));
    interactable->TryInteract();
    // A delayed sound is checked from both sides: for 1.0 s, nothing after 0.9 s, then one play by
    // 1.2 s. A sound without delay skips the first half, which would otherwise ask for a negative
    // step.
    if (tap.after > 0.1f) {
        StepSeconds(tap.after - 0.1f);
        EXPECT_EQ(Plays(tap.group, tap.variation), 0) << "too early";
    }
    StepSeconds(0.3f);
    const auto plays = RecordedSounds::PlaysOf(tap.group, tap.variation);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].attachedObject, prop.name());
    EXPECT_TRUE(plays[0].spatial);
    EXPECT_FALSE(game::Interactable::isAnyActive);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TappedProp,
    ::testing::Values(TapCase{"Piano", Level::Mansion, "Piano", "", 0.0f},
                      TapCase{"MusicBox", Level::Mansion, "fx", "musicBox", 1.0f},
                      TapCase{"Gramofon", Level::Mansion, "fx", "frenchSong", 1.0f},
                      TapCase{"Radio", Level::Mansion, "school", "abc", 0.0f},
                      TapCase{"Printer", Level::School, "fx", "printer", 0.0f},
                      TapCase{"Piano", Level::School, "Piano", "", 0.0f}),
    [](const auto& info) {
        // The kind alone would clash, since Piano appears for both Mansion and School, and gtest
        // needs a distinct name for each case.
        return std::string(info.param.kind) + std::string(game::ToString(info.param.level));
    });

TEST_F(AmbientProps, TheMusicBoxStopsAtOnceWhenTappedWhilePlayingAndStartsAgainOnTheNextTap) {
    Open(Level::Mansion);
    engine::GameObject& object = First("MusicBox");
    auto* box = object.GetComponent<game::MusicBox>();
    // The motion is cast to the open-close type to read its openness. A motion of another type
    // gives null and ends the test at the assertion.
    auto* lid = dynamic_cast<engine::OpenCloseMotion*>(
        object.GetComponent<engine::Animator>()->FindMotion("lid"));
    ASSERT_NE(lid, nullptr);

    box->TryInteract();
    EXPECT_TRUE(game::Interactable::isAnyActive) << "held while the lid opens";
    // The tune starts about a second after the tap, once the lid is up. At 1.2 s the lock is free
    // again while the tune still plays.
    StepSeconds(1.2f);
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_TRUE(box->isPlaying);
    EXPECT_GT(lid->openness(), 0.9f);

    box->TryInteract();
    // No step lies between the tap and this check: the tune stops within the call itself, and the
    // lid closes over the time that follows.
    EXPECT_FALSE(box->isPlaying);
    StepSeconds(1.5f);
    EXPECT_LT(lid->openness(), 0.1f) << "the lid shut";
    // Still one play: the stopping tap shuts the lid without starting the tune.
    EXPECT_EQ(Plays("fx", "musicBox"), 1);

    box->TryInteract();
    StepSeconds(1.2f);
    EXPECT_EQ(Plays("fx", "musicBox"), 2) << "the whole sequence again";
    // With the tune starting about 1 s after the tap, 1.2 s plus 10 s is about 0.2 s past its end.
    StepSeconds(10.0f);
    EXPECT_FALSE(box->isPlaying) << "the tune ends by itself after ten seconds";
}

// Follows one cycle from on to off. Switching off clears turnOn at once, while the arm and the
// disc take time to come to rest, so the flag is read straight away and the motion after a wait.
TEST_F(AmbientProps, TheGramophoneSwitchesOncePerSecondAndItsRecordSpinsUpAndComesToRest) {
    Open(Level::Mansion);
    engine::GameObject& object = First("Gramofon");
    auto* gramofon = object.GetComponent<game::Gramofon>();
    auto* motion = object.GetComponent<game::RecordPlayer>();
    ASSERT_NE(motion->disc.Get(), nullptr);
    ASSERT_NE(motion->arm.Get(), nullptr);

    gramofon->TryInteract();
    StepSeconds(0.5f);
    gramofon->TryInteract();  // within the second: ignored
    // Had the second tap counted, it would have switched the gramophone off and turnOn would be
    // false.
    EXPECT_TRUE(gramofon->turnOn);
    StepSeconds(1.5f);
    EXPECT_EQ(motion->mode, game::RecordPlayer::Playing);
    EXPECT_FLOAT_EQ(motion->armAngle, game::RecordPlayer::kArmOnRecord);
    EXPECT_GT(motion->discSpeed, 0.0f);
    // Kept as a copy to compare with, since the disc goes on turning during the next step.
    const glm::quat spun = motion->disc->transform().localRotation();
    StepSeconds(0.25f);
    EXPECT_NE(motion->disc->transform().localRotation(), spun) << "the record turns";

    gramofon->TryInteract();
    EXPECT_FALSE(gramofon->turnOn);
    StepSeconds(5.0f);
    EXPECT_EQ(motion->mode, game::RecordPlayer::Still);
    // Exact zeros: the arm and the disc have to land on their rest values, not just come close to
    // them.
    EXPECT_EQ(motion->armAngle, 0.0f);
    EXPECT_EQ(motion->discSpeed, 0.0f);
    // Neither the ignored tap nor the one that switched off played the song again.
    EXPECT_EQ(Plays("fx", "frenchSong"), 1);
}

TEST_F(AmbientProps, TheHospitalGramophoneHoldsItsJournalNoteOnce) {
    Open(Level::Hospital);
    auto* gramofon = First("Gramofon").GetComponent<game::Gramofon>();
    ASSERT_NE(gramofon, nullptr);
    gramofon->TryInteract();
    StepSeconds(1.5f);
    // This tap comes 1.5 s after the first, past the one-second limit, so it counts as a second
    // switch. The note must still come once.
    gramofon->TryInteract();
    StepSeconds(1.5f);
    EXPECT_EQ(feedback.size(), 1u);
    EXPECT_TRUE(game::PlayerPrefz::GetBool("journal_HOSPITAL_RECORD_PLAYER"));
}

TEST_F(AmbientProps, TheGlobeSpinsEveryTimeAndGivesItsNoteTheFirstTime) {
    Open(Level::Mansion);
    engine::GameObject& globe = First("Globe");
    auto* ball = globe.GetComponent<engine::Animator>();
    ASSERT_NE(ball, nullptr);
    globe.GetComponent<game::Interactable>()->TryInteract();
    StepSeconds(1.0f);
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(Plays("fx", "paper"), 2) << "at the globe and at the player";
    StepSeconds(2.0f);
    globe.GetComponent<game::Interactable>()->TryInteract();
    StepSeconds(1.0f);
    // The count covers the whole round, so one means that the second tap added no note.
    EXPECT_EQ(feedback.size(), 1u);
}

TEST_F(AmbientProps, ThePrinterPrintsOnePageFiveAndAHalfSecondsAfterTheTap) {
    Open(Level::School);
    engine::GameObject& object = First("Printer");
    auto* printer = object.GetComponent<game::Printer>();
    ASSERT_NE(printer->page.Get(), nullptr);
    EXPECT_FALSE(printer->page->activeSelf());
    printer->TryInteract();
    // The collider goes off with the tap itself, not when the page appears, so a second tap cannot
    // fall into the delay.
    EXPECT_FALSE(printer->coll->enabled()) << "one print only";
    StepSeconds(5.3f);
    EXPECT_FALSE(printer->page->activeSelf());
    // At 5.3 s the page was still hidden and at 5.7 s it must show, which brackets the delay of
    // 5.5 s.
    StepSeconds(0.4f);
    EXPECT_TRUE(printer->page->activeSelf());
    // Taken just after the page appears, so the later comparison measures the slide. It is a local
    // position, so the way the printer faces in the level does not matter.
    const glm::vec3 out = printer->page->transform().localPosition();
    StepSeconds(2.0f);
    EXPECT_GT(printer->page->transform().localPosition().z, out.z) << "it slides out";
}

// --- scares while the monster shares the floor ----------------------------------------------

TEST_F(AmbientProps, AnOrnamentShakesWhileTheMonsterSharesItsFloorAndSettlesExactly) {
    Open(Level::Mansion, Enemy::Krasue);
    engine::GameObject& ornament = First("ShakingItem");
    auto* item = ornament.GetComponent<game::ShakingItem>();
    // The monster starts upstairs so that the ornament is still when its rest pose is recorded.
    // The exact comparisons at the end depend on that.
    ASSERT_NO_FATAL_FAILURE(PutMonsterOnFloor(2));
    ASSERT_EQ(game::FloorManager::Instance().GetPlayerFloor(), 0);
    ASSERT_FALSE(item->isShaking);
    const glm::quat rest = ornament.transform().rotation();
    const glm::vec3 at = ornament.transform().position();

    ASSERT_NO_FATAL_FAILURE(PutMonsterOnFloor(0));
    ASSERT_TRUE(item->isShaking);
    bool moved = false;
    // Looks after each step instead of once at the end, because a shaking object can pass through
    // its rest pose again.
    for (int frame = 0; frame < 60 && !moved; ++frame) {
        runtime.StepFixed();
        moved = ornament.transform().rotation() != rest;
    }
    EXPECT_TRUE(moved);
    // The two groups are added up, so the check does not depend on which of them the ornament
    // plays.
    const int rattles = PlaysAt("shakingFar", ornament) + PlaysAt("shakingClose", ornament);
    EXPECT_GE(rattles, 1);
    StepSeconds(2.5f);
    EXPECT_GT(PlaysAt("shakingFar", ornament) + PlaysAt("shakingClose", ornament), rattles)
        << "a shake after each interval";

    // It goes upstairs while the ornament is in mid-shake: the pose comes back once the
    // shake's interval is over, exactly as it was.
    engine::GameObject::Find("Enemy_Krasue")->transform().SetPosition(NodeOnFloor(2, at));
    // The monster was moved without PutMonsterOnFloor, whose three seconds could run past the
    // moments waited for here. First the shaking flag clears, within 4 s, then the ornament
    // reports its initial position, within 2.5 s more.
    ASSERT_TRUE(StepUntil([&] { return !item->isShaking; }, 4.0f));
    ASSERT_TRUE(StepUntil([&] { return item->isInInitialPosition; }, 2.5f));
    // Sixty steps with exact comparison: a leftover shake, or a pose restored only roughly, would
    // show here.
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(ornament.transform().rotation(), rest) << "frame " << frame << " after";
        EXPECT_EQ(ornament.transform().position(), at);
        runtime.StepFixed();
    }
}

TEST_F(AmbientProps, AnOrnamentOnAnotherFloorThanThePlayerStaysStill) {
    Open(Level::Mansion, Enemy::Krasue);
    engine::GameObject& ornament = First("ShakingItem");
    PutPlayer(InFrontOf(First("StaticTv")));
    ASSERT_NO_FATAL_FAILURE(PutMonsterOnFloor(1));
    ASSERT_EQ(game::FloorManager::Instance().GetPlayerFloor(), 1);
    // The player and the monster share floor 1, so a test of those two alone would start the
    // scare. The ornament stands on another floor and must stay still, which shows that its own
    // floor counts too.
    ASSERT_TRUE(game::FloorManager::Instance().IsEnemyOnTheFloor());
    const glm::quat rest = ornament.transform().rotation();
    StepSeconds(1.0f);
    EXPECT_EQ(ornament.transform().rotation(), rest);
    EXPECT_FALSE(ornament.GetComponent<game::ShakingItem>()->isShaking);
}

struct TvCase {
    const char* name;
    Level level;
    // When false, the player stays at the start of the round, on floor 0.
    bool playerOnTheTvsFloor;
    bool flickers;
};

class Television : public AmbientProps, public ::testing::WithParamInterface<TvCase> {};

TEST_P(Television, FlickersWithStaticOnlyWhenThePlayerIsOnTheFirstFloor) {
    Open(GetParam().level, Enemy::Krasue);
    engine::GameObject& tv = First("StaticTv");
    ASSERT_EQ(game::FloorManager::Instance().GetFloor(tv.transform().position()), 1)
        << "the television stands where its flicker is seen";
    // The monster goes to the player's floor in every case, so in the ground-floor case the two
    // still meet, but away from the television.
    const int floor = GetParam().playerOnTheTvsFloor ? 1 : 0;
    if (floor == 1)
        PutPlayer(InFrontOf(tv));
    auto* screen = tv.GetComponent<game::StaticTv>()->staticScreen.Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_NO_FATAL_FAILURE(PutMonsterOnFloor(floor));
    ASSERT_EQ(game::FloorManager::Instance().GetPlayerFloor(), floor);
    // Collects the screen states seen. Both true and false give a size of 2, meaning it flickered;
    // a screen that stays in one state gives 1.
    std::set<bool> shown;
    for (int frame = 0; frame < 60; ++frame) {
        runtime.StepFixed();
        shown.insert(screen->activeSelf());
    }
    EXPECT_EQ(shown.size(), GetParam().flickers ? 2u : 1u);
    EXPECT_EQ(PlaysAt("fx", tv, "static"), GetParam().flickers ? 1 : 0);
    // Once the monster has gone to floor 2, the screen must end up hidden, whichever state the
    // last flicker left it in.
    ASSERT_NO_FATAL_FAILURE(PutMonsterOnFloor(2));
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_FALSE(tv.GetComponent<game::StaticTv>()->isStaticOn);
}

INSTANTIATE_TEST_SUITE_P(Levels, Television,
                         ::testing::Values(TvCase{"MansionUpstairs", Level::Mansion, true, true},
                                           TvCase{"MansionGroundFloor", Level::Mansion, false,
                                                  false},
                                           TvCase{"HospitalUpstairs", Level::Hospital, true, true},
                                           TvCase{"SchoolUpstairs", Level::School, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the rats -------------------------------------------------------------------------------

TEST_F(AmbientProps, RatsRunOffAlongThePatrolNodesWhenThePlayerComes) {
    Open(Level::Mansion);
    engine::GameObject& nest = First("EatingRats");
    auto* rats = nest.GetComponent<game::EatingRats>();
    ASSERT_EQ(rats->rats.size(), 3u);
    std::vector<glm::vec3> before;
    for (const auto& rat : rats->rats)
        before.push_back(rat->transform().position());

    // Putting the player into the nest sets it off right away: the sound is counted before the
    // test steps any further.
    PutPlayer(nest.transform().position());
    EXPECT_EQ(Plays("fx", "eatingRats"), 1);
    StepSeconds(1.2f);
    EXPECT_FALSE(nest.activeSelf()) << "the volume switches itself off";
    StepSeconds(4.0f);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The nest itself is inactive by now, so a rat that still hung under it would not be
        // active in the hierarchy.
        ASSERT_TRUE(rats->rats[i]->activeInHierarchy()) << "the rats outlive their volume";
        // Measured for each rat from its own starting point, so a single one that stays behind
        // fails the test.
        EXPECT_GT(glm::distance(rats->rats[i]->transform().position(), before[i]), 1.0f);
    }
}

// --- sound traps and loops ------------------------------------------------------------------

class FirstTrap : public AmbientProps, public ::testing::WithParamInterface<Level> {};

// Run twice in one process: the second round's first trap sounds at once as well.
TEST_P(FirstTrap, TheFirstTrapSoundsAtOnceAndTheNextWaitsThreeMinutes) {
    Open(GetParam());
    auto traps = OfKind("SoundTrap");
    ASSERT_GE(traps.size(), 2u);
    // Every trap gets the same high chance, so that the counts below rest on the wait between
    // traps and not on a draw.
    for (engine::GameObject* trap : traps)
        trap->GetComponent<game::SoundTrap>()->chance = 100;
    auto* first = traps[0]->GetComponent<game::SoundTrap>();
    auto* second = traps[1]->GetComponent<game::SoundTrap>();

    PutPlayer(traps[0]->transform().position());
    EXPECT_EQ(Plays(first->soundGroup), 1);
    PutPlayer(traps[1]->transform().position());
    // Plays are counted per sound group. If both traps use the same group, the count still shows
    // the first trap's one play; if not, it shows zero. Either way the second trap added nothing.
    EXPECT_EQ(Plays(second->soundGroup), second->soundGroup == first->soundGroup ? 1 : 0);
    // The time of the last play is static and so shared by the traps, which lets one trap's sound
    // hold back another's.
    ASSERT_TRUE(game::SoundTrap::LastTimePlayed().has_value());
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstTrap, ::testing::Values(Level::Mansion, Level::Hospital),
                         [](const auto& info) { return std::string(game::ToString(info.param)); });

TEST_F(AmbientProps, ASoundInATriggerComesBackWhileThePlayerStaysAndStopsWhenTheyLeave) {
    Open(Level::Mansion);
    engine::GameObject& volume = First("PlaySoundWhenPlayerInTrigger");
    // Counts the whispers at this volume and leaves out the same group played at other objects.
    auto plays = [&] {
        int count = 0;
        for (const auto& play : RecordedSounds::PlaysOf("whispers"))
            count += play.attachedObject == volume.name() ? 1 : 0;
        return count;
    };
    PutPlayer(volume.transform().position());
    StepSeconds(61.0f);
    EXPECT_GE(plays(), 2);
    WalkAway();
    // Read after the player has left, so whatever played up to that point is not held against the
    // volume.
    const int left = plays();
    StepSeconds(60.0f);
    EXPECT_EQ(plays(), left);
}

TEST_F(AmbientProps, ARandomSoundRepeatsAtItsInterval) {
    Open(Level::Mansion);
    // The first play falls near 40 s: none at 39 s, one at 41 s. The last step reaches 81 s, past
    // the second play at about 80 s and well short of a third.
    StepSeconds(39.0f);
    EXPECT_EQ(Plays("hum"), 0);
    StepSeconds(2.0f);
    const auto hums = RecordedSounds::PlaysOf("hum");
    ASSERT_EQ(hums.size(), 1u);
    StepSeconds(40.0f);
    EXPECT_EQ(Plays("hum"), 2);
}

}  // namespace
