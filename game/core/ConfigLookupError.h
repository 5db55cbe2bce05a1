#pragma once

#include <stdexcept>
#include <string>

namespace game {

// Thrown by a GameConfig look-up for a combination that the tables do not carry (a Metro row, the
// Switch platform, a PC speed for Custom, Sandbox or Double). The level chooser never offers
// those, so reaching one is a programming error; the message names the table and the keys.
class ConfigLookupError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

}  // namespace game
