#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The monster's whispered line while the player looks through its eyes: it shows for 5 s at
// most and goes the moment the view turns on or off.
class MonstersVoiceLabel : public engine::Component {
public:
    static constexpr float kShownFor = 5.0f;  ///< [s] real time

    engine::Ref<engine::Text> textField;
    engine::Ref<engine::GameObject> background;
    bool isActive = false;
    double startTime = 0.0;  ///< [s] real time the line came

    // The round's label at the top of the screen.
    static MonstersVoiceLabel& Build();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMonstersVoice(const std::string& text);
    void OnGhostVision(bool on);
    void Clear();
    bool observingVision_ = false;
};

}  // namespace game
