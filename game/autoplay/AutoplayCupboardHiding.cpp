/*
 * Hides the player in a remembered cupboard, from picking one to stepping out again. Choose weighs
 * the known furniture against the monster's arrival time, and Begin takes over the winner. Advance
 * then runs once a frame and hands over to the current step: opening, getting in, shutting,
 * staying, leaving. The steps move on through Next and finish through End, which empties
 * cupboard_; after Advance returns false it must not be called again before a new Begin. A
 * cupboard given up on is marked in the memory so that Choose passes it by.
 */
#include "game/autoplay/AutoplayCupboardHiding.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/nav/NavMesh.h"
#include "game/autoplay/AutoplayRoute.h"
#include "game/autoplay/AutoplaySight.h"
#include "game/house/furniture/Cupboard.h"
#include "game/levels/PlayerRig.h"

namespace game {
namespace {

constexpr float kPassingDistance = 3.0f;  ///< a way closer to the monster than this meets it [m]
constexpr float kByTheMonsterWay = 1.0f;  ///< a cupboard nearer than this has no way to weigh [m]
// Getting in goes straight in from the front: from the side the body catches on the side board.
constexpr float kStraightInSlack =
    0.3f;  ///< farther off the line in than this: back to the front [m]
constexpr float kGetInPacePerMetre = 2.0f;  ///< slows down near the spot, little room either side
constexpr float kGetInSlowest = 0.2f;       ///< share of full speed
constexpr float kGetInFastest = 0.8f;       ///< share of full speed
constexpr float kLeavePace = 0.6f;          ///< share of full speed stepping out

}  // namespace

using Step = AutoplayCupboardHiding::Step;

// A remembered cupboard beats running when it can be got into and shut before the monster is
// near: once shut, it cannot see in however near it comes, so it counts as far enough.
AutoplayCupboardHiding::Choice AutoplayCupboardHiding::Choose(AutoplayMemory& memory,
                                                              const AutoplaySight& sight,
                                                              const AutoplayThreat& threat) const {
    // Returned without a piece when nothing suits, which is also the answer when hiding in
    // cupboards is switched off.
    Choice choice;
    if (!tuning_.hideInCupboards)
        return choice;
    const glm::vec3& at = threat.player;
    for (std::size_t i = 0; i < memory.furniture.size(); ++i) {
        AutoplayMemory::Thing& piece = memory.furniture[i];
        engine::GameObject* door = piece.object.Get();
        if (!piece.seen || piece.noHideout || !door || !door->activeInHierarchy() ||
            !door->GetComponent<Cupboard>())
            continue;
        const float straight = AutoplayMemory::PlanDistance(at, piece.position);
        if (straight > tuning_.hideoutSearch)
            continue;
        const float fromMonster = AutoplayMemory::PlanDistance(threat.monster, piece.position);
        // Time until the monster has the cupboard within reach: from 12 m off, with a reach of 2 m
        // and a pace of 2.5 m/s, it is 4 s. Already within reach gives zero or less, and the
        // cupboard is refused.
        const float monsterTime = (fromMonster - tuning_.monsterReach) / threat.monsterPace;  // [s]
        // The straight line is the shortest any way can be, so this cheap test drops hopeless
        // pieces before the costlier measuring and path search.
        if (straight / tuning_.runSpeed + tuning_.cupboardShutTime >= monsterTime)
            continue;  // not even the straight way is quick enough
        glm::vec3 way = piece.position - at;
        way.y = 0.0f;
        // All four conditions must hold to refuse it: far enough away to have a direction, lying
        // towards the monster, on the same storey, and nearer to the monster than the player's
        // distance plus its reach. At 5 m from the player with a reach of 2 m, that means a
        // monster less than 7 m from it.
        if (glm::length(way) > kByTheMonsterWay &&
            glm::dot(glm::normalize(way), threat.towardsMonster) > tuning_.towardsMonsterCosine &&
            std::abs(piece.position.y - at.y) < tuning_.sameStoreyHeight &&
            fromMonster < straight + tuning_.monsterReach)
            continue;  // it stands by the monster
        std::optional<AutoplayCupboard> cupboard =
            AutoplayCupboard::Measure(piece, sight, PlayerRig::kBodyRadius);
        if (!cupboard) {
            // The mark stays in the memory, so this piece is not measured again on later calls.
            piece.noHideout = true;  // too small for the body, or nowhere to stand before it
            continue;
        }
        const engine::NavMeshPath path = engine::NavMesh::CalculatePath(at, cupboard->standAt());
        // An incomplete path skips the piece for this call without marking it, as the way may be
        // open another time.
        if (path.status != engine::NavMeshPathStatus::Complete)
            continue;
        float length = 0.0f;
        bool passesIt = false;
        for (std::size_t c = 0; c < path.corners.size(); ++c) {
            // The monster's distance is taken at the path's corners, the start included, and not
            // along the stretches between them.
            passesIt = passesIt || AutoplayMemory::PlanDistance(path.corners[c], threat.monster) <
                                       kPassingDistance;
            if (c > 0)
                length += glm::distance(path.corners[c - 1], path.corners[c]);
        }
        cupboard->Watch();
        // The real way replaces the straight one: 9 m at 3 m/s with 1.5 s to shut and 1 s to open
        // needs 5.5 s, or 4.5 s if the door already stands open.
        const float needed = length / tuning_.runSpeed + tuning_.cupboardShutTime +
                             (cupboard->Open() ? 0.0f : tuning_.cupboardOpenTime);
        if (passesIt || needed >= monsterTime)
            continue;
        // Length is the one part that differs between candidates, so with a positive cost per
        // metre the shortest way wins; on a tie the earlier piece stays.
        const float score =
            tuning_.enoughDistance - tuning_.runCostPerMetre * length + tuning_.hiddenSpotBonus;
        if (!choice.piece || score > choice.score) {
            choice.score = score;
            // The id is an index into memory.furniture, so the list must keep its order while the
            // hiding goes on.
            choice.piece = AutoplayMemory::ThingId{AutoplayMemory::ThingId::List::Furniture,
                                                   static_cast<int>(i)};
            choice.cupboard = std::move(cupboard);
        }
    }
    return choice;
}

// The choice must hold a cupboard: Advance uses cupboard_ without checking it.
void AutoplayCupboardHiding::Begin(Choice choice, float roundTime) {
    cupboard_ = std::move(choice.cupboard);
    piece_ = choice.piece;
    Next(Step::Opening, roundTime);
}

// Turns back while the feet are still at the spot inside; once they have left it, leaving goes on.
// If the door is still shut, the shutting step passes straight on to a fresh stay.
void AutoplayCupboardHiding::BackInIfLeaving(const glm::vec3& feet, float roundTime) {
    if (cupboard_ && step_ == Step::Leaving && cupboard_->Holds(feet))
        Next(Step::Shutting, roundTime);
}

void AutoplayCupboardHiding::Next(Step step, float roundTime) {
    step_ = step;
    // Time and taps start from zero, so the limits apply to each step by itself.
    stepTime_ = 0.0f;
    stepTaps_ = 0;
    spdlog::debug("autoplay: t={:.1f} cupboard step {}", roundTime, static_cast<int>(step));
}

void AutoplayCupboardHiding::End(bool givenUp, AutoplayMemory& memory, float roundTime) {
    // The mark has to be written before piece_ is reset below. Coming out normally leaves the
    // cupboard open to later choices.
    if (givenUp && piece_)
        memory[*piece_].noHideout = true;
    spdlog::debug("autoplay: t={:.1f} {} the cupboard", roundTime,
                  givenUp ? "gave up on" : "came out of");
    cupboard_.reset();
    piece_.reset();
    ended_ = true;
}

// The door is off while it swings: each tap waits for it to come to rest.
bool AutoplayCupboardHiding::Advance(AutoplayHands& hands, AutoplayMemory& memory,
                                     const AutoplayRoute& route, const glm::vec3& feet,
                                     float deltaSeconds, float roundTime) {
    ended_ = false;
    // Comes before the steps, whose questions about the door rest on it. Still compares with the
    // previous call, hence exactly one call a frame.
    cupboard_->Watch();
    stepTime_ += deltaSeconds;
    engine::GameObject* door = cupboard_->door();
    // A door that is gone or inactive can be neither tapped nor shut, so the cupboard is given up
    // in any step.
    if (!door || !door->activeInHierarchy()) {
        End(true, memory, roundTime);
        return false;
    }
    switch (step_) {
        case Step::Opening:
            Open(hands, memory, route, deltaSeconds, roundTime);
            break;
        case Step::GettingIn:
            GetIn(hands, memory, feet, deltaSeconds, roundTime);
            break;
        case Step::Shutting:
            Shut(hands, memory, deltaSeconds, roundTime);
            break;
        case Step::Staying:
            Stay(hands, deltaSeconds, roundTime);
            break;
        case Step::Leaving:
            Leave(hands, memory, route, feet, deltaSeconds, roundTime);
            break;
    }
    // A step may have emptied cupboard_ by now, so the answer comes from ended_.
    return !ended_;
}

void AutoplayCupboardHiding::Open(AutoplayHands& hands, AutoplayMemory& memory,
                                  const AutoplayRoute& route, float deltaSeconds, float roundTime) {
    const bool resting = cupboard_->Still();
    // A door found open and at rest needs no tap.
    if (cupboard_->Open() && resting) {
        if (piece_)
            memory[*piece_].gone = true;  // what it held came out as it opened
        Next(Step::GettingIn, roundTime);
        return;
    }
    // Between the shut tolerance of 0.02 m and the open shift of 0.2 m the door counts as neither,
    // and the body waits.
    if (!cupboard_->Shut() || !resting) {
        hands.StandStill();
        return;
    }
    if (hands.ApproachAndTap(cupboard_->standAt(), cupboard_->DoorAim(), cupboard_->door(),
                             deltaSeconds))
        ++stepTaps_;
    // The limit is passed, not met: with three taps allowed, the fourth gives up.
    if (stepTaps_ > tuning_.tapsPerThing || !route.reachable() || route.Stuck() ||
        stepTime_ > tuning_.goalGiveUp)
        End(true, memory, roundTime);
}

void AutoplayCupboardHiding::GetIn(AutoplayHands& hands, AutoplayMemory& memory,
                                   const glm::vec3& feet, float deltaSeconds, float roundTime) {
    if (cupboard_->Holds(feet)) {
        hands.StandStill();
        Next(Step::Shutting, roundTime);
        return;
    }
    if (stepTime_ > tuning_.cupboardGetInTime) {
        End(true, memory, roundTime);
        return;
    }
    const float toInside = AutoplayMemory::FlatDistance(feet, cupboard_->inside());
    const float standToInside =
        AutoplayMemory::FlatDistance(cupboard_->standAt(), cupboard_->inside());
    // With the standing place 1.2 m from the spot, a body more than 1.5 m away first walks back to
    // the front. Nearer than that it goes straight in, slowing as it comes: 0.8 of full speed from
    // 0.4 m outwards, 0.6 at 0.3 m.
    if (toInside > standToInside + kStraightInSlack)
        hands.WalkTo(cupboard_->standAt(), deltaSeconds);
    else
        hands.WalkStraightTo(
            cupboard_->inside(), deltaSeconds,
            std::clamp(kGetInPacePerMetre * toInside, kGetInSlowest, kGetInFastest));
}

void AutoplayCupboardHiding::Shut(AutoplayHands& hands, AutoplayMemory& memory, float deltaSeconds,
                                  float roundTime) {
    const bool resting = cupboard_->Still();
    if (cupboard_->Shut() && resting) {
        Next(Step::Staying, roundTime);
        return;
    }
    // Taps go to a door resting open, so one still swinging shut from the last tap is left to
    // finish.
    if (!cupboard_->Open() || !resting) {
        hands.StandStill();
        return;
    }
    // The body must keep its place inside, so it taps without walking; a door out of reach from
    // here ends the attempt.
    const AutoplayHands::TapResult tap =
        hands.TapFromHere(cupboard_->DoorAim(), cupboard_->door(), deltaSeconds);
    if (tap == AutoplayHands::TapResult::Tapped)
        ++stepTaps_;
    if (tap == AutoplayHands::TapResult::OutOfReach || stepTaps_ > tuning_.tapsPerThing ||
        stepTime_ > tuning_.cupboardGetInTime)
        End(true, memory, roundTime);
}

void AutoplayCupboardHiding::Stay(AutoplayHands& hands, float, float roundTime) {
    hands.StandStill();
    // Time counts from the moment the door was found shut, as Next cleared it on entering this
    // step.
    if (stepTime_ >= tuning_.cupboardStay)
        Next(Step::Leaving, roundTime);
}

void AutoplayCupboardHiding::Leave(AutoplayHands& hands, AutoplayMemory& memory,
                                   const AutoplayRoute& route, const glm::vec3& feet,
                                   float deltaSeconds, float roundTime) {
    const bool resting = cupboard_->Still();
    if (cupboard_->Open() && resting) {
        // Out is the standing place or, after goalGiveUp, wherever the body has got to. Neither
        // counts as giving up, so the cupboard can be chosen again.
        if (AutoplayMemory::FlatDistance(feet, cupboard_->standAt()) <= route.arrivalDistance ||
            stepTime_ > tuning_.goalGiveUp)
            End(false, memory, roundTime);
        else
            hands.WalkStraightTo(cupboard_->standAt(), deltaSeconds, kLeavePace);
        return;
    }
    if (!cupboard_->Shut() || !resting) {
        hands.StandStill();
        return;
    }
    // The door is opened from inside, without walking; the step out begins once it rests open.
    if (hands.TapFromHere(cupboard_->DoorAim(), cupboard_->door(), deltaSeconds) ==
        AutoplayHands::TapResult::Tapped)
        ++stepTaps_;
    if (stepTaps_ > tuning_.tapsPerThing)
        End(false, memory, roundTime);  // it will not open: carry on from here
}

}  // namespace game
