#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayCupboard.h"
#include "game/autoplay/AutoplayLookout.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayMenuRoundTrip.h"
#include "game/autoplay/AutoplayObjective.h"
#include "game/autoplay/AutoplayRoute.h"
#include "game/autoplay/AutoplayStats.h"
#include "game/autoplay/AutoplaySteering.h"

namespace engine {
class Camera;
class FirstPersonInput;
class Text;
}  // namespace engine

namespace game {

// A player that plays a round through the real input: it looks with its own camera, reads the
// HUD, walks with the stick and the look pad, and taps what it wants like a finger. It takes
// the bags it finds, opens the cupboards and drawers it has seen while bags are still missing,
// runs from the monster when it sees it to a spot out of its sight (through a door, which shuts
// behind, or up a flight) or into a cupboard it can shut before the monster is there, and leaves
// by the exit door once the objective calls for it. It goes on the player object once the level
// is loaded.
class AutoplayPlayer : public engine::Component {
public:
    enum class Activity {
        Exploring,
        Collecting,
        Searching,
        Escaping,
        Fleeing,
        Hiding,
        HidingInCupboard,
        LookingAround,
        Waiting
    };

    // Hiding in a cupboard, in order.
    enum class CupboardStep { Opening, GettingIn, Shutting, Staying, Leaving };

    // tuning
    float lookInterval = 4.0f / 60.0f;  ///< how often the surroundings are taken in [s]
    float tapReach = 1.55f;             ///< taps only what is this close to the eyes [m]
    float tapAim = 10.0f;               ///< taps once the view is this close on it [degrees]
    float tapSettle = 0.4f;             ///< after a tap, time for the game to answer [s]
    int tapsPerThing = 4;               ///< then the thing is given up [taps]
    float eyeDetour = 7.0f;             ///< an eye this close is worth the detour [m]
    float searchDetour = 8.0f;          ///< furniture this close is worth opening [m]
    float dangerDistance = 18.0f;       ///< a monster seen this close means run [m]
    float dangerMemory = 3.0f;          ///< a sighting this recent is still a danger [s]
    float hideWait = 10.0f;             ///< keep still this long at a hideout [s]
    float hideTurnRate = 120.0f;        ///< turns round this fast while hiding [degrees/s]
    float hideoutSearch = 24.0f;        ///< hideouts considered within this distance [m]
    // It walks to where the player is as it loses sight: a hideout just past a door is found.
    float hideoutLeast = 9.0f;        ///< hideouts at least this far from the player [m]
    float waypointReached = 1.2f;     ///< a waypoint this close is explored [m]
    float goalGiveUp = 45.0f;         ///< a goal not reached in this time is dropped [s]
    float avoidDistance = 8.0f;       ///< keeps this far from where the monster was seen [m]
    float avoidMemory = 25.0f;        ///< for this long after the sighting [s]
    float viewDrift = 0.35f;          ///< the camera this far off the head is not ours [m]
    float zoomTolerance = 2.0f;       ///< a view zoomed more than this is not ours [degrees]
    float eyeAfterLost = 30.0f;       ///< an eye is used once the monster is unseen this long [s]
    float eyeInterval = 45.0f;        ///< at least this long between two eyes [s]
    float lookAroundInterval = 9.0f;  ///< a glance all round this often [s]
    float huntedLookAroundInterval = 4.0f;  ///< and this often once the monster hunts [s]
    float enoughDistance = 14.0f;  ///< a hideout this far from the monster is far enough [m]
    float hiddenSpotBonus =
        30.0f;  ///< a hideout out of the monster's sight counts this much nearer [m]
    // Mansion, 120 rounds each over seeds 21-26, off -> on: Casual 100 -> 95, Normal 17 -> 17 won;
    // each hide itself survived, and a person would use the cupboards, so the player does too.
    bool hideInCupboards = true;
    // A cupboard is a hideout only when it can be shut before the monster is near enough to see in.
    float runSpeed = 4.5f;           ///< its own running pace [m/s]
    float monsterPaceGuess = 1.5f;   ///< its pace until it has been seen faster [m/s]
    float monsterReach = 2.0f;       ///< the monster catches from about this close [m]
    float cupboardShutTime = 2.0f;   ///< from the front of an open cupboard to shut inside [s]
    float cupboardOpenTime = 1.2f;   ///< to open a shut one first [s]
    float cupboardGetInTime = 6.0f;  ///< a step into a cupboard taking longer is given up [s]
    float cupboardStay = 12.0f;      ///< keeps still in a shut cupboard this long [s]
    bool runWhileHunted = true;      ///< holds Run everywhere once the monster hunts
    int bagsThatWakeTheMonster = 3;  ///< the monster hunts from this many bags on [bags]

    // Shared with whoever reports the round; written as the round goes.
    std::shared_ptr<AutoplayStats> stats = std::make_shared<AutoplayStats>();

    Activity activity() const { return activity_; }
    static std::string_view ToString(Activity activity);
    const AutoplayMemory& memory() const { return memory_; }
    const AutoplayObjective& objective() const { return objective_; }
    float roundTime() const { return roundTime_; }  ///< since this player began [s]
    const AutoplayRoute& route() const { return route_; }
    CupboardStep cupboardStep() const { return cupboardStep_; }
    // The cupboard it is hiding in, or null.
    const AutoplayCupboard* cupboard() const { return cupboard_ ? &*cupboard_ : nullptr; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    bool FindBody();
    void ReadHud();
    void Decide();
    void Act(float deltaSeconds);
    bool InDanger() const;
    // Near where the monster was seen lately: no place to go now.
    bool NearRecentMonster(const glm::vec3& point) const;
    // The view is the player's own: its camera on and at its head, not taken by a kill or an eye.
    bool ViewIsOurs(const engine::Camera* camera) const;
    void NoticeViewChange(bool ours);
    bool MonsterHunts() const;
    void TimeMonster(const std::optional<AutoplayMemory::Sighting>& before);
    float MonsterPace() const;  ///< how fast the monster is reckoned to close in [m/s]
    bool BagsMissing() const;
    AutoplayMemory::Thing* FurnitureToSearch(const glm::vec3& at);
    void Search(AutoplayMemory::Thing& piece, float deltaSeconds);
    void UseEyeWhenLost();
    void RememberWhatTheEyeShows();
    bool TapHudObject(const char* name);
    // Once the game has answered a tap: what was tapped and vanished was taken.
    void NoticeWhatTheTapTook();
    void ChooseHideout();
    struct CupboardChoice {
        float score = 0.0f;
        AutoplayMemory::Thing* piece = nullptr;
        std::optional<AutoplayCupboard> cupboard;
    };
    // The best remembered cupboard it can get into and shut before the monster arrives.
    CupboardChoice ChooseCupboard(const glm::vec3& monster, const glm::vec3& towardsMonster);
    void HideInCupboard(float deltaSeconds);
    void NextCupboardStep(CupboardStep step);
    void EndCupboard(bool givenUp);
    glm::vec3 NextExplorationGoal();
    void GoTo(const glm::vec3& goal);
    // Walks to `standAt`, then looks at `aimAt` and taps it; true once a tap was made.
    bool ApproachAndTap(const glm::vec3& standAt, const glm::vec3& aimAt,
                        const engine::GameObject* target, float deltaSeconds);
    enum class TapResult { Tapped, Aiming, OutOfReach };
    // Taps `aimAt` from where it stands, once the view is on it.
    TapResult TapFromHere(const glm::vec3& aimAt, const engine::GameObject* target,
                          float deltaSeconds);
    void Tap(const glm::vec3& screenPoint);
    void HoldRun(bool held);
    engine::Camera* OwnCamera() const;

    // references
    engine::Ref<engine::FirstPersonInput> input_;
    engine::Ref<engine::GameObject> eyes_;
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Text> objectiveLabel_;
    std::optional<AutoplaySteering> steering_;

    // senses and memory
    AutoplayLookout lookout_;
    AutoplayMemory memory_;
    AutoplayObjective objective_;

    // state
    Activity activity_ = Activity::Exploring;
    AutoplayRoute route_;
    AutoplayMemory::Thing* target_ = nullptr;  // the bag, eye or furniture being gone for
    AutoplayMemory::Thing* tapped_ = nullptr;  // the bag or eye of the last tap, until it settles
    int waypointGoal_ = -1;
    float roundTime_ = 0.0f;
    float sinceLook_ = 0.0f;
    float settle_ = 0.0f;     // [s] left to wait after a tap
    float goalTime_ = 0.0f;   // [s] spent on the current goal
    float hiddenFor_ = 0.0f;  // [s] at the hideout without a new sighting
    bool runHeld_ = false;
    bool ready_ = false;
    glm::vec3 eyeOffset_{0.0f};  // camera from the body at rest [m]
    float fieldOfView_ = 60.0f;  // of our view at rest [degrees]
    bool viewWasOurs_ = true;
    bool dead_ = false;          // the view went to a kill and has not come back
    bool eyeRequested_ = false;  // the eye button was tapped; the look has not ended
    float lastEyeTap_ = -1e9f;   // round time [s]
    int eyesTaken_ = 0;          // eyes that vanished as it tapped them
    int menuTrips_ = 0;          // pauses made to bring the eye button back
    AutoplayMenuRoundTrip menuTrip_;
    float sinceLookAround_ = 0.0f;              // [s]
    float lookAroundLeft_ = 0.0f;               // [degrees] still to turn
    std::optional<AutoplayCupboard> cupboard_;  // the one it is hiding in
    AutoplayMemory::Thing* cupboardPiece_ = nullptr;
    CupboardStep cupboardStep_ = CupboardStep::Opening;
    float cupboardTime_ = 0.0f;        // [s] on the current step
    int cupboardTaps_ = 0;             // on the current step
    float fastestMonsterPace_ = 0.0f;  // [m/s] seen so far
};

}  // namespace game
