#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Children's noise around the player for every break, gone when the lesson starts.
class BreakSoundsManager : public engine::Component {
public:
    engine::Ref<engine::GameObject> playerT;  ///< the player; found when it starts

    void LessonStarted();
    void BreakStarted();

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
