#pragma once

#include <string>
#include <vector>

#include "game/house/BlackoutHandler.h"

namespace testsupport {

// Notes every switch of the lights, in order: "on" / "off".
class SwitchLog : public game::BlackoutHandler {
public:
    std::vector<std::string> calls;
    void On() override { calls.push_back("on"); }
    void Off() override { calls.push_back("off"); }
};

}  // namespace testsupport
