#pragma once

#include "engine/core/Application.h"
#include "engine/core/EngineSystem.h"

namespace engine {

// Keeps Application's network reachability true to the machine: reachable while some network
// interface other than loopback is up with an address. Looked at again every few seconds, so a
// cable pulled mid-game shows.
class ReachabilityMonitor : public EngineSystem {
public:
    static constexpr double kCheckInterval = 5.0;  ///< between two looks [s] of unscaled time

    // What the machine's interfaces say now.
    static NetworkReachability Probe();

    void BeginFrame() override;

private:
    double lastCheck_ = -1.0;  ///< unscaled time of the last look [s]; none yet when negative
};

}  // namespace engine
