#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Text;
}

namespace game {

// The running effect's seconds on the HUD ("0:12", "0:09"); posts COUNTDOWN_FINISHED when they
// are up. A new COUNTDOWN restarts it, and one of 0 only stops it.
class Countdown : public engine::Component {
public:
    int t = 0;  ///< seconds left [s]
    engine::Ref<engine::Text> text;

    void StartCountdown(int i);
    bool IsRunning() const { return running_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run();
    void Show();
    void Clear();

    engine::RoutineHandle routine_;
    bool running_ = false;
    std::string sb;  ///< reused for the text
};

}  // namespace game
