#pragma once

namespace game {

// How the autoplay player plays: every value it weighs its choices by, with its unit.
struct AutoplayTuning {
    // senses
    float lookInterval = 4.0f / 60.0f;  ///< how often the surroundings are taken in [s]
    float newSightingLooks = 1.5f;      ///< a sighting within this many look intervals is new
    float viewDrift = 0.35f;            ///< the camera this far off the head is not ours [m]
    float zoomTolerance = 2.0f;         ///< a view zoomed more than this is not ours [degrees]
    float sameStoreyHeight = 1.5f;      ///< less height apart than this is the same floor [m]

    // taps
    float tapReach = 1.55f;    ///< taps only what is this close to the eyes [m]
    float tapAim = 10.0f;      ///< taps once the view is this close on it [degrees]
    float tapSettle = 0.4f;    ///< after a tap, time for the game to answer [s]
    int tapsPerThing = 4;      ///< then the thing is given up [taps]
    float closeInPace = 0.5f;  ///< share of full walking speed when closing in on a tap
    float goalGiveUp = 45.0f;  ///< a goal not reached in this time is dropped [s]

    // collecting and searching
    float eyeDetour = 7.0f;             ///< an eye this close is worth the detour [m]
    float searchDetour = 8.0f;          ///< furniture this close is worth opening [m]
    float meatDetour = 9.0f;            ///< a piece of meat this close is worth the detour [m]
    float waypointReached = 1.2f;       ///< a waypoint this close is explored [m]
    float monsterAreaPenalty = 100.0f;  ///< a waypoint near the monster's last spot counts as
                                        ///< this much farther [m]

    // the monster
    float dangerDistance = 18.0f;    ///< a monster seen this close means run [m]
    float dangerMemory = 3.0f;       ///< a sighting this recent is still a danger [s]
    float avoidDistance = 8.0f;      ///< keeps this far from where the monster was seen [m]
    float avoidMemory = 25.0f;       ///< for this long after the sighting [s]
    float runSpeed = 4.5f;           ///< its own running pace [m/s]
    float monsterPaceGuess = 1.5f;   ///< the monster's pace until it has been seen faster [m/s]
    float monsterReach = 2.0f;       ///< the monster catches from about this close [m]
    bool runWhileHunted = false;     ///< sprints as soon as the monster hunts, not only in flight
    int bagsThatWakeTheMonster = 3;  ///< the monster hunts from this many bags on [bags]
    float meatThrowRange = 10.0f;    ///< meat carried is thrown at a monster this close [m]
    float meatThrowPause = 6.0f;     ///< between two throws [s]

    // hideouts
    float hideWait = 10.0f;       ///< keep still this long at a hideout [s]
    float hideTurnRate = 120.0f;  ///< turns round this fast while hiding [degrees/s]
    float glanceAhead = 60.0f;    ///< hiding or glancing round, looks this far past its heading
                                  ///< [degrees]
    float hideoutSearch = 24.0f;  ///< hideouts considered within this distance [m]
    // It walks to where the player is as it loses sight: a hideout just past a door is found.
    float hideoutLeast = 9.0f;          ///< hideouts at least this far from the player [m]
    float enoughDistance = 14.0f;       ///< a hideout this far from the monster is far enough [m]
    float hiddenSpotBonus = 30.0f;      ///< a hideout out of the monster's sight counts this much
                                        ///< nearer [m]
    float runCostPerMetre = 0.2f;       ///< each metre run there takes this much off a hideout's
                                        ///< score [m per m]
    float towardsMonsterCosine = 0.3f;  ///< a way this close to the monster's bearing leads to
                                        ///< it [cosine]
    float fleeStraightAway = 6.0f;      ///< with nowhere better, runs this far straight away [m]

    // cupboards; one is a hideout only when it can be shut before the monster is near enough
    // to see in
    bool hideInCupboards = true;
    float cupboardShutTime = 2.0f;   ///< from the front of an open cupboard to shut inside [s]
    float cupboardOpenTime = 1.2f;   ///< to open a shut one first [s]
    float cupboardGetInTime = 6.0f;  ///< a step into a cupboard taking longer is given up [s]
    float cupboardStay = 12.0f;      ///< keeps still in a shut cupboard this long [s]

    // eyes
    float eyeAfterLost = 30.0f;       ///< an eye is used once the monster is unseen this long [s]
    float eyeInterval = 45.0f;        ///< at least this long between two eyes [s]
    float eyeTapAnswer = 1.0f;        ///< a tap on the eye button with no look by then missed [s]
    float lookAroundInterval = 9.0f;  ///< a glance all round this often [s]
    float huntedLookAroundInterval = 4.0f;  ///< and this often once the monster hunts [s]
};

}  // namespace game
