#pragma once

#include <string>

namespace game {

enum class AdFormat { Interstitial, Rewarded };

// One ad on screen: how long it still runs and whether it may be closed. An interstitial can be
// closed once its time is up; a rewarded video at any time, but it rewards only when watched to
// the end. The clock runs on real time and stands still while the game is out of focus.
class AdCountdown {
public:
    static constexpr float kRoundingSlack = 1e-3f;  ///< [s]

    AdCountdown(AdFormat format, std::string placement, float seconds)
        : format_(format), placement_(std::move(placement)), secondsLeft_(seconds) {}

    void Tick(float realSeconds, bool focused) {
        if (!focused || realSeconds <= 0.0f)
            return;
        secondsLeft_ -= realSeconds;
        if (secondsLeft_ < kRoundingSlack)
            secondsLeft_ = 0.0f;  // frame times summed in floats fall a hair short
    }

    AdFormat format() const { return format_; }
    const std::string& placement() const { return placement_; }
    float secondsLeft() const { return secondsLeft_; }  ///< [s]
    bool watchedToTheEnd() const { return secondsLeft_ <= 0.0f; }
    bool closable() const { return format_ == AdFormat::Rewarded || watchedToTheEnd(); }

private:
    AdFormat format_;
    std::string placement_;
    float secondsLeft_;  // [s]
};

}  // namespace game
