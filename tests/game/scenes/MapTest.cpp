// The Mansion's map in the shipped levels, opened the way `nokthar --level` opens them.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/abilities/Map.h"
#include "game/abilities/MapButton.h"
#include "game/abilities/MapManager.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "game/death/PauseManager.h"
#include "game/enemies/EnemyManager.h"
#include "game/enemies/EnemyParent.h"
#include "game/levels/FloorPlan.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

using game::Enemy;
using game::GameState;
using game::Level;
using game::MapManager;
using game::Messages;
using game::Messenger;
using game::PauseManager;

// The members are public because the case tables further down hold lambdas that drive the fixture
// from outside through a ShippedMap reference.
class ShippedMap : public ::testing::Test {
public:
    // Runs before the members are destroyed, so the game is taken down while its runtime and data
    // directory still exist.
    ~ShippedMap() override { game::ShutdownGame(); }

    // The order matters. The hook runs after the game is installed, when preferences can be
    // written, and before the round starts, so the round's objects already see them. Level, enemy
    // and difficulty are set before the start for the same reason. The map and player pointers are
    // valid only after this call.
    void Open(Level level = Level::Mansion, Enemy enemy = Enemy::Krasue,
              const std::function<void()>& onThisDevice = {}) {
        game::InstallGame(runtime, {data.path(), NOKTHAR_CONTENT_DIR});
        if (onThisDevice)
            onThisDevice();
        GameState::level = level;
        GameState::enemy = enemy;
        GameState::difficulty = game::Difficulty::Casual;
        game::StartRoundNow();
        recorder.Count(Messages::MAP_FRAGMENT_DISCOVERED, fragmentsFound);
        runtime.StepFrames(2);
        map = &MapManager::Instance();
        player = engine::GameObject::FindWithTag("Player");
    }
    // Down for one frame and up for the next, so that a second call counts as a new press and not
    // as a key still held.
    void Press(engine::Key key) {
        engine::Input::QueueKey(key, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(key, false);
        runtime.StepFrames(1);
    }
    void PressPad(engine::GamepadButton button) {
        engine::Input::QueueGamepadButton(button, true);
        runtime.StepFrames(1);
        engine::Input::QueueGamepadButton(button, false);
        runtime.StepFrames(1);
    }
    // Fires the click handler directly, so neither a pointer position nor the visibility of the
    // button's image plays a part. The ASSERT leaves this helper alone; the calling test goes on
    // and fails at its next check.
    void TapHudButton() {
        engine::GameObject* button = engine::GameObject::Find("MapButton");
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->onClick.Invoke();
        runtime.StepFrames(1);
    }
    void TapResume() {
        map->resumeButton->GetComponent<engine::Button>()->onClick.Invoke();
        runtime.StepFrames(1);
    }
    // The floor is not range-checked: it must lie between 0 and the number of maps less one. The
    // entry itself may be null, which ShownMaps allows for.
    engine::GameObject* MapOf(int floor) const {
        return map->maps[static_cast<std::size_t>(floor)].Get();
    }
    // Which floor maps are on screen.
    std::vector<int> ShownMaps() const {
        // A map counts when it and its parents are all active, so one that is switched on inside a
        // hidden window is not reported as shown.
        std::vector<int> shown;
        for (int floor = 0; floor < static_cast<int>(map->maps.size()); ++floor) {
            if (MapOf(floor) && MapOf(floor)->activeInHierarchy())
                shown.push_back(floor);
        }
        return shown;
    }
    // Relies on every fragment carrying level settings, which hold its floor. A fragment is
    // switched off once found, so tests take this list before they walk into one.
    std::vector<game::Map*> Fragments(int floor) const {
        std::vector<game::Map*> found;
        for (game::Map* fragment : engine::FindObjectsOfType<game::Map>()) {
            if (fragment->gameObject().GetComponent<game::LevelObjectSettings>()->floor == floor)
                found.push_back(fragment);
        }
        return found;
    }
    // The player stands in a fragment's volume, as if walked into it.
    void WalkInto(const game::Map& fragment) {
        // Places the player at the fragment's own position, then steps three frames so that the
        // contact is noticed and its message delivered.
        player->transform().SetPosition(fragment.transform().position());
        runtime.StepFrames(3);
    }
    bool Paused() const { return PauseManager::Instance().IsPaused(); }

    testsupport::GameTestEnvironment environment;  // first: a fresh launch's process-wide state
    testsupport::TemporaryDataDirectory data{"map"};
    engine::Runtime runtime;
    testsupport::MessageRecorder recorder;
    // Raised by the recorder for each discovery message posted after Open has registered it.
    int fragmentsFound = 0;
    MapManager* map = nullptr;
    engine::GameObject* player = nullptr;
};

// One way to open the map paired with one way to close it. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct OpenCloseCase {
    const char* name;
    std::function<void(ShippedMap&)> open;
    std::function<void(ShippedMap&)> close;
};

// GoogleTest finds this by argument lookup and prints the name; without it a failure would show
// the raw bytes of the struct.
void PrintTo(const OpenCloseCase& c, std::ostream* out) {
    *out << c.name;
}

// Adds the parameter to the plain fixture by a second base, so that ShippedMap itself stays usable
// for tests without parameters.
class MapOpensAndCloses : public ShippedMap, public ::testing::WithParamInterface<OpenCloseCase> {};

// Opened, the round stands still on the player's floor map; closed, it runs on.
TEST_P(MapOpensAndCloses, OnThePlayersFloorPausedAndBack) {
    Open();
    ASSERT_EQ(map->maps.size(), 3u);
    ASSERT_FALSE(map->IsOpen());
    EXPECT_TRUE(ShownMaps().empty());
    GetParam().open(*this);
    ASSERT_TRUE(map->IsOpen());
    EXPECT_EQ(ShownMaps(), std::vector<int>{0}) << "the player starts in the hall";
    EXPECT_TRUE(map->resumeButton->activeInHierarchy());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(PauseManager::Instance().isOtherWindowOpen);
    // Frames keep being stepped while the map is open, so an unchanged clock shows that the pause
    // holds it still. Exact equality works because nothing at all may be added.
    const double stoodAt = engine::Time::time();
    runtime.StepFrames(30);
    EXPECT_EQ(engine::Time::time(), stoodAt) << "no round time passes while it is open";

    GetParam().close(*this);
    EXPECT_FALSE(map->IsOpen());
    EXPECT_TRUE(ShownMaps().empty());
    EXPECT_FALSE(map->resumeButton->activeInHierarchy());
    EXPECT_FALSE(Paused());
    // Escape is one of the closing keys, and the same press must not go on to open the pause menu.
    EXPECT_FALSE(PauseManager::Instance().IsPauseMenuOpen()) << "the back key closed the map only";
    EXPECT_FALSE(PauseManager::Instance().isOtherWindowOpen);
}

INSTANTIATE_TEST_SUITE_P(
    Mansion, MapOpensAndCloses,
    ::testing::Values(OpenCloseCase{"MKeyTwice", [](ShippedMap& t) { t.Press(engine::Key::M); },
                                    [](ShippedMap& t) { t.Press(engine::Key::M); }},
                      OpenCloseCase{"PadBackThenBackKey",
                                    [](ShippedMap& t) { t.PressPad(engine::GamepadButton::Back); },
                                    [](ShippedMap& t) { t.Press(engine::Key::Escape); }},
                      OpenCloseCase{"HudButtonThenResume", [](ShippedMap& t) { t.TapHudButton(); },
                                    [](ShippedMap& t) { t.TapResume(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A situation in which the map must stay shut. The hook sets it up after the round has opened; the
// two cases outside the Mansion leave it empty because the level itself is the reason.
struct RefusalCase {
    const char* name;
    Level level;
    Enemy enemy;
    std::function<void(ShippedMap&)> before;  ///< what stands in the way
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class MapRefuses : public ShippedMap, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MapRefuses, NeitherTheKeyNorTheButtonOpensIt) {
    Open(GetParam().level, GetParam().enemy);
    GetParam().before(*this);
    // Read after the hook has run, since in the WhilePaused case the round already stands still.
    // The refused request must leave the pause as it found it, neither starting nor ending it.
    const bool pausedBefore = Paused();
    Press(engine::Key::M);
    // Asks the manager directly, because outside the Mansion there is no button to tap. The
    // refusal therefore has to hold in ShowMap and not just in the key handling.
    map->ShowMap();
    EXPECT_FALSE(map->IsOpen());
    EXPECT_TRUE(ShownMaps().empty());
    EXPECT_EQ(Paused(), pausedBefore);
    if (GetParam().level != Level::Mansion) {
        EXPECT_TRUE(engine::FindObjectsOfType<game::MapButton>().empty()) << "no button";
        EXPECT_TRUE(engine::FindObjectsOfType<game::Map>().empty()) << "no fragments";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, MapRefuses,
    ::testing::Values(
        RefusalCase{"DuringTheEnemyView", Level::Mansion, Enemy::Krasue,
                    [](ShippedMap&) { Messenger::post(Messages::GHOST_VISION, true); }},
        RefusalCase{"WhilePaused", Level::Mansion, Enemy::Krasue,
                    [](ShippedMap&) { PauseManager::Instance().ShowMenu(); }},
        RefusalCase{"AfterDeath", Level::Mansion, Enemy::Krasue,
                    [](ShippedMap&) {
                        // Sets the flag by itself, without a death scene, so that nothing else can
                        // be what keeps the map shut.
                        game::EnemyManager::Instance().CurrentEnemy()->isPlayerDead = true;
                    }},
        RefusalCase{"InTheHospital", Level::Hospital, Enemy::Charlie, [](ShippedMap&) {}},
        RefusalCase{"InTheSchool", Level::School, Enemy::Dog, [](ShippedMap&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each fragment's piece is the level file's plan over its cells; crossing it reveals the piece
// on its floor's map, once.
TEST_F(ShippedMap, CrossedFragmentsRevealTheirPiecesOnce) {
    Open();
    for (int floor = 0; floor < 3; ++floor) {
        SCOPED_TRACE("floor " + std::to_string(floor));
        const auto fragments = Fragments(floor);
        // Two fragments per floor are the least that let the test see one revealed while another
        // stays hidden.
        ASSERT_GE(fragments.size(), 2u);
        for (game::Map* fragment : fragments) {
            ASSERT_NE(fragment->mapShadow.Get(), nullptr);
            EXPECT_FALSE(fragment->mapShadow->activeSelf()) << "hidden until crossed";
            EXPECT_TRUE(fragment->mapShadow->IsChildOf(*MapOf(floor)));
        }
    }

    // The list is kept from before the crossing, so the pointer to the first fragment remains at
    // hand after that fragment has been switched off.
    const auto groundFloor = Fragments(0);
    game::Map& first = *groundFloor[0];
    engine::GameObject& piece = *first.mapShadow;
    WalkInto(first);
    EXPECT_TRUE(piece.activeSelf());
    EXPECT_EQ(fragmentsFound, 1);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "found once a round";
    // Starts at 1 because entry 0 is the fragment just crossed.
    for (std::size_t other = 1; other < groundFloor.size(); ++other)
        EXPECT_FALSE(groundFloor[other]->mapShadow->activeSelf());
    // Standing in the same place again must not count a second time: the fragment is inactive now,
    // so the total stays at 1.
    WalkInto(first);
    EXPECT_EQ(fragmentsFound, 1);

    Press(engine::Key::M);
    ASSERT_EQ(ShownMaps(), std::vector<int>{0});
    EXPECT_TRUE(piece.activeInHierarchy()) << "the found piece shows on the open map";
    Press(engine::Key::M);
    // Closing hides the floor map above the piece but leaves the piece's own flag set, which is
    // why activeSelf is checked here and activeInHierarchy while the map is open.
    EXPECT_TRUE(piece.activeSelf()) << "and stays found";
}

// The pieces draw the plan as the level file has it: every wall, door, stairs and floor cell of
// a piece's rectangle is covered, and nothing beyond it.
TEST_F(ShippedMap, PiecesDrawThePlanOfTheLevelFile) {
    Open();
    for (const game::FloorPlan* plan : engine::FindObjectsOfType<game::FloorPlan>()) {
        SCOPED_TRACE("floor " + std::to_string(plan->floor));
        EXPECT_EQ(plan->columnCount(), 32);
        EXPECT_EQ(plan->rowCount(), 22);
        for (game::Map* fragment : Fragments(plan->floor)) {
            const auto* settings = fragment->gameObject().GetComponent<game::LevelObjectSettings>();
            // The four settings give the fragment's rectangle in plan cells, with both ends
            // included: columns 3 to 5 are three cells.
            const int fromColumn = settings->GetInt("fromColumn", -1);
            const int toColumn = settings->GetInt("toColumn", -1);
            const int fromRow = settings->GetInt("fromRow", -1);
            const int toRow = settings->GetInt("toRow", -1);
            int drawn = 0;
            for (int row = fromRow; row <= toRow; ++row) {
                for (int column = fromColumn; column <= toColumn; ++column)
                    drawn += plan->At(column, row) != game::FloorPlan::kOutside;
            }
            // A piece is drawn as horizontal strips, each one cell high. Width divided by height
            // therefore gives the cells a strip covers: one 40 wide and 10 high stands for 4.
            // Summed over the piece, that must equal the number of cells in the rectangle that are
            // not outside.
            std::vector<engine::Image*> runs;
            fragment->mapShadow->GetComponentsInChildren(runs, true);
            float covered = 0.0f;
            // The first strip's height serves as the cell size for all of them. A piece without
            // strips has no first one to read, so 1 stands in and the covered total stays 0.
            const float cell =
                runs.empty()
                    ? 1.0f
                    : runs.front()->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.y;
            for (engine::Image* run : runs)
                covered +=
                    run->gameObject().GetComponent<engine::RectTransform>()->sizeDelta.x / cell;
            EXPECT_NEAR(covered, static_cast<float>(drawn), 0.01f) << fragment->gameObject().name();
        }
        // The fragments together reveal the whole floor.
        std::vector<std::string> revealed(plan->rows.size(), std::string(32, ' '));
        // Copies each fragment's rectangle into a blank plan and compares the result with the real
        // one. Where fragments overlap they write the same character, so overlap does no harm; a
        // cell that none of them reaches stays a space and shows up as a difference unless the
        // plan has a space there too.
        for (game::Map* fragment : Fragments(plan->floor)) {
            const auto* settings = fragment->gameObject().GetComponent<game::LevelObjectSettings>();
            for (int row = settings->GetInt("fromRow", 0); row <= settings->GetInt("toRow", 0);
                 ++row) {
                for (int column = settings->GetInt("fromColumn", 0);
                     column <= settings->GetInt("toColumn", 0); ++column)
                    revealed[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                        plan->At(column, row);
            }
        }
        EXPECT_EQ(revealed, plan->rows);
    }
    // The hall where the round starts is floor, the way out an exit, the hall stairs stairs.
    const game::FloorPlan* ground = nullptr;
    for (const game::FloorPlan* plan : engine::FindObjectsOfType<game::FloorPlan>())
        if (plan->floor == 0)
            ground = plan;
    ASSERT_NE(ground, nullptr);
    // Cells are given as column first and row second, both here and in the calls to At.
    EXPECT_EQ(ground->CellOf(player->transform().position()), glm::ivec2(15, 20));
    EXPECT_EQ(ground->At(15, 20), game::FloorPlan::kFloor);
    EXPECT_EQ(ground->At(14, 21), game::FloorPlan::kExit);
    EXPECT_EQ(ground->At(15, 15), game::FloorPlan::kStairs);
    EXPECT_EQ(ground->At(0, 0), game::FloorPlan::kWall);
    EXPECT_EQ(ground->At(11, 8), game::FloorPlan::kDoor);
}

// Closing hides the map that opening showed, wherever the player stands by then.
TEST_F(ShippedMap, ClosingHidesTheMapThatWasOpened) {
    Open();
    Press(engine::Key::M);
    ASSERT_EQ(ShownMaps(), std::vector<int>{0});
    const auto upstairs = Fragments(1);
    // The player is moved upstairs while the map is open, so the floor it stands on no longer
    // matches the map on screen. Closing by the current floor would leave map 0 showing.
    player->transform().SetPosition(upstairs.front()->transform().position());
    Press(engine::Key::M);
    EXPECT_TRUE(ShownMaps().empty());
    Press(engine::Key::M);
    EXPECT_EQ(ShownMaps(), std::vector<int>{1}) << "opened again, on the floor it stands on now";
    Press(engine::Key::M);
}

// On the hall stairs the feet may still be on the ground floor while the heart is above its
// top: the map is the heart's floor.
TEST_F(ShippedMap, OnTheStairsTheMapIsTheFloorOfTheHeart) {
    Open();
    const auto* info = engine::FindObjectOfType<game::LevelInfo>();
    ASSERT_NE(info, nullptr);
    engine::GameObject* heart = engine::GameObject::FindWithTag("Heart");
    ASSERT_NE(heart, nullptr);
    // The height of the heart above the player's own position, measured once on level ground and
    // added to the feet's height on the stairs.
    const float rise = heart->transform().position().y - player->transform().position().y;
    // Up the flight from the hall (cells 15-16, rows 19 to 13, 0 m to 3.4 m) until the heart
    // crosses the first floor's height, the feet still below it.
    bool found = false;
    // Tries a spot every 0.25 m along the flight. Once one fits, the loop ends before the player
    // is moved again, so it is still standing there when the map is opened.
    for (float z = 3.0f; z < 9.0f && !found; z += 0.25f) {
        // Starts from the height of the flight's top and lets 20 frames bring the player down onto
        // the tread below.
        player->transform().SetPosition({15.5f, 3.4f, z});
        runtime.StepFrames(20);
        const float feet = player->transform().position().y;
        // Feet and heart must fall on different floors. If the heart sat 1 m above the feet and
        // the first floor began at 3.4 m, feet at 2.6 m would do, as the heart would be at 3.6 m.
        found = info->FloorOf(feet) == 0 && info->FloorOf(feet + rise) == 1;
    }
    ASSERT_TRUE(found) << "no step of the flight puts the heart above " << info->floor1;
    Press(engine::Key::M);
    EXPECT_EQ(ShownMaps(), std::vector<int>{1});
    Press(engine::Key::M);
}

// A round without a monster: nobody to ask whether the player is dead.
TEST_F(ShippedMap, ASandboxRoundOpensAndClosesTheMap) {
    Open(Level::Mansion, Enemy::Sandbox);
    Press(engine::Key::M);
    EXPECT_TRUE(map->IsOpen());
    Press(engine::Key::M);
    EXPECT_FALSE(map->IsOpen());
    EXPECT_FALSE(Paused());
}

class MapButtonLesson : public ShippedMap, public ::testing::WithParamInterface<bool> {};

// Until the map lesson is learnt the button waits for the first fragment and then shows with
// the HUD's return; once learnt it shows from the start.
TEST_P(MapButtonLesson, TheButtonWaitsForTheFirstFragmentUntilTheLessonIsLearnt) {
    const bool learnt = GetParam();
    // The preference is written through the hook so that it is in place before the button comes to
    // life with the round.
    Open(Level::Mansion, Enemy::Krasue, [learnt] {
        game::PlayerPrefz::SetBool(game::PreferenceKeys::kMapTutorialCompleted, learnt);
    });
    // The button's object is found in both cases; what the lesson governs is whether its image is
    // enabled.
    auto* image = engine::GameObject::Find("MapButton")->GetComponent<engine::Image>();
    EXPECT_EQ(image->enabled(), learnt);
    // With the lesson learnt there is nothing to wait for, so the rest applies to the other case
    // alone.
    if (learnt)
        return;
    WalkInto(*Fragments(0).front());
    EXPECT_FALSE(image->enabled()) << "until the HUD comes back";
    // Opening the map and closing it again is what brings the HUD back, and the button's image
    // appears with it.
    Press(engine::Key::M);
    Press(engine::Key::M);
    EXPECT_TRUE(image->enabled());
}

// Bool() supplies false and true, so the test runs once as ToLearn and once as Learnt.
INSTANTIATE_TEST_SUITE_P(Mansion, MapButtonLesson, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Learnt" : "ToLearn");
});

}  // namespace
