#pragma once

namespace game {

// Puts the School's bell on the level kinds: the "LessonBreakManager" that rings lessons and
// breaks, the "BreakSoundsManager" with the break's noise, and every "BreakLessonClock" with a
// painted dial and turning hands. Call once before the level scenes are built.
class SchoolBehaviours {
public:
    static void Register();
};

}  // namespace game
