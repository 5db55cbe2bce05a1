#pragma once

#include <memory>
#include <optional>

#include "engine/core/Ref.h"
#include "game/core/Messages.h"
#include "game/house/Interactable.h"
#include "game/results/journal/JournalData.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// A story object: tapped, it shows its entry's title on the feedback line and files the entry,
// then no longer answers taps (a read note stays read, in every round after too).
class JournalInteraction : public Interactable {
public:
    std::optional<JournalData> journalEntry;
    std::shared_ptr<engine::Material> materialAfterInteraction;  ///< optional: the read look

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintRead"; }
    bool IsInteractable() const { return interactable_; }

protected:
    void Start() override;
    // Takes the read look and leaves the tappable layer.
    void MakeNotInteractable();

private:
    bool interactable_ = true;
};

// One of several objects that share one entry (the bells, the speakers): reading one makes
// every one of them read at once.
class JournalMultipleObjectsInteraction : public JournalInteraction {
public:
    enum class JournalObjects : int { BELL = 0, SPEAKER = 1 };
    JournalObjects journalObject = JournalObjects::BELL;

    void Clicked() override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Messages GroupMessage() const;
    void OnGroupRead();
    bool observing_ = false;
};

using JournalObjects = JournalMultipleObjectsInteraction::JournalObjects;

// A loose journal page: tapped, it is filed and its collider goes; it also goes quiet when the
// entry is filed some other way during the round.
class JournalEntry : public Interactable {
public:
    std::optional<JournalData> jorunalEntry;

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintRead"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntryUnlocked(const std::string& name);
    void DisableCollider();
    bool observing_ = false;
};

}  // namespace game
