#pragma once

namespace game {

// The story objects of the level files: a loose page ("JournalPage"), a keepsake read once
// ("StoryObject") and the bells and speakers that share one entry each ("StoryBell",
// "StorySpeaker"), each filing the entry its `journal=` names.
class JournalBehaviours {
public:
    static void Register();
};

}  // namespace game
