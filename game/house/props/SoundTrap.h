#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// An invisible scare: something walking in may set off a sound (a creak, a whisper). All the
// traps of a run share one clock, so the whole game sounds at most one every few minutes; the
// first can sound at once.
class SoundTrap : public engine::Component {
public:
    int chance = 0;                  ///< of each entry sounding [%]
    float playingInterval = 180.0f;  ///< least time between two trap sounds [s]
    std::string soundGroup;

    void OnTriggerEnter(engine::Collider& other) override;

    // Game time of the last trap sound of this run; none before the first.
    static std::optional<double> LastTimePlayed();

private:
    static inline std::optional<double> lastTimePlayed_;
    static inline std::uint64_t lastTimeRun_ = 0;  ///< the run the time belongs to
};

}  // namespace game
