/*
 * Registers, by behaviour name, the functions that equip a level object with its journal
 * component. Each function receives the new object and its level data, adds the component and
 * looks up the entry named by the "journal" value. The keepsake, bell and speaker kinds share
 * AttachStory, which also prepares the darkened material they take on after being read.
 */
#include "game/results/journal/JournalBehaviours.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/LevelBehaviours.h"
#include "game/levels/LevelData.h"
#include "game/results/journal/JournalInteraction.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kReadShade = 0.55f;  ///< a read object's colour against its own [share]

// The object's main part, darkened: how a read keepsake looks.
std::shared_ptr<engine::Material> ReadLook(GameObject& root) {
    const auto* renderer = root.GetComponentInChildren<engine::MeshRenderer>(true);
    // Without a renderer or material there is nothing to darken, and the story object gets a null
    // material.
    if (!renderer || !renderer->sharedMaterial())
        return nullptr;
    // A copy, because darkening the shared material would change every object that uses it.
    auto read = std::make_shared<engine::Material>(*renderer->sharedMaterial());
    const glm::vec4 colour = read->color();
    // Alpha is kept and only the colour is scaled: a red of 0.8 becomes 0.44.
    read->SetColor(glm::vec4(glm::vec3(colour) * kReadShade, colour.a));
    read->SetName(renderer->sharedMaterial()->name() + " (read)");
    return read;
}

// T must have the fields journalEntry and materialAfterInteraction. The component is returned so
// that the caller can set what is particular to its kind.
template <typename T>
T& AttachStory(GameObject& root, const LevelObject& source) {
    T& story = root.AddComponent<T>();
    story.journalEntry = JournalData::Find(source.Get("journal"));
    story.materialAfterInteraction = ReadLook(root);
    return story;
}

}  // namespace

void JournalBehaviours::Register() {
    LevelBehaviours::Register("JournalPage", [](GameObject& root, const LevelObject& source) {
        root.AddComponent<JournalEntry>().jorunalEntry = JournalData::Find(source.Get("journal"));
    });
    LevelBehaviours::Register("StoryObject", [](GameObject& root, const LevelObject& source) {
        AttachStory<JournalInteraction>(root, source);
    });
    // Bells and speakers use the same component; journalObject tells the two groups apart.
    LevelBehaviours::Register("StoryBell", [](GameObject& root, const LevelObject& source) {
        AttachStory<JournalMultipleObjectsInteraction>(root, source).journalObject =
            JournalObjects::BELL;
    });
    LevelBehaviours::Register("StorySpeaker", [](GameObject& root, const LevelObject& source) {
        AttachStory<JournalMultipleObjectsInteraction>(root, source).journalObject =
            JournalObjects::SPEAKER;
    });
}

}  // namespace game
