#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Selectable;
}  // namespace engine

namespace game {

// Asks a winning player to rate the game, at most once a day, until they agree or decline. The
// desktop has no store to review in: "Agree" opens the project page of the settings.
class RateMe : public engine::Component {
public:
    static constexpr const char* kSceneName = "RateMe";
    static constexpr std::int64_t cooldownInSeconds = 86400;  ///< after "Later" [s]
    static constexpr const char* kShouldAskKey = "SHOULD_ASK_RATE_ME";
    static constexpr const char* kLastAskedKey = "LAST_TIME_RATE_ME_ASKED";  ///< [s] since 1970

    // The wall clock in whole seconds since 1970-01-01 UTC; a test sets its own.
    static inline std::function<std::int64_t()> now;

    // Opens the window unless the player has answered for good or asked for later within a day.
    static void Show();
    static void Reset();

    engine::Ref<engine::Button> agreeButton;  ///< selected when the window opens

    void Agree();
    void Disagree();
    void Later();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Close();
    bool closed_ = false;
    engine::Ref<engine::Selectable> selectedBefore_;
};

}  // namespace game
