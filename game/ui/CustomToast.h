#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A short message over everything, in its own scene, gone after its time in real seconds (a
// paused round does not keep it up). A toast asked for while one shows replaces its text and
// starts its time again.
class CustomToast : public engine::Component {
public:
    static constexpr const char* kSceneName = "CustomToast";
    static constexpr float kDefaultSeconds = 3.0f;  ///< [s] real time

    static inline std::string messageString;
    static inline float time = kDefaultSeconds;  ///< [s] real time

    static void Show(std::string message, float t = kDefaultSeconds);
    static void Reset();
    // The text of the toast on screen, empty when none shows.
    static std::string Shown();

    engine::Ref<engine::Text> messageLabel;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Restart();
    double hideAt_ = 0.0;  ///< [s] unscaled
    bool closing_ = false;
};

}  // namespace game
