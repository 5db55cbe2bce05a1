#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/results/journal/JournalData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// One entry in the journal's pages: its picture and title once it is found, a closed look
// until then. A tap on a found entry opens its details.
class JournalEntryGUI : public engine::Component {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> ShowWhenLocked;
    engine::Ref<engine::GameObject> ShowWhenUnlocked;
    std::optional<JournalData> journalData;
    std::string description;  ///< term of the entry's text, shown in its details
    bool isUnlocked = false;

    // Takes the entry's texts and picture and shows it found or not as the preferences say.
    void SetUp(const JournalData& data);
    // Shows it found, from now on.
    void UnlockEntry();
    // The details box of a found entry; nothing for one not yet found.
    void ShowDetails();

    // The view every entry shares, under `parent` centred at `position` [reference units].
    static JournalEntryGUI& Build(engine::GameObject& parent, glm::vec2 position, glm::vec2 size);

private:
    void ShowState();
};

}  // namespace game
