#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Component.h"

namespace game {

// Starts the remote configuration at launch, from the "Init" scene, and lives on across scenes:
// dependency check -> defaults -> fetch and activate -> values into GameState. Each step may
// end the chain for this launch; there is no retry.
class RemoteConfigInit : public engine::Component {
public:
    // False until the service reported its dependencies available; analytics sends nothing
    // before. Readable from any thread.
    static bool IsInitialized();
    bool isInitialized() const { return isInitialized_->load(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDefaultsRegistered(bool completed);

    // Shared with the I/O thread that completes the dependency check.
    std::shared_ptr<std::atomic<bool>> isInitialized_ = std::make_shared<std::atomic<bool>>(false);
    bool duplicate_ = false;

    static inline std::atomic<RemoteConfigInit*> instance_ = nullptr;
};

}  // namespace game
