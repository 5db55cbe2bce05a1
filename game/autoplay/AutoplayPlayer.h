#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/autoplay/AutoplayCupboard.h"
#include "game/autoplay/AutoplayCupboardHiding.h"
#include "game/autoplay/AutoplayHands.h"
#include "game/autoplay/AutoplayLookout.h"
#include "game/autoplay/AutoplayMemory.h"
#include "game/autoplay/AutoplayMenuRoundTrip.h"
#include "game/autoplay/AutoplayObjective.h"
#include "game/autoplay/AutoplayRoute.h"
#include "game/autoplay/AutoplayStats.h"
#include "game/autoplay/AutoplaySteering.h"
#include "game/autoplay/AutoplayTuning.h"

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
class AutoplayPlayer : public engine::Component, private AutoplayHands {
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

    using CupboardStep = AutoplayCupboardHiding::Step;

    AutoplayTuning tuning;

    // Shared with whoever reports the round; written as the round goes.
    std::shared_ptr<AutoplayStats> stats = std::make_shared<AutoplayStats>();

    Activity activity() const { return activity_; }
    static std::string_view ToString(Activity activity);
    const AutoplayMemory& memory() const { return memory_; }
    const AutoplayObjective& objective() const { return objective_; }
    float roundTime() const { return roundTime_; }  ///< since this player began [s]
    const AutoplayRoute& route() const { return route_; }
    CupboardStep cupboardStep() const { return cupboardHiding_.step(); }
    // The cupboard it is hiding in, or null.
    const AutoplayCupboard* cupboard() const { return cupboardHiding_.cupboard(); }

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
    std::optional<AutoplayMemory::ThingId> FurnitureToSearch(const glm::vec3& at) const;
    void UseEyeWhenLost();
    // With meat carried, a monster coming close gets a piece thrown its way (the throw key).
    void ThrowMeatWhenItComes();
    void RememberWhatTheEyeShows();
    bool TapHudObject(const char* name);
    // Once the game has answered a tap: what was tapped and vanished was taken.
    void NoticeWhatTheTapTook();
    void ChooseHideout();
    glm::vec3 NextExplorationGoal();
    void GoTo(const glm::vec3& goal);
    void Tap(const glm::vec3& screenPoint);
    void HoldRun(bool held);
    // The witch's dial covers the view: E once the needle is inside the green. True while open.
    bool AnswerTheDial();
    bool dialKeyDown_ = false;
    engine::Camera* OwnCamera() const;
    void MarkPassedWaypoints(const glm::vec3& at);
    // Turns on the spot towards a little past the body's heading, for `turnSeconds` of full
    // turning at most.
    void TurnRound(const glm::vec3& at, float turnSeconds);

    // the activities, one routine each, run from where the body stands
    using ActivityRoutine = void (AutoplayPlayer::*)(const glm::vec3& at, float deltaSeconds);
    static constexpr std::size_t kActivityCount = 9;
    void Explore(const glm::vec3& at, float deltaSeconds);
    void Collect(const glm::vec3& at, float deltaSeconds);
    void Search(const glm::vec3& at, float deltaSeconds);
    void Escape(const glm::vec3& at, float deltaSeconds);
    void Flee(const glm::vec3& at, float deltaSeconds);
    void Hide(const glm::vec3& at, float deltaSeconds);
    void HideInCupboard(const glm::vec3& at, float deltaSeconds);
    void LookAround(const glm::vec3& at, float deltaSeconds);
    void Wait(const glm::vec3& at, float deltaSeconds);

    // AutoplayHands
    TapResult TapFromHere(const glm::vec3& aimAt, const engine::GameObject* target,
                          float deltaSeconds) override;
    bool ApproachAndTap(const glm::vec3& standAt, const glm::vec3& aimAt,
                        const engine::GameObject* target, float deltaSeconds) override;
    void WalkTo(const glm::vec3& goal, float deltaSeconds) override;
    void WalkStraightTo(const glm::vec3& point, float deltaSeconds, float pace) override;
    void StandStill() override;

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
    std::optional<AutoplayMemory::ThingId> target_;  // the bag, eye or furniture being gone for
    std::optional<AutoplayMemory::ThingId> tapped_;  // the bag or eye of the last tap, until it
                                                     // settles
    int waypointGoal_ = -1;
    float roundTime_ = 0.0f;
    float sinceLook_ = 0.0f;
    float sinceThrow_ = 1e9f;  ///< round time since the last meat throw [s]
    bool throwHeld_ = false;   ///< the throw key is down this frame
    float settle_ = 0.0f;      // [s] left to wait after a tap
    float goalTime_ = 0.0f;    // [s] spent on the current goal
    float hiddenFor_ = 0.0f;   // [s] at the hideout without a new sighting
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
    float sinceLookAround_ = 0.0f;  // [s]
    float lookAroundLeft_ = 0.0f;   // [degrees] still to turn
    AutoplayCupboardHiding cupboardHiding_{tuning};
    float fastestMonsterPace_ = 0.0f;  // [m/s] seen so far
};

}  // namespace game
