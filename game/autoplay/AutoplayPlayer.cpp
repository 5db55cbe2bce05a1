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
#include "game/autoplay/AutoplayHud.h"
#include "game/autoplay/AutoplayWaypoints.h"
#include "game/house/furniture/Cupboard.h"
#include "game/levels/PlayerRig.h"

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
constexpr float kMonsterEyeHeight = 1.2f;  ///< a monster looks from about this high [m]
constexpr float kStoreyWeight = 3.0f;      ///< a metre of height counts as this many of floor
constexpr float kPassingDistance = 3.0f;  ///< a flight closer to the monster than this meets it [m]
constexpr float kLeastTimingGap = 0.2f;   ///< sightings closer in time tell no pace [s]
constexpr float kMostTimingGap = 1.0f;    ///< nor sightings farther apart: it may have turned [s]
constexpr float kFastestBelievable = 10.0f;  ///< a faster jump is a warp, not a run [m/s]

float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

float PlanDistance(const glm::vec3& a, const glm::vec3& b) {
    glm::vec3 offset = b - a;
    offset.y *= kStoreyWeight;
    return glm::length(offset);
}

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
    eyeOffset_ = eyes->transform().position() - transform().position();
    fieldOfView_ = camera->fieldOfView;
    AutoplayLookout::Catalogue(memory_);
    memory_.waypoints = AutoplayWaypoints::FromNavMesh();
    memory_.visited.assign(memory_.waypoints.size(), false);
    return true;
}

void AutoplayPlayer::OnDisable() {
    if (steering_)
        steering_->Stop();
    HoldRun(false);
}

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
    if (menuTrip_.underway()) {
        // The game stands still in its menu: only real time passes.
        steering_->Stop();
        if (const std::optional<glm::vec2> button =
                menuTrip_.Advance(engine::Time::unscaledDeltaTime()))
            engine::Input::QueueTap(*button);
        return;
    }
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
    if (sinceLook_ >= lookInterval) {
        sinceLook_ = 0.0f;
        const std::optional<AutoplayMemory::Sighting> before = memory_.monster;
        lookout_.LookForMonsters(*camera, memory_, roundTime_);
        TimeMonster(before);
        lookout_.Look(*camera, memory_, roundTime_);
    }
    if (settle_ > 0.0f) {
        settle_ -= dt;
        steering_->Stop();
        if (settle_ <= 0.0f)
            NoticeWhatTheTapTook();
        return;
    }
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
    UseEyeWhenLost();
}

bool AutoplayPlayer::ViewIsOurs(const engine::Camera* camera) const {
    if (!camera)
        return false;
    // A kill zooms the view onto the monster's face; an eye switches it to the monster's camera.
    if (std::abs(camera->fieldOfView - fieldOfView_) > zoomTolerance)
        return false;
    const glm::vec3 head = transform().position() + eyeOffset_;
    return glm::distance(camera->transform().position(), head) <= viewDrift;
}

// Losing the view without having asked for an eye is a kill; getting it back after one, a
// revive.
void AutoplayPlayer::NoticeViewChange(bool ours) {
    if (ours == viewWasOurs_)
        return;
    viewWasOurs_ = ours;
    if (!ours && !eyeRequested_) {
        ++stats->deaths;
        dead_ = true;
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
    const float apart = memory_.monster->time - before->time;  // [s]
    if (apart < kLeastTimingGap || apart > kMostTimingGap)
        return;
    const float pace = FlatDistance(before->position, memory_.monster->position) / apart;
    if (pace <= kFastestBelievable)
        fastestMonsterPace_ = std::max(fastestMonsterPace_, pace);
}

float AutoplayPlayer::MonsterPace() const {
    return std::max(monsterPaceGuess, fastestMonsterPace_);
}

bool AutoplayPlayer::MonsterHunts() const {
    return memory_.monster.has_value() || (objective_.bagsCollected >= bagsThatWakeTheMonster) ||
           objective_.escapeOpen;
}

// When the monster has not been seen for a while, a look through its eyes shows where it is.
void AutoplayPlayer::UseEyeWhenLost() {
    if (eyeRequested_ && roundTime_ - lastEyeTap_ > 1.0f && viewWasOurs_)
        eyeRequested_ = false;  // the tap was not taken: no eye in stock, or no look allowed
    if (eyeRequested_ || !MonsterHunts() || roundTime_ - lastEyeTap_ < eyeInterval ||
        activity_ == Activity::Fleeing || settle_ > 0.0f)
        return;
    const float lastSeen = memory_.monster ? memory_.monster->time : 0.0f;
    if (roundTime_ - lastSeen < eyeAfterLost)
        return;
    const engine::Text* count = AutoplayHud::ShownText("EyesCount");
    if (!count && eyesTaken_ > menuTrips_) {
        // An eye was found and no eye button came: the HUD shows it again after a pause.
        spdlog::debug("autoplay: t={:.1f} no eye button after {} eyes found: pause and resume",
                      roundTime_, eyesTaken_);
        ++menuTrips_;
        menuTrip_.Begin();
        return;
    }
    const AutoplayObjective stock = AutoplayObjective::Read(count ? count->text : "");
    if (stock.bagsCollected <= 0) {
        spdlog::debug("autoplay: no eye to spend (counter \"{}\")", count ? count->text : "hidden");
        lastEyeTap_ = roundTime_;  // look again later
        return;
    }
    spdlog::debug("autoplay: {} eyes shown, tapping the eye button", stock.bagsCollected);
    if (TapHudObject("EyeButton")) {
        eyeRequested_ = true;
        lastEyeTap_ = roundTime_;
    }
}

// The monster's eyes show where it stands: the view's camera is at its head.
void AutoplayPlayer::RememberWhatTheEyeShows() {
    const engine::Camera* shown = nullptr;
    for (engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera != camera_.Get() && (!shown || camera->depth >= shown->depth))
            shown = camera;
    }
    if (!shown)
        return;
    const engine::NavMeshHit feet =
        engine::NavMesh::SamplePosition(shown->transform().position(), 3.0f);
    if (feet.hit)
        memory_.monster = AutoplayMemory::Sighting{feet.position, roundTime_};
}

bool AutoplayPlayer::TapHudObject(const char* name) {
    const std::optional<glm::vec2> centre = AutoplayHud::CentreOf(name);
    if (!centre)
        return false;
    Tap({centre->x, centre->y, 0.0f});
    return true;
}

void AutoplayPlayer::NoticeWhatTheTapTook() {
    AutoplayMemory::Thing* thing = std::exchange(tapped_, nullptr);
    if (!thing)
        return;
    const engine::GameObject* object = thing->object.Get();
    if (object && object->activeInHierarchy() && !object->IsBeingDestroyed())
        return;  // still lying there
    thing->gone = true;
    if (memory_.IsEye(*thing)) {
        ++eyesTaken_;
        spdlog::debug("autoplay: t={:.1f} took an eye", roundTime_);
    }
}

void AutoplayPlayer::ReadHud() {
    engine::Text* label = objectiveLabel_.Get();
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
    if (reading.escapeOpen) {
        objective_.escapeOpen = true;
        if (objective_.bagsToCollect > 0)
            stats->bagsCollected = objective_.bagsToCollect;
        return;
    }
    objective_ = reading;
    stats->bagsCollected = reading.bagsCollected;
    stats->bagsToCollect = std::max(reading.bagsToCollect, 0);
}

bool AutoplayPlayer::BagsMissing() const {
    return !objective_.escapeOpen && objective_.bagsToCollect > 0 &&
           objective_.bagsCollected < objective_.bagsToCollect;
}

// With no bag in sight, what is put away may hold one: closed furniture near the way first,
// any left unopened once the whole floor plan has been looked over.
AutoplayMemory::Thing* AutoplayPlayer::FurnitureToSearch(const glm::vec3& at) {
    if (!BagsMissing())
        return nullptr;
    const float within = memory_.UnvisitedCount() == 0 ? 1e9f : searchDetour;
    AutoplayMemory::Thing* piece = memory_.NearestUnsearched(at, within, tapsPerThing);
    return piece && !NearRecentMonster(piece->position) ? piece : nullptr;
}

bool AutoplayPlayer::InDanger() const {
    if (!memory_.monster || roundTime_ - memory_.monster->time > dangerMemory)
        return false;
    return PlanDistance(transform().position(), memory_.monster->position) <= dangerDistance;
}

bool AutoplayPlayer::NearRecentMonster(const glm::vec3& point) const {
    return memory_.monster && roundTime_ - memory_.monster->time <= avoidMemory &&
           PlanDistance(point, memory_.monster->position) < avoidDistance;
}

void AutoplayPlayer::Decide() {
    const glm::vec3 at = transform().position();
    if (activity_ == Activity::HidingInCupboard) {
        // Peeking out into the monster: back in, and shut again.
        if (cupboardStep_ == CupboardStep::Leaving && InDanger() && cupboard_->Holds(at))
            NextCupboardStep(CupboardStep::Shutting);
        return;
    }
    if (InDanger()) {
        const bool newSighting = memory_.monster->time >= roundTime_ - lookInterval * 1.5f;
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
        if (!route_.Arrived(at) && !route_.Stuck() && goalTime_ < goalGiveUp)
            return;
        activity_ = Activity::Hiding;
        hiddenFor_ = 0.0f;
    }
    if (activity_ == Activity::Hiding && hiddenFor_ < hideWait)
        return;
    if (activity_ == Activity::LookingAround && lookAroundLeft_ > 0.0f)
        return;
    if (sinceLookAround_ >= (MonsterHunts() ? huntedLookAroundInterval : lookAroundInterval)) {
        sinceLookAround_ = 0.0f;
        lookAroundLeft_ = 360.0f;
        activity_ = Activity::LookingAround;
        return;
    }

    if (objective_.escapeOpen && memory_.exitDoor.seen) {
        if (activity_ != Activity::Escaping)
            goalTime_ = 0.0f;
        activity_ = Activity::Escaping;
        target_ = nullptr;
        return;
    }
    // Once the way out is open only the door matters.
    AutoplayMemory::Thing* wanted =
        objective_.escapeOpen ? nullptr : memory_.NearestEye(at, eyeDetour, tapsPerThing);
    if (!wanted && !objective_.escapeOpen)
        wanted = memory_.NearestBag(at, tapsPerThing);
    if (wanted && NearRecentMonster(wanted->position))
        wanted = nullptr;  // later, once it has moved on
    if (wanted) {
        if (wanted != target_)  // a glance round or a scare keeps the time spent on it
            goalTime_ = 0.0f;
        target_ = wanted;
        activity_ = Activity::Collecting;
        return;
    }
    if (AutoplayMemory::Thing* piece = FurnitureToSearch(at)) {
        if (piece != target_)
            goalTime_ = 0.0f;
        target_ = piece;
        activity_ = Activity::Searching;
        return;
    }
    target_ = nullptr;
    if (activity_ != Activity::Exploring && activity_ != Activity::LookingAround)
        waypointGoal_ = -1;  // a glance round does not change where it was going
    activity_ = Activity::Exploring;
}

void AutoplayPlayer::Act(float deltaSeconds) {
    goalTime_ += deltaSeconds;
    sinceLookAround_ += deltaSeconds;
    const glm::vec3 at = transform().position();
    // It has no ears: running costs nothing but time spent in its sight.
    const bool careful =
        activity_ == Activity::HidingInCupboard && cupboardStep_ != CupboardStep::Opening;
    HoldRun(!careful && (activity_ == Activity::Fleeing || (runWhileHunted && MonsterHunts())));
    switch (activity_) {
        case Activity::Fleeing: {
            steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
            break;
        }
        case Activity::Hiding: {
            hiddenFor_ += deltaSeconds;
            steering_->Stop();
            // It may come round any way: keep turning to watch all of them.
            const float yaw = glm::radians(steering_->bodyYaw() + 60.0f);
            const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
            steering_->LookAt(at + eyeOffset_ + ahead,
                              hideTurnRate / steering_->turnRate * deltaSeconds);
            break;
        }
        case Activity::HidingInCupboard:
            HideInCupboard(deltaSeconds);
            break;
        case Activity::Escaping: {
            const AutoplayMemory::Thing& door = memory_.exitDoor;
            engine::GameObject* doorObject = door.object.Get();
            const glm::vec3 inward =
                doorObject ? doorObject->transform().forward() : glm::vec3(0.0f);
            const glm::vec3 standAt = OnNavMesh(door.position + inward * kDoorStandOff, 2.0f);
            const glm::vec3 aimAt = door.position + glm::vec3(0.0f, kDoorAimHeight, 0.0f);
            if (ApproachAndTap(standAt, aimAt, doorObject, deltaSeconds))
                stats->leftThroughExit = true;
            break;
        }
        case Activity::Collecting: {
            AutoplayMemory::Thing& thing = *target_;
            const float aimHeight = memory_.IsEye(thing) ? kEyeAimHeight : kBagAimHeight;
            const glm::vec3 aimAt = thing.position + glm::vec3(0.0f, aimHeight, 0.0f);
            if (ApproachAndTap(OnNavMesh(thing.position, 1.5f), aimAt, thing.object.Get(),
                               deltaSeconds)) {
                ++thing.tapsTried;
                tapped_ = &thing;
            }
            if (!route_.reachable() || goalTime_ > goalGiveUp)
                thing.tapsTried = tapsPerThing;  // out of reach: leave it
            break;
        }
        case Activity::Searching:
            Search(*target_, deltaSeconds);
            break;
        case Activity::Exploring: {
            const bool current = waypointGoal_ >= 0 && !memory_.visited[waypointGoal_];
            if (!current || route_.Arrived(at) || route_.Stuck() || !route_.reachable() ||
                goalTime_ > goalGiveUp) {
                if (waypointGoal_ >= 0)
                    memory_.visited[waypointGoal_] = true;
                GoTo(NextExplorationGoal());
            }
            steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
            break;
        }
        case Activity::LookingAround: {
            // A glance all round: the monster does not only come from the front.
            steering_->Stop();
            const float step = std::min(lookAroundLeft_, steering_->turnRate * deltaSeconds);
            lookAroundLeft_ -= step;
            const float yaw = glm::radians(steering_->bodyYaw() + 60.0f);
            const glm::vec3 ahead(std::sin(yaw), 0.0f, std::cos(yaw));
            steering_->LookAt(at + eyeOffset_ + ahead, step / steering_->turnRate);
            break;
        }
        case Activity::Waiting:
            steering_->Stop();
            break;
    }
    for (std::size_t i = 0; i < memory_.waypoints.size(); ++i) {
        if (!memory_.visited[i] && FlatDistance(at, memory_.waypoints[i]) <= waypointReached &&
            std::abs(at.y - memory_.waypoints[i].y) < route_.storeyHeight)
            memory_.visited[i] = true;
    }
}

glm::vec3 AutoplayPlayer::NextExplorationGoal() {
    goalTime_ = 0.0f;
    if (memory_.waypoints.empty())
        return transform().position();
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
        float distance = PlanDistance(at, memory_.waypoints[i]);
        if (NearRecentMonster(memory_.waypoints[i]))
            distance += 100.0f;  // anywhere else first
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    waypointGoal_ = best;
    return memory_.waypoints[best];
}

void AutoplayPlayer::GoTo(const glm::vec3& goal) {
    if (route_.SetGoal(goal))
        goalTime_ = 0.0f;
}

// Away from where the monster was seen, out of its line of sight, and not past it; another
// storey counts as far.
void AutoplayPlayer::ChooseHideout() {
    activity_ = Activity::Fleeing;
    target_ = nullptr;
    goalTime_ = 0.0f;
    const glm::vec3 at = transform().position();
    const glm::vec3 monster = memory_.monster->position;
    const glm::vec3 monsterEye = monster + glm::vec3(0.0f, kMonsterEyeHeight, 0.0f);
    glm::vec3 towardsMonster = monster - at;
    towardsMonster.y = 0.0f;
    const float monsterFlat = glm::length(towardsMonster);
    if (monsterFlat > 1e-3f)
        towardsMonster /= monsterFlat;

    CupboardChoice shelter = ChooseCupboard(monster, towardsMonster);
    auto takeCupboard = [&] {
        activity_ = Activity::HidingInCupboard;
        cupboard_ = std::move(shelter.cupboard);
        cupboardPiece_ = shelter.piece;
        NextCupboardStep(CupboardStep::Opening);
        route_.SetGoal(cupboard_->standAt(), 0.0f);
    };

    struct Candidate {
        float score;
        int index;
    };
    std::array<Candidate, 10> best{};
    int count = 0;
    for (std::size_t i = 0; i < memory_.waypoints.size(); ++i) {
        const glm::vec3& spot = memory_.waypoints[i];
        const float fromPlayer = PlanDistance(at, spot);
        if (fromPlayer > hideoutSearch || fromPlayer < hideoutLeast)
            continue;
        glm::vec3 way = spot - at;
        way.y = 0.0f;
        const float wayLength = glm::length(way);
        if (monsterFlat > 1e-3f && wayLength > 1e-3f &&
            glm::dot(way / wayLength, towardsMonster) > 0.3f && std::abs(spot.y - at.y) < 1.5f)
            continue;  // that way lies the monster
        // Far enough is far enough: past that, a near spot out of its sight beats a far one.
        float score = std::min(PlanDistance(monster, spot), enoughDistance) - 0.2f * fromPlayer;
        if (!lookout_.sight().ClearLine(monsterEye, spot + glm::vec3(0, 1.0f, 0), nullptr))
            score += hiddenSpotBonus;
        // Kept best first: the newcomer slides in from the back, the worst falls off.
        const int capacity = static_cast<int>(best.size());
        if (count == capacity && score <= best[capacity - 1].score)
            continue;
        int slot = count < capacity ? count++ : capacity - 1;
        while (slot > 0 && best[slot - 1].score < score) {
            best[slot] = best[slot - 1];
            --slot;
        }
        best[slot] = Candidate{score, static_cast<int>(i)};
    }
    for (int i = 0; i < count; ++i) {
        if (shelter.piece && shelter.score >= best[i].score) {
            takeCupboard();
            return;
        }
        const glm::vec3& spot = memory_.waypoints[best[i].index];
        const engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, spot);
        if (path.status != engine::NavMeshPathStatus::Complete)
            continue;
        bool passesIt = false;  // a way that runs by the monster is no way out
        for (const glm::vec3& corner : path.corners)
            passesIt = passesIt || PlanDistance(corner, monster) < kPassingDistance;
        if (!passesIt) {
            route_.SetGoal(spot, 0.0f);
            return;
        }
    }
    if (shelter.piece) {
        takeCupboard();
        return;
    }
    // Nowhere better: straight away from it.
    route_.SetGoal(OnNavMesh(at - towardsMonster * 6.0f, 3.0f), 0.0f);
}

// Opens the piece from in front of it; the game hands over what lies inside as it opens.
void AutoplayPlayer::Search(AutoplayMemory::Thing& piece, float deltaSeconds) {
    engine::GameObject* part = piece.object.Get();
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
    glm::vec3 outward = part->transform().forward();
    outward.y = 0.0f;
    if (glm::length(outward) > 1e-3f)
        outward = glm::normalize(outward);
    const glm::vec3 standAt = OnNavMesh(piece.position + outward * kFurnitureStandOff, 1.5f);
    if (ApproachAndTap(standAt, piece.position, part, deltaSeconds))
        ++piece.tapsTried;
    if (!route_.reachable() || goalTime_ > goalGiveUp)
        piece.tapsTried = tapsPerThing;  // out of reach: leave it
}

AutoplayPlayer::TapResult AutoplayPlayer::TapFromHere(const glm::vec3& aimAt,
                                                      const engine::GameObject* target,
                                                      float deltaSeconds) {
    engine::Camera& camera = *camera_.Get();
    const glm::vec3 eye = camera.transform().position();
    if (glm::distance(eye, aimAt) > tapReach || !lookout_.sight().ClearLine(eye, aimAt, target))
        return TapResult::OutOfReach;
    steering_->Stop();
    if (steering_->LookAt(aimAt, deltaSeconds) > tapAim)
        return TapResult::Aiming;
    const glm::vec3 screen = camera.WorldToScreenPoint(aimAt);
    if (screen.z <= 0.0f)
        return TapResult::Aiming;
    Tap(screen);
    return TapResult::Tapped;
}

bool AutoplayPlayer::ApproachAndTap(const glm::vec3& standAt, const glm::vec3& aimAt,
                                    const engine::GameObject* target, float deltaSeconds) {
    const TapResult tap = TapFromHere(aimAt, target, deltaSeconds);
    if (tap != TapResult::OutOfReach)
        return tap == TapResult::Tapped;
    const glm::vec3 at = transform().position();
    GoTo(standAt);
    if (route_.Arrived(at))  // still out of reach: close in on it
        steering_->WalkTowards(aimAt, deltaSeconds, 0.5f);
    else
        steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
    return false;
}

void AutoplayPlayer::Tap(const glm::vec3& screenPoint) {
    engine::Input::QueueTap({screenPoint.x, screenPoint.y});
    settle_ = tapSettle;
}

void AutoplayPlayer::HoldRun(bool held) {
    if (held == runHeld_)
        return;
    runHeld_ = held;
    engine::Input::QueueKey(engine::Key::LeftShift, held);
}

// A remembered cupboard beats running when it can be got into and shut before the monster is
// near: once shut, it cannot see in however near it comes, so it counts as far enough.
AutoplayPlayer::CupboardChoice AutoplayPlayer::ChooseCupboard(const glm::vec3& monster,
                                                              const glm::vec3& towardsMonster) {
    CupboardChoice choice;
    if (!hideInCupboards)
        return choice;
    const glm::vec3 at = transform().position();
    for (AutoplayMemory::Thing& piece : memory_.furniture) {
        engine::GameObject* door = piece.object.Get();
        if (!piece.seen || piece.noHideout || !door || !door->activeInHierarchy() ||
            !door->GetComponent<Cupboard>())
            continue;
        const float straight = PlanDistance(at, piece.position);
        if (straight > hideoutSearch)
            continue;
        const float fromMonster = PlanDistance(monster, piece.position);
        const float monsterTime = (fromMonster - monsterReach) / MonsterPace();  // [s]
        if (straight / runSpeed + cupboardShutTime >= monsterTime)
            continue;  // not even the straight way is quick enough
        glm::vec3 way = piece.position - at;
        way.y = 0.0f;
        if (glm::length(way) > 1.0f && glm::dot(glm::normalize(way), towardsMonster) > 0.3f &&
            std::abs(piece.position.y - at.y) < 1.5f && fromMonster < straight + monsterReach)
            continue;  // it stands by the monster
        std::optional<AutoplayCupboard> cupboard =
            AutoplayCupboard::Measure(piece, lookout_.sight(), PlayerRig::kBodyRadius);
        if (!cupboard) {
            piece.noHideout = true;  // too small for the body, or nowhere to stand before it
            continue;
        }
        const engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, cupboard->standAt());
        if (path.status != engine::NavMeshPathStatus::Complete)
            continue;
        float length = 0.0f;
        bool passesIt = false;
        for (std::size_t i = 0; i < path.corners.size(); ++i) {
            passesIt = passesIt || PlanDistance(path.corners[i], monster) < kPassingDistance;
            if (i > 0)
                length += glm::distance(path.corners[i - 1], path.corners[i]);
        }
        cupboard->Watch();
        const float needed =
            length / runSpeed + cupboardShutTime + (cupboard->Open() ? 0.0f : cupboardOpenTime);
        if (passesIt || needed >= monsterTime)
            continue;
        const float score = enoughDistance - 0.2f * length + hiddenSpotBonus;
        if (!choice.piece || score > choice.score) {
            choice.score = score;
            choice.piece = &piece;
            choice.cupboard = std::move(cupboard);
        }
    }
    return choice;
}

void AutoplayPlayer::NextCupboardStep(CupboardStep step) {
    cupboardStep_ = step;
    cupboardTime_ = 0.0f;
    cupboardTaps_ = 0;
    spdlog::debug("autoplay: t={:.1f} cupboard step {}", roundTime_, static_cast<int>(step));
}

void AutoplayPlayer::EndCupboard(bool givenUp) {
    if (givenUp && cupboardPiece_)
        cupboardPiece_->noHideout = true;
    spdlog::debug("autoplay: t={:.1f} {} the cupboard", roundTime_,
                  givenUp ? "gave up on" : "came out of");
    cupboard_.reset();
    cupboardPiece_ = nullptr;
    activity_ = Activity::Exploring;
    waypointGoal_ = -1;
    goalTime_ = 0.0f;
}

// Opens it from in front, steps in, turns and taps the door shut, keeps still, then opens it
// and steps out. The door is off while it swings: each tap waits for it to come to rest.
void AutoplayPlayer::HideInCupboard(float deltaSeconds) {
    AutoplayCupboard& cupboard = *cupboard_;
    cupboard.Watch();
    cupboardTime_ += deltaSeconds;
    const glm::vec3 at = transform().position();
    engine::GameObject* door = cupboard.door();
    if (!door || !door->activeInHierarchy()) {
        EndCupboard(true);
        return;
    }
    const bool resting = cupboard.Still();
    switch (cupboardStep_) {
        case CupboardStep::Opening:
            if (cupboard.Open() && resting) {
                if (cupboardPiece_)
                    cupboardPiece_->gone = true;  // what it held came out as it opened
                NextCupboardStep(CupboardStep::GettingIn);
                break;
            }
            if (!cupboard.Shut() || !resting) {
                steering_->Stop();
                break;
            }
            if (ApproachAndTap(cupboard.standAt(), cupboard.DoorAim(), door, deltaSeconds))
                ++cupboardTaps_;
            if (cupboardTaps_ > tapsPerThing || !route_.reachable() || route_.Stuck() ||
                cupboardTime_ > goalGiveUp)
                EndCupboard(true);
            break;
        case CupboardStep::GettingIn: {
            if (cupboard.Holds(at)) {
                steering_->Stop();
                NextCupboardStep(CupboardStep::Shutting);
                break;
            }
            if (cupboardTime_ > cupboardGetInTime) {
                EndCupboard(true);
                break;
            }
            // Straight in from the front: from the side the body catches on the side board.
            const float toInside = FlatDistance(at, cupboard.inside());
            const float standToInside = FlatDistance(cupboard.standAt(), cupboard.inside());
            if (toInside > standToInside + 0.3f) {
                GoTo(cupboard.standAt());
                steering_->WalkTowards(route_.Next(at, deltaSeconds), deltaSeconds);
            } else {
                // Slowing down at the spot: there is little room either side of it.
                steering_->WalkTowards(cupboard.inside(), deltaSeconds,
                                       std::clamp(2.0f * toInside, 0.2f, 0.8f));
            }
            break;
        }
        case CupboardStep::Shutting: {
            if (cupboard.Shut() && resting) {
                hiddenFor_ = 0.0f;
                NextCupboardStep(CupboardStep::Staying);
                break;
            }
            if (!cupboard.Open() || !resting) {
                steering_->Stop();
                break;
            }
            const TapResult tap = TapFromHere(cupboard.DoorAim(), door, deltaSeconds);
            if (tap == TapResult::Tapped)
                ++cupboardTaps_;
            if (tap == TapResult::OutOfReach || cupboardTaps_ > tapsPerThing ||
                cupboardTime_ > cupboardGetInTime)
                EndCupboard(true);
            break;
        }
        case CupboardStep::Staying:
            steering_->Stop();
            hiddenFor_ += deltaSeconds;
            if (cupboardTime_ >= cupboardStay)
                NextCupboardStep(CupboardStep::Leaving);
            break;
        case CupboardStep::Leaving:
            if (cupboard.Open() && resting) {
                if (FlatDistance(at, cupboard.standAt()) <= route_.arrivalDistance ||
                    cupboardTime_ > goalGiveUp)
                    EndCupboard(false);
                else
                    steering_->WalkTowards(cupboard.standAt(), deltaSeconds, 0.6f);
                break;
            }
            if (!cupboard.Shut() || !resting) {
                steering_->Stop();
                break;
            }
            if (TapFromHere(cupboard.DoorAim(), door, deltaSeconds) == TapResult::Tapped)
                ++cupboardTaps_;
            if (cupboardTaps_ > tapsPerThing)
                EndCupboard(false);  // it will not open: carry on from here
            break;
    }
}

}  // namespace game
