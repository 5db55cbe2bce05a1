/*
 * Plays the potion effects in a small room: drinks, curses and messages are sent, time is stepped,
 * and then the running effect, the countdown, the fog, the icons and the bottles are read. A drink
 * or curse starts an effect and posts its seconds as a COUNTDOWN; when that runs out,
 * COUNTDOWN_FINISHED ends the effect. Fades take time, so many steps are placed to fall just
 * inside or well past one. The scene's log keeps the posts, countdowns and finishes as a second
 * witness beside the running effect's name. The last tests parse the effect table without any
 * room.
 */
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/abilities/MoneyBagsVisionEffect.h"
#include "game/core/GameState.h"
#include "game/round/PlayerManager.h"
#include "tests/game/abilities/PotionsRoom.h"

namespace {

using potions_test::Curse;
using potions_test::Drink;
using potions_test::PotionsRoom;

// A step of a case: what happens, then how long the game runs on [s].
struct Step {
    // The lambdas are built when the suite is registered, before any room exists, so they capture
    // nothing and act on whatever room is loaded when they run.
    std::function<void()> act;
    float then;
};

struct ActivationCase {
    const char* name;
    std::vector<std::pair<int, float>> drinks;  ///< kind (or 10 + kind for a curse), multiplier
    const char* running;                        ///< the effect left running
    int countdown;                              ///< the last countdown posted [s]
};

void PrintTo(const ActivationCase& c, std::ostream* out) {
    *out << c.name;
}

class PotionActivation : public PotionsRoom,
                         public ::testing::WithParamInterface<ActivationCase> {};

// Each drink is 2 s after the one before, well after every fade; the effect is looked at half
// a second after the last.
TEST_P(PotionActivation, LeavesTheEffectOfTheTableRunning) {
    // A failed ASSERT inside Load only returns from Load; this wrapper makes the test stop as well
    // instead of going on with half a room.
    ASSERT_NO_FATAL_FAILURE(Load());
    for (const auto& [what, multiplier] : GetParam().drinks) {
        StepSeconds(2.0f);
        // The code packs two things into one number: 1 is a drink of kind 1, 11 a curse of kind 1.
        // The multiplier is used for curses only.
        if (what >= 10)
            Curse(what - 10, multiplier);
        else
            Drink(what);
    }
    StepSeconds(0.5f);
    EXPECT_EQ(Running(), GetParam().running);
    ASSERT_FALSE(log->countdowns.empty());
    EXPECT_EQ(log->countdowns.back(), GetParam().countdown);
    // The log's own count guards against an effect left on behind the one that Running names.
    EXPECT_LE(log->Running(), 1) << ::testing::PrintToString(log->posts);
}

// A second drink during a basic effect combines with it, and the order matters: 0 then 1 gives
// MoneyBagsVision, 1 then 0 gives Sprint. A curse multiplies the duration and drops the fraction:
// 25 s times 1.5 is 37.5, posted as 37, and 20 s times 0.66 is 13.2, posted as 13. For 0.01 the
// result would be 0, which as a countdown means cancel and would leave the effect on, so at least
// 1 is posted.
INSTANTIATE_TEST_SUITE_P(
    Table, PotionActivation,
    ::testing::Values(
        ActivationCase{"AloneKindZero", {{0, 1.0f}}, "LimitedVisionEffect", 25},
        ActivationCase{"AloneKindOne", {{1, 1.0f}}, "CloakEffect", 20},
        ActivationCase{
            "OneDuringZeroCombines", {{0, 1.0f}, {1, 1.0f}}, "MoneyBagsVisionEffect", 12},
        ActivationCase{"ZeroDuringOneCombines", {{1, 1.0f}, {0, 1.0f}}, "SprintEffect", 5},
        ActivationCase{
            "NoCombinationOfACombination", {{0, 1.0f}, {1, 1.0f}, {1, 1.0f}}, "CloakEffect", 20},
        ActivationCase{"ACurseNeverCombines", {{1, 1.0f}, {10, 1.5f}}, "LimitedVisionEffect", 37},
        ActivationCase{"ACurseTruncatesItsCountdown", {{11, 0.66f}}, "CloakEffect", 13},
        ActivationCase{"AShortCurseStillEnds", {{11, 0.01f}}, "CloakEffect", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PotionsRoom, TheCountdownEndsTheEffectAndTheLookFadesBack) {
    ASSERT_NO_FATAL_FAILURE(Load());
    // Read before the drink, as the value the fog has to return to.
    const float clearFog = engine::Shader::GetGlobalFloat("_FalloffFactor");
    Drink(0);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FalloffFactor"), table.limitedFallOffValue)
        << "the fog closes in";
    // This makes 25.5 s since the drink: the 25 s countdown and the 0.3 s fade back are both over.
    StepSeconds(24.5f);
    EXPECT_EQ(Running(), "none");
    EXPECT_EQ(log->finishes, 1);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FalloffFactor"), clearFog);
    EXPECT_EQ(log->posts, (std::vector<std::string>{"LimitedVision on", "LimitedVision off"}));
}

TEST_F(PotionsRoom, AFinishWithNothingRunningChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Load());
    game::Messenger::post(game::Messages::COUNTDOWN_FINISHED);
    StepSeconds(1.0f);
    EXPECT_EQ(Running(), "none");
    EXPECT_TRUE(log->posts.empty());
    // The stray finish must not be kept and used against the next effect, so a potion is drunk and
    // must still be running a second later.
    Drink(1);
    StepSeconds(1.0f);
    EXPECT_EQ(Running(), "CloakEffect") << "the scheduler still works afterwards";
}

// Changes that arrive inside a fade (0.3 s) wait for it, so exactly one effect is left on.
struct RaceCase {
    const char* name;
    std::vector<Step> steps;
    const char* running;
};

// The steps hold functions, which have no readable form, so a failing case shows its name alone.
void PrintTo(const RaceCase& c, std::ostream* out) {
    *out << c.name;
}

class PotionRace : public PotionsRoom, public ::testing::WithParamInterface<RaceCase> {};

TEST_P(PotionRace, LeavesExactlyOneEffectRunningAndNoneOrphaned) {
    ASSERT_NO_FATAL_FAILURE(Load());
    for (const Step& step : GetParam().steps) {
        step.act();
        StepSeconds(step.then);
    }
    // Some cases end on a step of 0 s, so changes still waiting for a fade get this second to take
    // effect.
    StepSeconds(1.0f);
    EXPECT_EQ(Running(), GetParam().running);
    // The conversion to std::string makes this compare the text; two plain char pointers would
    // compare addresses.
    EXPECT_EQ(log->Running(), GetParam().running == std::string("none") ? 0 : 1)
        << ::testing::PrintToString(log->posts);
    // The running effect's own countdown ends it, and then nothing is left on.
    StepSeconds(30.0f);
    // The 30 s outlast even the 25 s of LimitedVision together with its closing fade.
    EXPECT_EQ(Running(), "none");
    EXPECT_EQ(log->Running(), 0) << ::testing::PrintToString(log->posts);
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_FalloffFactor"), 0.0f) << "no fog left";
    auto* bagsVision = engine::FindObjectOfType<game::MoneyBagsVisionEffect>();
    ASSERT_NE(bagsVision->GetEffectCamera(), nullptr);
    EXPECT_FALSE(bagsVision->GetEffectCamera()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    InsideTheFade, PotionRace,
    ::testing::Values(
        // kind 1 arrives while kind 0 fades in: it waits, then combines with it
        RaceCase{"ASecondPotion",
                 {{[] { Drink(0); }, 0.1f}, {[] { Drink(1); }, 0.0f}},
                 "MoneyBagsVisionEffect"},
        // the curse arrives while a second potion ends the first one
        RaceCase{
            "ACurse",
            {{[] { Drink(1); }, 2.0f}, {[] { Drink(0); }, 0.1f}, {[] { Curse(0, 1.0f); }, 0.0f}},
            "LimitedVisionEffect"},
        // the fog's countdown (25 s) runs out while a second potion is ending it
        RaceCase{"AFinish", {{[] { Drink(0); }, 24.9f}, {[] { Drink(0); }, 0.3f}}, "DrunkEffect"},
        // a finish posted by hand inside the fade in of a new effect
        RaceCase{"AFinishAfterTheNewCountdown",
                 {{[] { Drink(1); }, 0.1f},
                  {[] { game::Messenger::post(game::Messages::COUNTDOWN_FINISHED); }, 0.0f}},
                 "none"}),
    [](const auto& info) { return std::string(info.param.name); });

// The display each second, a restart by a new potion, a cancel, the finish at its time.
TEST_F(PotionsRoom, TheCountdownShowsEachSecondAndFinishesAtItsTime) {
    ASSERT_NO_FATAL_FAILURE(Load());
    game::Messenger::post(game::Messages::COUNTDOWN, 12);
    // The display runs one below the seconds left: a countdown of 12 shows 0:11 at once and 0:00
    // during its last second, and the finish comes at 12 s.
    const std::vector<std::pair<float, std::string>> shown{
        {0.0f, "0:11"}, {1.0f, "0:10"}, {2.0f, "0:09"}, {11.0f, "0:00"}};
    float at = 0.0f;
    for (const auto& [second, text] : shown) {
        // Readings are taken 0.05 s after each full second, clear of the tick itself. Since "at"
        // already holds that offset, the steps come to 0.05, 1, 1 and 9 s.
        StepSeconds(second - at + 0.05f);
        at = second + 0.05f;
        EXPECT_EQ(CountdownText(), text) << "at " << second << " s";
        EXPECT_EQ(log->finishes, 0);
    }
    StepSeconds(12.0f - at + 0.05f);
    EXPECT_EQ(CountdownText(), "");
    EXPECT_EQ(log->finishes, 1) << "12 s after it began";

    game::Messenger::post(game::Messages::COUNTDOWN, 75);
    EXPECT_EQ(CountdownText(), "0:74") << "a minute and more is plain seconds";
    StepSeconds(5.0f);
    game::Messenger::post(game::Messages::COUNTDOWN, 3);  // a new potion
    EXPECT_EQ(CountdownText(), "0:02");
    // The old countdown of 75 had 70 s to go; the new one replaces it, so 3.1 s bring exactly one
    // more finish.
    StepSeconds(3.1f);
    EXPECT_EQ(log->finishes, 2) << "only the new countdown finishes";

    game::Messenger::post(game::Messages::COUNTDOWN, 10);
    StepSeconds(2.0f);
    game::Messenger::post(game::Messages::COUNTDOWN, 0);  // a cancel
    EXPECT_EQ(CountdownText(), "");
    // Only 8 s of the 10 were left, so a countdown that had survived the cancel would have
    // finished by now.
    StepSeconds(15.0f);
    EXPECT_EQ(log->finishes, 2) << "a cancel ends nothing";
}

TEST_F(PotionsRoom, ACancelledCountdownLeavesTheEffectOn) {
    ASSERT_NO_FATAL_FAILURE(Load());
    Drink(1);
    StepSeconds(1.0f);
    game::Messenger::post(game::Messages::COUNTDOWN, 0);
    // Longer than the cloak's 20 s: the effect has no clock of its own and ends only on a finish,
    // so a cancel leaves it running.
    StepSeconds(30.0f);
    EXPECT_EQ(Running(), "CloakEffect");
    EXPECT_EQ(log->on[game::Messages::CLOAK_EFFECT], true);
}

// The bottles and their hint icons.
engine::Material* Look(engine::GameObject& object, const char* part) {
    engine::GameObject* piece = object.FindChild(part);
    // Gives null when the object has no such part; a part that exists must carry a MeshRenderer.
    return piece ? piece->GetComponent<engine::MeshRenderer>()->sharedMaterial() : nullptr;
}

TEST_F(PotionsRoom, TheIconsTellTheColourOfEachKind) {
    ASSERT_NO_FATAL_FAILURE(Load());
    const auto zeroIcons = engine::GameObject::FindGameObjectsWithTag("Potion0");
    const auto oneIcons = engine::GameObject::FindGameObjectsWithTag("Potion1");
    ASSERT_EQ(zeroIcons.size(), 2u);
    ASSERT_EQ(oneIcons.size(), 2u);
    engine::Material* zero = Look(*zeroIcons[0], "icon");
    engine::Material* one = Look(*oneIcons[0], "icon");
    ASSERT_NE(zero, nullptr);
    EXPECT_NE(zero->color(), one->color());
    EXPECT_EQ(Look(*zeroIcons[1], "icon")->color(), zero->color());
    // Which kind is green is the manager's choice, so the next line tests an equivalence: kind 0
    // shows green exactly when greenKind is 0, and must not show it otherwise.
    const glm::vec4 green = table.greenColor;
    EXPECT_EQ(zero->color() == green, manager->greenKind == 0);
    for (game::Potion* bottle : engine::FindObjectsOfType<game::Potion>()) {
        const glm::vec4 colour = bottle->meshRenderer->sharedMaterial()->color();
        // Every bottle must wear the colour of its kind's icon, or the hints would mislead the
        // player.
        EXPECT_EQ(colour, (bottle->id == 0 ? zero : one)->color()) << "kind " << bottle->id;
    }
}

TEST_F(PotionsRoom, IconListsOfUnequalLengthColourThePairs) {
    // The row holds three icons of kind 0 and one of kind 1. Colouring goes pair by pair and stops
    // at the shorter list, so two of the three keep their former look.
    ASSERT_NO_FATAL_FAILURE(Load(potions_test::RoomLevel("#..p....q....#", "#I.J..I...I..#")));
    const auto zeroIcons = engine::GameObject::FindGameObjectsWithTag("Potion0");
    ASSERT_EQ(zeroIcons.size(), 3u);
    int coloured = 0;
    for (engine::GameObject* icon : zeroIcons) {
        const glm::vec4 colour = Look(*icon, "icon")->color();
        // The conditional binds more loosely than the two comparisons, so an icon adds 1 if it
        // matches either colour of the table.
        coloured += colour == table.greenColor || colour == table.redColor ? 1 : 0;
    }
    EXPECT_EQ(coloured, 1) << "one pair only";
}

struct BottleCount {
    int placed;
    int kept;
};

void PrintTo(const BottleCount& c, std::ostream* out) {
    *out << c.placed << " bottles";
}

class PotionBottles : public PotionsRoom, public ::testing::WithParamInterface<BottleCount> {};

TEST_P(PotionBottles, ARoundKeepsAtMostTwentyBottles) {
    std::string rows;
    // Lays the bottles out twelve to a row and fills the rest with floor, so that all rows are
    // equally wide: 25 bottles give rows of 12, 12 and 1.
    for (int left = GetParam().placed; left > 0; left -= 12) {
        const int here = std::min(left, 12);
        rows += (rows.empty() ? "#" : "\n#") + std::string(static_cast<std::size_t>(here), 'p') +
                std::string(static_cast<std::size_t>(12 - here), '.') + "#";
    }
    ASSERT_NO_FATAL_FAILURE(Load(potions_test::RoomLevel(rows, "#I.J........#")));
    // The plain search counts active bottles, the one with true also the inactive ones. Surplus
    // bottles are switched off and not destroyed: of 25 placed, 20 are found the first way and all
    // 25 the second.
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<game::Potion>().size()), GetParam().kept);
    EXPECT_EQ(static_cast<int>(engine::FindObjectsOfType<game::Potion>(true).size()),
              GetParam().placed);
}

INSTANTIATE_TEST_SUITE_P(Counts, PotionBottles,
                         ::testing::Values(BottleCount{25, 20}, BottleCount{12, 12}));

TEST_F(PotionsRoom, ADrunkBottleIsGoneAndTellsItsKind) {
    ASSERT_NO_FATAL_FAILURE(Load());
    game::Potion* bottle = engine::FindObjectsOfType<game::Potion>().front();
    bottle->TryInteract();
    // The message carries the kind, and exactly one is sent for a drink.
    EXPECT_EQ(log->consumed, (std::vector<int>{bottle->id}));
    EXPECT_EQ(Plays("fx", "gulp"), 1);
    EXPECT_FALSE(bottle->gameObject().activeSelf());
    EXPECT_FALSE(game::Interactable::isAnyActive) << "the lock is given back";
}

TEST_F(PotionsRoom, InTheEndlessModeABottleComesBackOnceThePlayerIsElsewhere) {
    game::GameState::mode = game::Mode::ENDLESS;
    ASSERT_NO_FATAL_FAILURE(Load());
    game::Potion* bottle = engine::FindObjectsOfType<game::Potion>().front();
    bottle->TryInteract();
    // The bottle stays active so that its wait can go on; only its look and its collider are
    // switched off.
    EXPECT_TRUE(bottle->gameObject().activeSelf());
    EXPECT_FALSE(bottle->IsShown());
    EXPECT_FALSE(bottle->potionCollider->enabled());
    StepSeconds(61.0f);
    EXPECT_FALSE(bottle->IsShown()) << "not while the player is on its floor";
    engine::GameObject* player = game::PlayerManager::Instance().Player();
    // The move of 3.5 up takes the player to another floor. The check after the first minute had
    // failed, so the bottle waits a second one, which is over at 121 s.
    player->transform().SetPosition(player->transform().position() + glm::vec3(0, 3.5f, 0));
    StepSeconds(60.0f);
    EXPECT_TRUE(bottle->IsShown());
    EXPECT_TRUE(bottle->potionCollider->enabled());
}

TEST(PotionEffectTable, RefusesWhatIsWrongAndSaysWhat) {
    // Each text is paired with a piece of the message it must cause. Only that piece is searched
    // for, so the wording around it may change.
    const std::pair<const char*, const char*> bad[] = {
        {"{\"basicEffects\": [\"Cloak\"]}", "basicEffects must list 2 effect names"},
        {"{\"compoundEffects\": [\"Cloak\", \"Fly\", \"Drunk\", \"Drunk\"]}",
         "\"Fly\" is no effect"},
        {"{\"durations\": {\"Cloak\": 0}}", "Cloak must last a whole number of seconds"},
        {"{\"durations\": {\"Cloak\": 2.5}}", "Cloak must last a whole number of seconds"},
        {"{\"redColor\": [1, 0]}", "redColor must be three numbers"},
        {"{\"basicEffects\": ", "parse error"},
        {"[1, 2]", "must be a JSON object"}};
    for (const auto& [text, message] : bad) {
        game::PotionEffectTable table;
        std::string error;
        EXPECT_FALSE(game::PotionEffectTable::Parse(text, table, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
        // A refused text must not leave a half-filled table behind, so the effects are compared
        // with those of a fresh one.
        EXPECT_EQ(table.basicEffects, game::PotionEffectTable{}.basicEffects) << "left as it was";
    }
    game::PotionEffectTable table;
    std::string error;
    // A table may name just some of its entries: Drunk gets 9 s here, while Cloak keeps the
    // default 20 s.
    ASSERT_TRUE(game::PotionEffectTable::Parse(
        "{\"basicEffects\": [\"Drunk\", \"Sprint\"], \"durations\": {\"Drunk\": 9}}", table, error))
        << error;
    EXPECT_EQ(table.basicEffects, (std::vector<std::string>{"Drunk", "Sprint"}));
    EXPECT_EQ(table.DurationOf("Drunk"), 9);
    EXPECT_EQ(table.DurationOf("Cloak"), 20) << "unnamed ones keep theirs";
}

// Kind 0 is also the witch's curse: it must hurt.
TEST(PotionEffectTable, TheShippedTableLoadsAndKindZeroIsABadOne) {
    const auto table = game::PotionEffectTable::Load(std::filesystem::path(NOKTHAR_CONTENT_DIR) /
                                                     "potions" / "effects.json");
    const std::vector<std::string> bad{"LimitedVision", "Drunk"};
    // The index into basicEffects is the kind of potion, so the first name must be in the list of
    // bad effects and the second must not.
    EXPECT_NE(std::find(bad.begin(), bad.end(), table.basicEffects[0]), bad.end());
    EXPECT_EQ(std::find(bad.begin(), bad.end(), table.basicEffects[1]), bad.end());
    // Four are needed because the order of the two kinds counts: two choices for the first potion
    // times two for the second.
    EXPECT_EQ(table.compoundEffects.size(), 4u);
}

}  // namespace
