/*
 * Turns effect and key messages into journal entries. Start registers a handler for each entry of
 * the current level that is still locked, and the first message files the entry and removes that
 * handler. The flags in watching_ record which handlers are registered at the moment, so Start,
 * the handlers and OnDestroy must keep them in step. A level other than the Hospital or the
 * Mansion registers nothing.
 */
#include "game/results/journal/JournalCollectibles.h"

#include "game/core/GameState.h"
#include "game/core/Messenger.h"

namespace game {

namespace {
using Self = JournalCollectibles;
}

void JournalCollectibles::Start() {
    if (GameState::level == Level::Hospital) {
        // The method is a template parameter because the handlers differ in signature: OnExtraEyes
        // takes no argument, the others here take a bool. An entry filed in an earlier round
        // returns before addObserver, so its flag stays false and OnDestroy leaves it alone.
        auto watch = [this](bool& flag, const JournalData& entry, Messages id, auto method) {
            if (entry.IsUnlocked())
                return;
            Messenger::addObserver(id, this, method);
            flag = true;
        };
        watch(watching_.cloak, cloak, Messages::CLOAK_EFFECT, &Self::OnCloak);
        watch(watching_.sprint, speed, Messages::SPRINT_EFFECT, &Self::OnSprint);
        watch(watching_.extraEyes, moreEyes, Messages::EXTRA_EYES_EFFECT, &Self::OnExtraEyes);
        watch(watching_.bagsVision, transparency, Messages::BAGS_VISION_EFFECT,
              &Self::OnBagsVision);
        watch(watching_.drunk, drunk, Messages::DRUNK_EFFECT, &Self::OnDrunk);
        watch(watching_.limitedVision, blind, Messages::LIMITED_VISION_EFFECT,
              &Self::OnLimitedVision);
    }
    // The key has its own branch as it belongs to another level; at most one of the two branches
    // runs in a round.
    if (GameState::level == Level::Mansion && !basementKey.IsUnlocked()) {
        Messenger::addObserver(Messages::BASEMENT_KEY_FOUND, this, &Self::OnBasementKey);
        watching_.basementKey = true;
    }
}

// Removes just the handlers still waiting for their first message. Each message and method pair
// must match the one given in Start, so a new entry needs a line in both places.
void JournalCollectibles::OnDestroy() {
    if (watching_.cloak)
        Messenger::removeObserver(Messages::CLOAK_EFFECT, this, &Self::OnCloak);
    if (watching_.sprint)
        Messenger::removeObserver(Messages::SPRINT_EFFECT, this, &Self::OnSprint);
    if (watching_.extraEyes)
        Messenger::removeObserver(Messages::EXTRA_EYES_EFFECT, this, &Self::OnExtraEyes);
    if (watching_.bagsVision)
        Messenger::removeObserver(Messages::BAGS_VISION_EFFECT, this, &Self::OnBagsVision);
    if (watching_.drunk)
        Messenger::removeObserver(Messages::DRUNK_EFFECT, this, &Self::OnDrunk);
    if (watching_.limitedVision)
        Messenger::removeObserver(Messages::LIMITED_VISION_EFFECT, this, &Self::OnLimitedVision);
    if (watching_.basementKey)
        Messenger::removeObserver(Messages::BASEMENT_KEY_FOUND, this, &Self::OnBasementKey);
    watching_ = {};
}

// Checked again here because the entry may have been filed by another route since Start; a second
// Unlock would post the message and play the sound once more.
void JournalCollectibles::UnlockOnce(const JournalData& entry) {
    if (!entry.IsUnlocked())
        entry.Unlock();
}

// Each observer goes after its first message: a potion drunk twice files its page once.
void JournalCollectibles::OnCloak(bool) {
    // The argument is ignored here and in the other bool handlers: the first message files the
    // page, whether it carries true or false.
    UnlockOnce(cloak);
    Messenger::removeObserver(Messages::CLOAK_EFFECT, this, &Self::OnCloak);
    watching_.cloak = false;
}

void JournalCollectibles::OnSprint(bool) {
    UnlockOnce(speed);
    Messenger::removeObserver(Messages::SPRINT_EFFECT, this, &Self::OnSprint);
    watching_.sprint = false;
}

void JournalCollectibles::OnBagsVision(bool) {
    UnlockOnce(transparency);
    Messenger::removeObserver(Messages::BAGS_VISION_EFFECT, this, &Self::OnBagsVision);
    watching_.bagsVision = false;
}

void JournalCollectibles::OnDrunk(bool) {
    UnlockOnce(drunk);
    Messenger::removeObserver(Messages::DRUNK_EFFECT, this, &Self::OnDrunk);
    watching_.drunk = false;
}

void JournalCollectibles::OnLimitedVision(bool) {
    UnlockOnce(blind);
    Messenger::removeObserver(Messages::LIMITED_VISION_EFFECT, this, &Self::OnLimitedVision);
    watching_.limitedVision = false;
}

void JournalCollectibles::OnExtraEyes() {
    UnlockOnce(moreEyes);
    Messenger::removeObserver(Messages::EXTRA_EYES_EFFECT, this, &Self::OnExtraEyes);
    watching_.extraEyes = false;
}

void JournalCollectibles::OnBasementKey() {
    UnlockOnce(basementKey);
    Messenger::removeObserver(Messages::BASEMENT_KEY_FOUND, this, &Self::OnBasementKey);
    watching_.basementKey = false;
}

}  // namespace game
