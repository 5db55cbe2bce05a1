#include <gtest/gtest.h>

#include "FurnitureRoom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/text/Localization.h"
#include "game/core/PlayerPrefz.h"
#include "game/house/furniture/Cupboard.h"
#include "game/house/furniture/Drawer.h"
#include "game/house/furniture/Freezer.h"
#include "game/house/furniture/Suitcase.h"
#include "game/house/furniture/Toilet.h"

namespace {

using furniture_test::FurnitureRoom;
using game::OpeningFurniture;

using OpeningFurnitureTest = FurnitureRoom;

struct Piece {
    const char* furniture;
    const char* part;
    const char* openPose;
};

// A door swings from its closed pose to the open one in half a second and back on the next
// tap, and lands exactly on each; the tap is given back at once and each tap marks it searched.
TEST_F(OpeningFurnitureTest, SwingsOpenAndShutInHalfASecondAndLandsOnEachPose) {
    const Piece pieces[] = {{"Cupboard", "door", "doorOpen"},
                            {"Toilet", "door", "doorOpen"},
                            {"Freezer", "lid", "lidOpen"},
                            {"Suitcase", "lid", "lidOpen"}};
    Load();
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.furniture);
        engine::GameObject& part = Part(piece.furniture, piece.part);
        const glm::quat closed = part.transform().rotation();
        const glm::quat open = Part(piece.furniture, piece.openPose).transform().rotation();
        const float fullTurn = DegreesBetween(closed, open);
        ASSERT_GT(fullTurn, 60.0f);

        TapOn(part);
        EXPECT_FALSE(game::Interactable::isAnyActive);
        EXPECT_TRUE(part.GetComponent<OpeningFurniture>()->isOpen);
        Seconds(0.25f);
        EXPECT_NEAR(DegreesBetween(closed, part.transform().rotation()), fullTurn * 0.5f,
                    fullTurn * 0.06f);
        Seconds(0.3f);
        EXPECT_LT(DegreesBetween(open, part.transform().rotation()), 0.01f);

        TapOn(part);
        EXPECT_FALSE(part.GetComponent<OpeningFurniture>()->isOpen);
        Seconds(0.55f);
        EXPECT_LT(DegreesBetween(closed, part.transform().rotation()), 0.01f);
    }
}

TEST_F(OpeningFurnitureTest, DrawerSlidesOutToItsOpenPositionAndBack) {
    Load();
    engine::GameObject& drawer = Part("Drawer", "drawer");
    const glm::vec3 closed = drawer.transform().position();
    const glm::vec3 open = Part("Drawer", "drawerOpen").transform().position();
    const float travel = glm::length(open - closed);
    ASSERT_GT(travel, 0.2f);

    TapOn(drawer);
    Seconds(0.25f);
    EXPECT_NEAR(glm::length(drawer.transform().position() - closed), travel * 0.5f, travel * 0.06f);
    Seconds(0.3f);
    EXPECT_LT(glm::length(drawer.transform().position() - open), 1e-4f);
    TapOn(drawer);
    Seconds(0.55f);
    EXPECT_LT(glm::length(drawer.transform().position() - closed), 1e-4f);
}

// Doors and the freezer lid leave the tap layer while they move; a drawer and a suitcase lid
// take a second tap, which sends them back from the far pose of the first.
TEST_F(OpeningFurnitureTest, SecondTapDuringTheMovementOnlyReachesDrawersAndSuitcases) {
    struct Case {
        const char* furniture;
        const char* part;
        bool tappableWhileMoving;
    };
    const Case cases[] = {{"Cupboard", "door", false},
                          {"Toilet", "door", false},
                          {"Freezer", "lid", false},
                          {"Drawer", "drawer", true},
                          {"Suitcase", "lid", true}};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.furniture);
        engine::GameObject& part = Part(c.furniture, c.part);
        auto& furniture = *part.GetComponent<OpeningFurniture>();
        const glm::vec3 closedAt = part.transform().position();
        const glm::quat closed = part.transform().rotation();

        TapOn(part);
        ASSERT_TRUE(furniture.isOpen);
        Seconds(0.3f);
        TapOn(part);
        EXPECT_EQ(furniture.isOpen, !c.tappableWhileMoving);
        if (c.tappableWhileMoving) {
            // Back from the far pose: still well away from closed a moment later.
            runtime.StepFrames(2);
            const bool farFromClosed = glm::length(part.transform().position() - closedAt) > 0.2f ||
                                       DegreesBetween(closed, part.transform().rotation()) > 60.0f;
            EXPECT_TRUE(farFromClosed);
            Seconds(0.6f);
            EXPECT_LT(glm::length(part.transform().position() - closedAt), 1e-4f);
            EXPECT_LT(DegreesBetween(closed, part.transform().rotation()), 0.01f);
        } else {
            Seconds(0.3f);
            TapOn(part);  // settled: taps reach it again and close it
            EXPECT_FALSE(furniture.isOpen);
        }
        Seconds(0.6f);
        EXPECT_FALSE(furniture.isOpen);
    }
}

// Open, the door is a trigger to walk through; shut, it is solid again. The toilet's enemy
// detector is there only while its door is shut.
TEST_F(OpeningFurnitureTest, DoorIsATriggerWhileOpenAndSolidWhileShut) {
    Load();
    for (const char* name : {"Cupboard", "Toilet"}) {
        SCOPED_TRACE(name);
        engine::GameObject& door = Part(name, "door");
        auto& collider = *door.GetComponent<engine::Collider>();
        TapOn(door);
        EXPECT_FALSE(collider.enabled());
        Seconds(0.55f);
        EXPECT_TRUE(collider.enabled());
        EXPECT_TRUE(collider.isTrigger());
        TapOn(door);
        Seconds(0.55f);
        EXPECT_TRUE(collider.enabled());
        EXPECT_FALSE(collider.isTrigger());
    }

    auto& detector = *Part("Toilet", "enemyDetectorCollider").GetComponent<engine::Collider>();
    engine::GameObject& toiletDoor = Part("Toilet", "door");
    EXPECT_TRUE(detector.enabled());
    TapOn(toiletDoor);
    Seconds(0.3f);
    EXPECT_TRUE(detector.enabled()) << "changes only when the door has stopped";
    Seconds(0.3f);
    EXPECT_FALSE(detector.enabled());
    TapOn(toiletDoor);
    Seconds(0.55f);
    EXPECT_TRUE(detector.enabled());
}

// The item inside is taken when the cupboard or drawer has opened, at once from a freezer; it
// is taken once, so shutting and opening again takes nothing more.
TEST_F(OpeningFurnitureTest, ItemInsideIsTakenWhenItsFurnitureOpens) {
    struct Case {
        const char* furniture;
        const char* part;
        const char* bag;
        float takenAfter;  ///< since the opening tap [s]
    };
    const Case cases[] = {{"Cupboard", "door", "BagInCupboard", 0.5f},
                          {"Drawer", "drawer", "BagInDrawer", 0.5f},
                          {"Freezer", "lid", "BagInFreezer", 0.0f}};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.furniture);
        engine::GameObject& part = Part(c.furniture, c.part);
        engine::GameObject& bag = *Named(c.bag);
        const int before = log->bagsFound;

        TapOn(part);
        if (c.takenAfter > 0.0f) {
            EXPECT_TRUE(bag.activeSelf());
            Seconds(c.takenAfter - 0.05f);
            EXPECT_TRUE(bag.activeSelf());
            EXPECT_EQ(log->bagsFound, before);
            Seconds(0.1f);
        }
        EXPECT_FALSE(bag.activeSelf());
        EXPECT_EQ(log->bagsFound, before + 1);

        Seconds(0.6f);
        TapOn(part);  // shut
        Seconds(0.6f);
        TapOn(part);  // open again
        Seconds(0.6f);
        EXPECT_EQ(log->bagsFound, before + 1);
    }
}

TEST_F(OpeningFurnitureTest, EachCupboardTellsTheTutorialOnItsOwnFirstTapOnly) {
    Load();
    engine::GameObject& first = Part("Cupboard", "door");
    engine::GameObject& second = Part("SecondCupboard", "door");
    TapOn(first);
    EXPECT_EQ(log->cupboardsOpened, 1);
    Seconds(0.6f);
    TapOn(first);
    Seconds(0.6f);
    TapOn(first);
    Seconds(0.6f);
    EXPECT_EQ(log->cupboardsOpened, 1);
    TapOn(second);
    EXPECT_EQ(log->cupboardsOpened, 2);
}

// Each tap plays the piece's sound at it (the freezer's twice: on the tap and as the lid
// starts); a suitcase opens in silence. Searchable pieces turn to their searched look.
TEST_F(OpeningFurnitureTest, EachTapSoundsAtThePieceAndMarksItSearched) {
    struct Case {
        const char* furniture;
        const char* part;
        const char* group;  ///< empty: silent
        int playsPerTap;
        bool searchable;
    };
    const Case cases[] = {{"Cupboard", "door", "cupboard", 1, true},
                          {"Toilet", "door", "cupboard", 1, false},
                          {"Freezer", "lid", "freezer", 2, true},
                          {"Drawer", "drawer", "drawer", 1, true},
                          {"Suitcase", "lid", "", 0, false}};
    Load();
    auto& events = engine::AudioManager::Current().nullDevice()->events();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.furniture);
        engine::GameObject& part = Part(c.furniture, c.part);
        auto& renderer = *part.GetComponentInChildren<engine::MeshRenderer>(true);
        const engine::Material* unsearched = renderer.sharedMaterial();
        const std::size_t heardBefore = events.size();

        TapOn(part);
        Seconds(0.6f);
        TapOn(part);
        Seconds(0.6f);

        int plays = 0;
        int elsewhere = 0;
        for (std::size_t i = heardBefore; i < events.size(); ++i) {
            const engine::AudioEvent& e = events[i];
            if (e.kind != engine::AudioEventKind::Play || e.group == "fx")
                continue;
            ++(e.group == c.group && e.attachedObject == part.name() ? plays : elsewhere);
        }
        EXPECT_EQ(plays, 2 * c.playsPerTap);
        EXPECT_EQ(elsewhere, 0);
        if (c.searchable) {
            ASSERT_NE(renderer.sharedMaterial(), unsearched);
            EXPECT_LT(renderer.sharedMaterial()->color().r, unsearched->color().r);
        } else {
            EXPECT_EQ(renderer.sharedMaterial(), unsearched);
        }
    }
}

// A freezer's note and a suitcase's papers are read once: unlocked, told to the journal and
// shown; later taps only open and close. The suitcase reads before its lid moves.
TEST_F(OpeningFurnitureTest, JournalEntryInsideIsReadOnceOnTheFirstTap) {
    struct Case {
        const char* furniture;
        const char* entry;
        int paperRustles;  ///< at the player, and at a freezer too
    };
    const Case cases[] = {{"Freezer", "HOSPITAL_FRIDGE", 2}, {"Suitcase", "SUITCASE", 1}};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.furniture);
        engine::GameObject& lid = Part(c.furniture, "lid");
        const std::string key = std::string("journal_") + c.entry;
        Seconds(0.6f);
        log->feedback.clear();
        log->unlocked.clear();
        const int rustles = Plays("fx", "paper");
        ASSERT_FALSE(game::PlayerPrefz::GetBool(key));

        TapOn(lid);
        EXPECT_TRUE(game::PlayerPrefz::GetBool(key));
        EXPECT_EQ(log->unlocked, std::vector<std::string>{c.entry});
        EXPECT_EQ(log->feedback,
                  std::vector<std::string>{engine::Tr(std::string(c.entry) + "_short")});
        EXPECT_EQ(Plays("fx", "paper") - rustles, c.paperRustles);

        for (int tap = 0; tap < 3; ++tap) {
            Seconds(0.6f);
            TapOn(lid);
        }
        EXPECT_EQ(log->unlocked.size(), 1u);
        EXPECT_EQ(log->feedback.size(), 1u);
        EXPECT_EQ(Plays("fx", "paper") - rustles, c.paperRustles);
    }
}

TEST_F(OpeningFurnitureTest, NoteReadInAnEarlierRoundShowsNothing) {
    game::PlayerPrefz::SetBool("journal_HOSPITAL_FRIDGE", true);
    Load();
    TapOn(Part("Freezer", "lid"));
    EXPECT_TRUE(log->feedback.empty());
    EXPECT_TRUE(log->unlocked.empty());
    EXPECT_EQ(Plays("fx", "paper"), 0);
    EXPECT_TRUE(On<game::Freezer>("Freezer", "lid").isOpen);
}

}  // namespace
