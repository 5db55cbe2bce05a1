/*
 * Plays a round by itself, walking, turning, tapping and pressing keys through the game's input.
 * Each Update reads the HUD, then lets a pause-menu trip, the dial, a lost view or the wait after
 * a tap take the whole frame; otherwise it looks, decides on one activity and acts it out. What
 * was seen, taken and visited gathers in memory_, which Decide chooses from and the routines mark
 * as done. route_ turns a goal into the next point to walk to, and steering_ moves the body there.
 * FindBody has to succeed before any of this, since it creates steering_ and fills the memory.
 */
#include "game/autoplay/AutoplayPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/character/FirstPersonInput.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/autoplay/AutoplayHideout.h"
#include "game/autoplay/AutoplayHud.h"
#include "game/autoplay/AutoplayWaypoints.h"
#include "game/enemies/TimingMinigame.h"

namespace game {
namespace {

constexpr const char* kCameraName = "MainCamera";
constexpr const char* kObjectiveLabelName = "ObjectiveLabel";
constexpr float kBagAimHeight = 0.2f;       ///< taps a bag this far above its base [m]
constexpr float kEyeAimHeight = 0.12f;      ///< and an eye, at its middle [m]
constexpr float kDoorAimHeight = 1.1f;      ///< taps the exit door at handle height [m]
constexpr float kDoorStandOff = 0.9f;       ///< stands this far in front of the exit door [m]
constexpr float kFurnitureStandOff = 0.8f;  ///< stands this far in front of furniture [m]
constexpr float kOpenedShift = 0.2f;  ///< a front moved this far from where it was seen is open [m]
constexpr float kLeastTimingGap = 0.2f;  ///< sightings closer in time tell no pace [s]
constexpr float kMostTimingGap = 1.0f;   ///< nor sightings farther apart: it may have turned [s]
constexpr float kFastestBelievable = 10.0f;  ///< a faster jump is a warp, not a run [m/s]
constexpr float kFullTurn = 360.0f;          ///< a glance all round [degrees]
constexpr float kNoSearchLimit = 1e9f;       ///< any distance [m]
// How far off the navmesh a spot may lie and still be snapped onto it [m].
constexpr float kDoorSnap = 2.0f;
constexpr float kThingSnap = 1.5f;
constexpr float kMonsterFeetSnap = 3.0f;

using ThingId = AutoplayMemory::ThingId;

// Hands back the point itself when no navmesh lies within the radius, so callers have a goal
// either way; Collect and Search then ask the route whether it can be reached.
glm::vec3 OnNavMesh(const glm::vec3& point, float searchRadius) {
    const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(point, searchRadius);
    return hit.hit ? hit.position : point;
}

}  // namespace

std::string_view AutoplayPlayer::ToString(Activity activity) {
    switch (activity) {
        case Activity::Exploring:
            return "exploring";
        case Activity::Collecting:
            return "collecting";
        case Activity::Searching:
            return "searching";
        case Activity::Escaping:
            return "escaping";
        case Activity::Fleeing:
            return "fleeing";
        case Activity::Hiding:
            return "hiding";
        case Activity::HidingInCupboard:
            return "hiding in a cupboard";
        case Activity::LookingAround:
            return "looking around";
        case Activity::Waiting:
            return "waiting";
    }
    return "?";
}

void AutoplayPlayer::Start() {
    ready_ = FindBody();
}

// Nothing is stored until both the input and the camera are found, so a failed try leaves no
// half-made state and Update can repeat it every frame.
bool AutoplayPlayer::FindBody() {
    auto* input = gameObject().GetComponent<engine::FirstPersonInput>();
    engine::GameObject* eyes = gameObject().FindChild(kCameraName);
    auto* camera = eyes ? eyes->GetComponent<engine::Camera>() : nullptr;
    if (!input || !camera)
        return false;
    input_ = input;
    eyes_ = eyes;
    camera_ = camera;
    steering_.emplace(*input, gameObject(), *eyes);
    // The eye offset and the field of view are the reference ViewIsOurs measures against, so they
    // have to be read while the view is the player's own.
    eyeOffset_ = eyes->transform().position() - transform().position();
    fieldOfView_ = camera->fieldOfView;
    AutoplayLookout::Catalogue(memory_);
    memory_.waypoints = AutoplayWaypoints::FromNavMesh();
    // Visits are kept by waypoint index, so the two lists must stay the same length.
    memory_.visited.assign(memory_.waypoints.size(), false);
    return true;
}

void AutoplayPlayer::OnDisable() {
    // Steering exists only after FindBody has succeeded. The run key is let go as well, or it
    // would stay pressed with nobody left to release it.
    if (steering_)
        steering_->Stop();
    HoldRun(false);
}

// Null also while the camera is switched off, which ViewIsOurs counts as a lost view.
engine::Camera* AutoplayPlayer::OwnCamera() const {
    engine::Camera* camera = camera_.Get();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void AutoplayPlayer::Update() {
    if (!ready_ && !(ready_ = FindBody()))
        return;
    const float dt = engine::Time::deltaTime();
    roundTime_ += dt;
    ReadHud();
    // Comes before the dial, the view check and every activity, so the trip's own taps are the
    // only ones queued while the menu is open.
    if (menuTrip_.underway()) {
        // The game stands still in its menu: only real time passes.
        steering_->Stop();
        if (const std::optional<glm::vec2> button =
                menuTrip_.Advance(engine::Time::unscaledDeltaTime()))
            engine::Input::QueueTap(*button);
        return;
    }
    if (AnswerTheDial())
        return;
    engine::Camera* camera = OwnCamera();
    const bool ours = ViewIsOurs(camera);
    NoticeViewChange(ours);
    if (!ours) {
        // A kill or a look through the monster's eyes: hands off, but watch what it shows.
        if (eyeRequested_)
            RememberWhatTheEyeShows();
        activity_ = Activity::Waiting;
        steering_->Stop();
        HoldRun(false);
        return;
    }
    sinceLook_ += dt;
    if (sinceLook_ >= tuning.lookInterval) {
        sinceLook_ = 0.0f;
        // The older sighting is copied before the look can replace it, so TimeMonster has both to
        // compare.
        const std::optional<AutoplayMemory::Sighting> before = memory_.monster;
        lookout_.LookForMonsters(*camera, memory_, roundTime_);
        TimeMonster(before);
        lookout_.Look(*camera, memory_, roundTime_);
    }
    // After a tap the player stands still until the game has had time to react; when the wait runs
    // out, the tapped thing is checked once. Looking for monsters goes on meanwhile, but deciding
    // and acting do not.
    if (settle_ > 0.0f) {
        settle_ -= dt;
        steering_->Stop();
        if (settle_ <= 0.0f)
            NoticeWhatTheTapTook();
        return;
    }
    // Waiting is set only while the view is lost. Whatever went on before that, a cupboard stay
    // included, is dropped, and Decide starts afresh from exploring.
    if (activity_ == Activity::Waiting)
        activity_ = Activity::Exploring;
    const Activity before = activity_;
    Decide();
    if (activity_ != before) {
        const glm::vec3 at = transform().position();
        spdlog::debug("autoplay: t={:.1f} {} at ({:.1f}, {:.1f}, {:.1f})", roundTime_,
                      ToString(activity_), at.x, at.y, at.z);
    }
    Act(dt);
    // Runs after Act on purpose: a tap queued there has set settle_, which keeps the eye button
    // from being tapped in the same frame.
    UseEyeWhenLost();
    ThrowMeatWhenItComes();
}

bool AutoplayPlayer::ViewIsOurs(const engine::Camera* camera) const {
    if (!camera)
        return false;
    // A kill zooms the view onto the monster's face; an eye switches it to the monster's camera.
    if (std::abs(camera->fieldOfView - fieldOfView_) > tuning.zoomTolerance)
        return false;
    // The offset is a world vector that does not turn with the body, so viewDrift also has to
    // cover any sideways part of it.
    const glm::vec3 head = transform().position() + eyeOffset_;
    return glm::distance(camera->transform().position(), head) <= tuning.viewDrift;
}

// Losing the view without having asked for an eye is a kill; getting it back after one, a
// revive.
void AutoplayPlayer::NoticeViewChange(bool ours) {
    // Acts only on the frame of the change, so a death that lasts many frames counts once.
    // eyeRequested_ tells an eye's view from a kill, and is cleared when the view returns so that
    // the next loss is judged anew.
    if (ours == viewWasOurs_)
        return;
    viewWasOurs_ = ours;
    if (!ours && !eyeRequested_) {
        ++stats->deaths;
        dead_ = true;
        // The log shows -1 when the monster had not been seen at all.
        const float seenAgo = memory_.monster ? roundTime_ - memory_.monster->time : -1.0f;
        spdlog::debug("autoplay: t={:.1f} killed while {}, the monster last seen {:.1f} s before",
                      roundTime_, ToString(activity_), seenAgo);
    } else if (ours) {
        if (dead_)
            ++stats->revives;
        dead_ = false;
        if (eyeRequested_)
            ++stats->eyesUsed;
        eyeRequested_ = false;
    }
}

// Two sightings close together show how fast it moves; the fastest seen is what it can do.
void AutoplayPlayer::TimeMonster(const std::optional<AutoplayMemory::Sighting>& before) {
    if (!before || !memory_.monster)
        return;
    // Two metres in 0.5 s make 4 m/s, which may raise the record; six metres in 0.5 s make 12 m/s
    // and are dropped as a warp. If the look left the old sighting in place, the times are equal,
    // the gap is 0 and nothing is timed.
    const float apart = memory_.monster->time - before->time;  // [s]
    if (apart < kLeastTimingGap || apart > kMostTimingGap)
        return;
    const float pace =
        AutoplayMemory::FlatDistance(before->position, memory_.monster->position) / apart;
    if (pace <= kFastestBelievable)
        fastestMonsterPace_ = std::max(fastestMonsterPace_, pace);
}

float AutoplayPlayer::MonsterPace() const {
    // The guess is a floor: a monster seen only at a slow walk does not make the threat look
    // smaller, while a faster sighting raises the pace.
    return std::max(tuning.monsterPaceGuess, fastestMonsterPace_);
}

bool AutoplayPlayer::MonsterHunts() const {
    // One sighting is enough, however old it is. The answer decides how often to glance round,
    // whether an eye may be spent and, if the tuning allows it, whether to run.
    return memory_.monster.has_value() ||
           (objective_.bagsCollected >= tuning.bagsThatWakeTheMonster) || objective_.escapeOpen;
}

// When the monster has not been seen for a while, a look through its eyes shows where it is.
void AutoplayPlayer::UseEyeWhenLost() {
    // An unanswered request has to lapse: as long as it stands, NoticeViewChange would take a kill
    // for the eye's view and not count the death.
    if (eyeRequested_ && roundTime_ - lastEyeTap_ > tuning.eyeTapAnswer && viewWasOurs_)
        eyeRequested_ = false;  // the tap was not taken: no eye in stock, or no look allowed
    if (eyeRequested_ || !MonsterHunts() || roundTime_ - lastEyeTap_ < tuning.eyeInterval ||
        activity_ == Activity::Fleeing || settle_ > 0.0f)
        return;
    // A monster not yet seen counts as last seen at 0, so with an eyeAfterLost of 20 s the first
    // look through an eye comes no sooner than 20 s into the round.
    const float lastSeen = memory_.monster ? memory_.monster->time : 0.0f;
    if (roundTime_ - lastSeen < tuning.eyeAfterLost)
        return;
    const engine::Text* count = AutoplayHud::ShownText("EyesCount");
    // Allows one trip per eye taken. With two eyes taken and one trip made, another pause is due;
    // after it both stand at 2 and this stays shut until a further eye is found.
    if (!count && eyesTaken_ > menuTrips_) {
        // An eye was found and no eye button came: the HUD shows it again after a pause.
        spdlog::debug("autoplay: t={:.1f} no eye button after {} eyes found: pause and resume",
                      roundTime_, eyesTaken_);
        ++menuTrips_;
        menuTrip_.Begin();
        return;
    }
    // The eye counter is read with the objective's parser: a lone number lands in bagsCollected.
    // Where no number is read it stays -1, which shares the branch below with an empty stock of 0.
    const AutoplayObjective stock = AutoplayObjective::Read(count ? count->text : "");
    if (stock.bagsCollected <= 0) {
        spdlog::debug("autoplay: no eye to spend (counter \"{}\")", count ? count->text : "hidden");
        lastEyeTap_ = roundTime_;  // look again later
        return;
    }
    spdlog::debug("autoplay: {} eyes shown, tapping the eye button", stock.bagsCollected);
    // The request is noted only if a tap was queued; with the button off screen, the next frame
    // may try again.
    if (TapHudObject("EyeButton")) {
        eyeRequested_ = true;
        lastEyeTap_ = roundTime_;
    }
}

// The monster's eyes show where it stands: the view's camera is at its head.
void AutoplayPlayer::RememberWhatTheEyeShows() {
    const engine::Camera* shown = nullptr;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        // The camera with the greatest depth is taken as the one on view, the later one in the
        // list winning a tie. The player's own is passed over.
        if (camera != camera_.Get() && (!shown || camera->depth >= shown->depth))
            shown = camera;
    }
    if (!shown)
        return;
    // The head position is brought to the navmesh so that the sighting marks where the monster
    // stands. With no navmesh within 3 m the earlier sighting is kept.
    const engine::NavMeshHit feet =
        engine::NavMesh::SamplePosition(shown->transform().position(), kMonsterFeetSnap);
    if (feet.hit)
        memory_.monster = AutoplayMemory::Sighting{feet.position, roundTime_};
}

bool AutoplayPlayer::TapHudObject(const char* name) {
    const std::optional<glm::vec2> centre = AutoplayHud::CentreOf(name);
    if (!centre)
        return false;
    // Goes through Tap, so a HUD button gets the same settling wait as a thing in the world.
    Tap({centre->x, centre->y, 0.0f});
    return true;
}

void AutoplayPlayer::NoticeWhatTheTapTook() {
    // Taken out and cleared in one go, so each tap is judged once. Only Collect sets it; taps on
    // furniture, doors and the HUD end here, and Search judges its own by whether the front has
    // moved.
    const std::optional<ThingId> id = std::exchange(tapped_, std::nullopt);
    if (!id)
        return;
    AutoplayMemory::Thing& thing = memory_[*id];
    // An object that no longer exists, is switched off or is on its way out counts as taken.
    const engine::GameObject* object = thing.object.Get();
    if (object && object->activeInHierarchy() && !object->IsBeingDestroyed())
        return;  // still lying there
    thing.gone = true;
    if (id->list == ThingId::List::Eyes) {
        ++eyesTaken_;
        spdlog::debug("autoplay: t={:.1f} took an eye", roundTime_);
    }
}

void AutoplayPlayer::ReadHud() {
    engine::Text* label = objectiveLabel_.Get();
    // The scene is searched by name only while no label is held, not on every frame.
    if (!label) {
        engine::GameObject* object = engine::GameObject::Find(kObjectiveLabelName);
        label = object ? object->GetComponent<engine::Text>() : nullptr;
        objectiveLabel_ = label;
        if (!label)
            return;
    }
    const AutoplayObjective reading = AutoplayObjective::Read(label->text);
    if (reading.bagsCollected < 0 && !reading.escapeOpen)
        return;  // a blank line tells nothing new
    // The goal from earlier lines is kept, because this line no longer shows it: after "5/6", the
    // call for the exit sets the bag statistic to 6.
    if (reading.escapeOpen) {
        objective_.escapeOpen = true;
        if (objective_.bagsToCollect > 0)
            stats->bagsCollected = objective_.bagsToCollect;
        return;
    }
    objective_ = reading;
    stats->bagsCollected = reading.bagsCollected;
    // The endless count has no goal and reads as -1, which the statistics hold as 0.
    stats->bagsToCollect = std::max(reading.bagsToCollect, 0);
}

bool AutoplayPlayer::BagsMissing() const {
    // A lone "7" leaves the goal at -1, so in the endless count no bags are missing and no
    // furniture is searched.
    return !objective_.escapeOpen && objective_.bagsToCollect > 0 &&
           objective_.bagsCollected < objective_.bagsToCollect;
}

// With no bag in sight, what is put away may hold one: closed furniture near the way first,
// any left unopened once the whole floor plan has been looked over.
std::optional<ThingId> AutoplayPlayer::FurnitureToSearch(const glm::vec3& at) const {
    if (!BagsMissing())
        return std::nullopt;
    const float within = memory_.UnvisitedCount() == 0 ? kNoSearchLimit : tuning.searchDetour;
    const std::optional<ThingId> piece = memory_.NearestUnsearched(at, within, tuning.tapsPerThing);
    // Only the nearest piece is tested: if the monster was lately seen near it, searching is put
    // off rather than passed on to the next piece.
    if (piece && NearRecentMonster(memory_.furniture[piece->index].position))
        return std::nullopt;
    return piece;
}

bool AutoplayPlayer::InDanger() const {
    // Danger needs a sighting both fresh and close. An older or more distant one may still steer
    // the choice of goals through NearRecentMonster, which has its own limits.
    if (!memory_.monster || roundTime_ - memory_.monster->time > tuning.dangerMemory)
        return false;
    return AutoplayMemory::PlanDistance(transform().position(), memory_.monster->position) <=
           tuning.dangerDistance;
}

bool AutoplayPlayer::NearRecentMonster(const glm::vec3& point) const {
    return memory_.monster && roundTime_ - memory_.monster->time <= tuning.avoidMemory &&
           AutoplayMemory::PlanDistance(point, memory_.monster->position) < tuning.avoidDistance;
}

void AutoplayPlayer::Decide() {
    // The cases below stand in falling order of urgency: cupboard, danger, the end of a flight,
    // hiding, a glance round, the exit, things to pick up, furniture, exploring. The first that
    // applies returns, and one that returns without setting activity_ lets the running activity go
    // on.
    const glm::vec3 at = transform().position();
    // HideInCupboard alone ends a cupboard stay; until then no other goal is weighed, and danger
    // only calls for going back in.
    if (activity_ == Activity::HidingInCupboard) {
        if (InDanger())
            cupboardHiding_.BackInIfLeaving(at, roundTime_);
        return;
    }
    if (InDanger()) {
        // While fleeing, a new hideout is chosen only on arrival and only on a fresh sighting:
        // with a lookInterval of 0.2 s and 2 newSightingLooks, one from the last 0.4 s. Otherwise
        // a sighting still within dangerMemory would drive the player out of each hideout it
        // reached.
        const bool newSighting =
            memory_.monster->time >= roundTime_ - tuning.lookInterval * tuning.newSightingLooks;
        if (activity_ != Activity::Fleeing || (newSighting && route_.Arrived(at))) {
            // The way it was going led to the monster: somewhere else first.
            if (waypointGoal_ >= 0)
                memory_.visited[waypointGoal_] = true;
            waypointGoal_ = -1;
            ChooseHideout();
        }
        return;
    }
    if (activity_ == Activity::Fleeing) {
        // With the danger past, a flight ends on arrival, when the route is stuck or when it has
        // taken too long. Hiding then starts wherever the player stands.
        if (!route_.Arrived(at) && !route_.Stuck() && goalTime_ < tuning.goalGiveUp)
            return;
        activity_ = Activity::Hiding;
        hiddenFor_ = 0.0f;
    }
    if (activity_ == Activity::Hiding && hiddenFor_ < tuning.hideWait)
        return;
    if (activity_ == Activity::LookingAround && lookAroundLeft_ > 0.0f)
        return;
    // The timer runs in Act during every activity, so a glance can fall due during a flight or
    // while hiding and then follows as soon as that is over.
    if (sinceLookAround_ >=
        (MonsterHunts() ? tuning.huntedLookAroundInterval : tuning.lookAroundInterval)) {
        sinceLookAround_ = 0.0f;
        lookAroundLeft_ = kFullTurn;
        activity_ = Activity::LookingAround;
        return;
    }

    if (objective_.escapeOpen && memory_.exitDoor.seen) {
        if (activity_ != Activity::Escaping)
            goalTime_ = 0.0f;
        activity_ = Activity::Escaping;
        target_.reset();
        return;
    }
    // Once the way out is open only the door matters.
    std::optional<ThingId> wanted;
    if (!objective_.escapeOpen) {
        // Eyes and meat are worth only a limited detour, so each has its own distance; bags are
        // asked for without one. The order matters, since the first find is taken.
        wanted = memory_.NearestEye(at, tuning.eyeDetour, tuning.tapsPerThing);
        if (!wanted)
            wanted = memory_.NearestMeat(at, tuning.meatDetour, tuning.tapsPerThing);
        if (!wanted)
            wanted = memory_.NearestBag(at, tuning.tapsPerThing);
    }
    if (wanted && NearRecentMonster(memory_[*wanted].position))
        wanted.reset();  // later, once it has moved on
    if (wanted) {
        if (wanted != target_)  // a glance round or a scare keeps the time spent on it
            goalTime_ = 0.0f;
        target_ = wanted;
        activity_ = Activity::Collecting;
        return;
    }
    if (const std::optional<ThingId> piece = FurnitureToSearch(at)) {
        if (piece != target_)
            goalTime_ = 0.0f;
        target_ = piece;
        activity_ = Activity::Searching;
        return;
    }
    // Coming from collecting, hiding or the like, the old waypoint is dropped without being marked
    // visited, and Explore picks the best one from where the player now stands.
    target_.reset();
    if (activity_ != Activity::Exploring && activity_ != Activity::LookingAround)
        waypointGoal_ = -1;  // a glance round does not change where it was going
    activity_ = Activity::Exploring;
}

void AutoplayPlayer::Act(float deltaSeconds) {
    // The timers move before the routine runs, so a routine that clears goalTime_ leaves it at 0
    // for the next frame.
    goalTime_ += deltaSeconds;
    sinceLookAround_ += deltaSeconds;
    const glm::vec3 at = transform().position();
    // It has no ears: running costs nothing but time spent in its sight.
    const bool careful =
        activity_ == Activity::HidingInCupboard && cupboardHiding_.step() != CupboardStep::Opening;
    // During a cupboard stay the run key is held only in the Opening step, even while the monster
    // hunts.
    HoldRun(!careful &&
            (activity_ == Activity::Fleeing || (tuning.runWhileHunted && MonsterHunts())));
    // One routine per activity, in the order of the enumeration.
    static constexpr std::array<ActivityRoutine, kActivityCount> kRoutines = {
        &AutoplayPlayer::Explore,        &AutoplayPlayer::Collect,    &AutoplayPlayer::Search,
        &AutoplayPlayer::Escape,         &AutoplayPlayer::Flee,       &AutoplayPlayer::Hide,
        &AutoplayPlayer::HideInCupboard, &AutoplayPlayer::LookAround, &AutoplayPlayer::Wait,
    };
    // The activity's value is the index into the table, so Waiting has to stay last. This checks
    // the count only; a new activity's routine must also be put in the matching place.
    static_assert(static_cast<std::size_t>(Activity::Waiting) + 1 == kActivityCount);
    (this->*kRoutines[static_cast<std::size_t>(activity_)])(at, deltaSeconds);
    // Done whatever the activity, so ground covered while fleeing or collecting need not be
    // explored again.
    MarkPassedWaypoints(at);
}

void AutoplayPlayer::MarkPassedWaypoints(const glm::vec3& at) {
    for (std::size_t i = 0; i < memory_.waypoints.size(); ++i) {
        // The height test keeps a waypoint on the floor above or below from counting as reached
        // when the player merely passes over or under it.
        if (!memory_.visited[i] &&
            AutoplayMemory::FlatDistance(at, memory_.waypoints[i]) <= tuning.waypointReached &&
            std::abs(at.y - memory_.waypoints[i].y) < route_.storeyHeight)
            memory_.visited[i] = true;
    }
}

void AutoplayPlayer::Wait(const glm::vec3&, float) {
    steering_->Stop();
}

void AutoplayPlayer::Flee(const glm::vec3& at, float deltaSeconds) {
    steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
}

void AutoplayPlayer::TurnRound(const glm::vec3& at, float turnSeconds) {
    // The aim is set ahead of the present heading and worked out anew on each call, so the body
    // keeps turning and does not catch up with it. At yaw 0 with a glanceAhead of 90 degrees, the
    // point lies along +x.
    const float yaw = glm::radians(steering_->bodyYaw() + tuning.glanceAhead);
    const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
    steering_->LookAt(at + eyeOffset_ + ahead, turnSeconds);
}

void AutoplayPlayer::Hide(const glm::vec3& at, float deltaSeconds) {
    // The slower turn is made by passing less time to the steering: with a hideTurnRate of 45, a
    // turnRate of 180 and a frame of 0.02 s, it gets 0.005 s, enough for 0.9 degrees.
    hiddenFor_ += deltaSeconds;
    steering_->Stop();
    // It may come round any way: keep turning to watch all of them.
    TurnRound(at, tuning.hideTurnRate / steering_->turnRate * deltaSeconds);
}

void AutoplayPlayer::HideInCupboard(const glm::vec3& at, float deltaSeconds) {
    // The cupboard routine is given the player itself to act with. While it returns true the stay
    // goes on; after that exploring starts over with a fresh waypoint and a fresh time limit.
    if (cupboardHiding_.Advance(*this, memory_, route_, at, deltaSeconds, roundTime_))
        return;
    activity_ = Activity::Exploring;
    waypointGoal_ = -1;
    goalTime_ = 0.0f;
}

void AutoplayPlayer::Escape(const glm::vec3&, float deltaSeconds) {
    const AutoplayMemory::Thing& door = memory_.exitDoor;
    engine::GameObject* doorObject = door.object.Get();
    // The door's forward is taken to point into the building, which puts the standing spot on the
    // player's side. Without the object there is no direction, and the spot falls back to the
    // door's own position.
    const glm::vec3 inward = doorObject ? doorObject->transform().forward() : glm::vec3(0.0f);
    const glm::vec3 standAt = OnNavMesh(door.position + inward * kDoorStandOff, kDoorSnap);
    const glm::vec3 aimAt = door.position + glm::vec3(0.0f, kDoorAimHeight, 0.0f);
    if (ApproachAndTap(standAt, aimAt, doorObject, deltaSeconds))
        stats->leftThroughExit = true;
}

void AutoplayPlayer::Collect(const glm::vec3&, float deltaSeconds) {
    // Decide sets target_ whenever it picks this activity or Searching, so it holds a value here.
    AutoplayMemory::Thing& thing = memory_[*target_];
    const bool eye = target_->list == ThingId::List::Eyes || target_->list == ThingId::List::Meat;
    const glm::vec3 aimAt =
        thing.position + glm::vec3(0.0f, eye ? kEyeAimHeight : kBagAimHeight, 0.0f);
    if (ApproachAndTap(OnNavMesh(thing.position, kThingSnap), aimAt, thing.object.Get(),
                       deltaSeconds)) {
        // The try is counted when the tap is queued. Whether it took anything is settled later, by
        // NoticeWhatTheTapTook.
        ++thing.tapsTried;
        tapped_ = target_;
    }
    // Using up all its tries takes the thing out of the running until NextExplorationGoal has been
    // through every waypoint and forgets the failed taps.
    if (!route_.reachable() || goalTime_ > tuning.goalGiveUp)
        thing.tapsTried = tuning.tapsPerThing;  // out of reach: leave it
}

// Opens the piece from in front of it; the game hands over what lies inside as it opens.
void AutoplayPlayer::Search(const glm::vec3&, float deltaSeconds) {
    AutoplayMemory::Thing& piece = memory_[*target_];
    engine::GameObject* part = piece.object.Get();
    // A front that has vanished or been switched off cannot be opened any more, so the piece is
    // done with.
    if (!part || !part->activeInHierarchy()) {
        piece.gone = true;
        return;
    }
    // A door swung or a drawer pulled out stands away from where it was first seen.
    if (glm::distance(AutoplayLookout::FrontOf(*part), piece.position) > kOpenedShift) {
        piece.gone = true;
        spdlog::debug("autoplay: t={:.1f} {} stands open: searched", roundTime_, part->name());
        return;
    }
    // Flattened so that the standing spot is offset level with the floor. A front facing straight
    // up or down has almost no flat part left; it is not normalised, as that would divide by
    // nearly zero.
    glm::vec3 outward = part->transform().forward();
    outward.y = 0.0f;
    if (glm::length(outward) > 1e-3f)
        outward = glm::normalize(outward);
    const glm::vec3 standAt = OnNavMesh(piece.position + outward * kFurnitureStandOff, kThingSnap);
    if (ApproachAndTap(standAt, piece.position, part, deltaSeconds))
        ++piece.tapsTried;
    if (!route_.reachable() || goalTime_ > tuning.goalGiveUp)
        piece.tapsTried = tuning.tapsPerThing;  // out of reach: leave it
}

void AutoplayPlayer::Explore(const glm::vec3& at, float deltaSeconds) {
    // The goal may have been marked by MarkPassedWaypoints on the way, in which case a new one is
    // due before the route says it has arrived.
    const bool current = waypointGoal_ >= 0 && !memory_.visited[waypointGoal_];
    if (!current || route_.Arrived(at) || route_.Stuck() || !route_.reachable() ||
        goalTime_ > tuning.goalGiveUp) {
        // A waypoint given up counts as visited too; otherwise NextExplorationGoal could choose
        // the same one again at once.
        if (waypointGoal_ >= 0)
            memory_.visited[waypointGoal_] = true;
        GoTo(NextExplorationGoal());
    }
    steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
}

// A glance all round: the monster does not only come from the front.
void AutoplayPlayer::LookAround(const glm::vec3& at, float deltaSeconds) {
    steering_->Stop();
    // Takes no more than is left of the full circle. At 180 degrees per second, a frame of 0.02 s
    // uses up 3.6 of the 360, so the glance lasts 100 frames, or 2 s.
    const float step = std::min(lookAroundLeft_, steering_->turnRate * deltaSeconds);
    lookAroundLeft_ -= step;
    TurnRound(at, step / steering_->turnRate);
}

glm::vec3 AutoplayPlayer::NextExplorationGoal() {
    goalTime_ = 0.0f;
    // Without waypoints the player's own position serves as the goal, and waypointGoal_ is left
    // alone, as there is nothing to index.
    if (memory_.waypoints.empty())
        return transform().position();
    // Clearing the visits also keeps the search below sound: it needs at least one unvisited
    // waypoint, or best would still be -1 when used as an index.
    if (memory_.UnvisitedCount() == 0) {
        // A bag can hide anywhere: look again, and try again what was out of reach then.
        memory_.ForgetVisits();
        memory_.ForgetFailedTaps();
    }
    const glm::vec3 at = transform().position();
    int best = -1;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < memory_.waypoints.size(); ++i) {
        if (memory_.visited[i])
            continue;
        // The penalty only puts a waypoint at the back of the queue. With a penalty of 50, one 5 m
        // away near the monster counts as 55 and loses to one 40 m away, but is still chosen when
        // nothing else is left.
        float distance = AutoplayMemory::PlanDistance(at, memory_.waypoints[i]);
        if (NearRecentMonster(memory_.waypoints[i]))
            distance += tuning.monsterAreaPenalty;  // anywhere else first
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    waypointGoal_ = best;
    return memory_.waypoints[best];
}

void AutoplayPlayer::GoTo(const glm::vec3& goal) {
    // ApproachAndTap asks for its goal again on every frame it walks, so the time is cleared on
    // SetGoal's answer and not on every call; otherwise goalGiveUp would never be reached.
    if (route_.SetGoal(goal))
        goalTime_ = 0.0f;
}

void AutoplayPlayer::ChooseHideout() {
    // Fleeing is the default and becomes a cupboard stay only if the plan says so. The caller must
    // have a monster sighting in memory, which InDanger has checked.
    activity_ = Activity::Fleeing;
    target_.reset();
    goalTime_ = 0.0f;
    const AutoplayThreat threat =
        AutoplayThreat::Between(transform().position(), memory_.monster->position, MonsterPace());
    // The best cupboard is found first, because its score is what the plan weighs against hiding
    // in the open; with no piece found, no score is passed.
    AutoplayCupboardHiding::Choice shelter =
        cupboardHiding_.Choose(memory_, lookout_.sight(), threat);
    const AutoplayHideout::Plan plan =
        AutoplayHideout::Choose(tuning, lookout_.sight(), memory_.waypoints, threat,
                                shelter.piece ? std::optional<float>(shelter.score) : std::nullopt);
    if (!plan.intoCupboard) {
        route_.SetGoal(plan.spot, 0.0f);
        return;
    }
    activity_ = Activity::HidingInCupboard;
    // Begin takes over the choice, so shelter is not to be read after this. The route can be set
    // only then, since the standing spot comes from the cupboard now held.
    cupboardHiding_.Begin(std::move(shelter), roundTime_);
    route_.SetGoal(cupboardHiding_.cupboard()->standAt(), 0.0f);
}

AutoplayHands::TapResult AutoplayPlayer::TapFromHere(const glm::vec3& aimAt,
                                                     const engine::GameObject* target,
                                                     float deltaSeconds) {
    // Act runs only on frames where ViewIsOurs accepted the camera, and it turns down a null one.
    engine::Camera& camera = *camera_.Get();
    const glm::vec3 eye = camera.transform().position();
    // Out of reach is reported before the steering is touched, which leaves the caller free to
    // walk on in the same frame.
    if (glm::distance(eye, aimAt) > tuning.tapReach ||
        !lookout_.sight().ClearLine(eye, aimAt, target))
        return TapResult::OutOfReach;
    steering_->Stop();
    // LookAt turns a little each frame and returns the angle still missing, so Aiming is the usual
    // answer for a few frames before the tap.
    if (steering_->LookAt(aimAt, deltaSeconds) > tuning.tapAim)
        return TapResult::Aiming;
    const glm::vec3 screen = camera.WorldToScreenPoint(aimAt);
    // A point at or behind the camera plane has no usable place on the screen.
    if (screen.z <= 0.0f)
        return TapResult::Aiming;
    Tap(screen);
    return TapResult::Tapped;
}

bool AutoplayPlayer::ApproachAndTap(const glm::vec3& standAt, const glm::vec3& aimAt,
                                    const engine::GameObject* target, float deltaSeconds) {
    // The tap is tried before any walking, so the player stops as soon as the thing is in reach
    // and in plain view, even short of standAt. True comes back only on the frame the tap is
    // queued.
    const TapResult tap = TapFromHere(aimAt, target, deltaSeconds);
    if (tap != TapResult::OutOfReach)
        return tap == TapResult::Tapped;
    const glm::vec3 at = transform().position();
    GoTo(standAt);
    if (route_.Arrived(at))  // still out of reach: close in on it
        steering_->WalkTowards(aimAt, deltaSeconds, tuning.closeInPace);
    else
        steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
    return false;
}

void AutoplayPlayer::WalkTo(const glm::vec3& goal, float deltaSeconds) {
    const glm::vec3 at = transform().position();
    // Says nothing about arrival, so the caller has to watch the position itself.
    GoTo(goal);
    steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
}

void AutoplayPlayer::WalkStraightTo(const glm::vec3& point, float deltaSeconds, float pace) {
    // Leaves the route out, so nothing here steers round obstacles.
    steering_->WalkTowards(point, deltaSeconds, pace);
}

void AutoplayPlayer::StandStill() {
    steering_->Stop();
}

void AutoplayPlayer::Tap(const glm::vec3& screenPoint) {
    engine::Input::QueueTap({screenPoint.x, screenPoint.y});
    // Starts the standstill in Update. The menu trip queues its taps directly instead, since this
    // wait counts game time, which does not pass while the menu is open.
    settle_ = tuning.tapSettle;
}

void AutoplayPlayer::ThrowMeatWhenItComes() {
    sinceThrow_ += engine::Time::deltaTime();
    // The key goes up on the call after the one that pressed it, so press and release are not
    // queued in the same frame.
    if (throwHeld_) {
        throwHeld_ = false;
        engine::Input::QueueKey(engine::Key::G, false);
        return;
    }
    if (!memory_.monster || sinceThrow_ < tuning.meatThrowPause)
        return;
    // The sighting may be no older than one look, so meat is not spent on a place the monster has
    // left.
    const bool justSeen = roundTime_ - memory_.monster->time <= tuning.lookInterval;
    if (!justSeen || AutoplayMemory::FlatDistance(memory_.monster->position,
                                                  transform().position()) > tuning.meatThrowRange)
        return;
    const engine::Text* count = AutoplayHud::ShownText("MeatCount");
    // The counter is compared as text: hidden, blank or "0" all mean there is nothing to throw.
    if (!count || count->text.empty() || count->text == "0")
        return;
    spdlog::debug("autoplay: t={:.1f} throws meat at the monster", roundTime_);
    engine::Input::QueueKey(engine::Key::G, true);
    throwHeld_ = true;
    sinceThrow_ = 0.0f;
}

void AutoplayPlayer::HoldRun(bool held) {
    // Queues an event only on a change, so it can be called every frame. runHeld_ must match the
    // last event sent, so LeftShift should be queued nowhere else in this class.
    if (held == runHeld_)
        return;
    runHeld_ = held;
    engine::Input::QueueKey(engine::Key::LeftShift, held);
}

bool AutoplayPlayer::AnswerTheDial() {
    constexpr float kNeedleMargin = 3.0f;  ///< inside the green by at least this [degrees]
    // The key pressed last time is released first, even if that press has closed the dial in the
    // meantime.
    if (dialKeyDown_) {
        engine::Input::QueueKey(engine::Key::E, false);
        dialKeyDown_ = false;
    }
    if (!TimingMinigame::HasInstance() || !TimingMinigame::Instance().IsOpen())
        return false;
    const TimingMinigame& dial = TimingMinigame::Instance();
    steering_->Stop();
    HoldRun(false);
    const float needle = dial.pointerRotation;
    // For a green zone from 40 to 70 degrees, the key is pressed while the needle is between 43
    // and 67. The margin allows for the needle moving on before the press is handled.
    if (dial.pointerMovementEnabled && needle > dial.successZone.start + kNeedleMargin &&
        needle < dial.successZone.end - kNeedleMargin) {
        engine::Input::QueueKey(engine::Key::E, true);
        dialKeyDown_ = true;
    }
    // Tells Update that the dial has the frame, pressed or not, so the player neither walks nor
    // taps while it is open.
    return true;
}

}  // namespace game
