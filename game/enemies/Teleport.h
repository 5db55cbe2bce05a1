#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// A gate of the house: a player stepping in is moved to one of the level's gates (tagged
// "MansionPortal"), maybe the same one. Arriving inside a gate does not send them on again: that
// gate lets them be until they have stepped out of it.
class Teleport : public engine::Component {
public:
    static constexpr const char* kGateTag = "MansionPortal";

    std::vector<engine::Ref<engine::GameObject>> exitGates;  ///< found when it starts
    engine::Ref<engine::GameObject> player;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Start() override;

private:
    // The gate the player last arrived in, for this run only.
    static inline engine::Ref<engine::GameObject> arrivedIn_;
    static inline std::uint64_t arrivedRun_ = 0;
};

}  // namespace game
