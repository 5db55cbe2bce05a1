#pragma once

#include <string>
#include <string_view>

#include "game/levels/LevelData.h"
#include "game/levels/LevelError.h"

namespace game {

// Reads the text of a level file into LevelData: the header, the legend, one plan per floor and
// the objects list. It checks what can be checked line by line (syntax, numbers, symbols, kinds
// and their settings); the plan as a whole is LevelValidator's job.
class LevelParser {
public:
    // `file` names the text in errors. Every problem found is appended to `errors`; parsing goes
    // on past a bad line so one run reports them all.
    static LevelData Parse(std::string_view text, const std::string& file, LevelErrors& errors);
};

}  // namespace game
