/*
 * Turns real time into taps: nothing until the element has stayed up for the reading time, then a
 * point each interval until it goes, which starts the reading over.
 */
#include "game/autoplay/AutoplayReader.h"

#include "game/autoplay/AutoplayHud.h"

namespace game {

std::optional<glm::vec2> AutoplayReader::Advance(float realSeconds) {
    if (!AutoplayHud::Shown(shown_)) {
        reading_ = false;
        return std::nullopt;
    }
    if (!reading_) {
        reading_ = true;
        readFor_ = 0.0f;
        sinceTap_ = tapInterval;  // the first tap after reading goes at once
    }
    readFor_ += realSeconds;
    sinceTap_ += realSeconds;
    if (readFor_ < readingSeconds_ || sinceTap_ < tapInterval)
        return std::nullopt;
    const std::optional<glm::vec2> answer = AutoplayHud::CentreOf(answer_);
    // Only a found point restarts the interval, so a missing answer is looked for again next
    // frame.
    if (answer)
        sinceTap_ = 0.0f;
    return answer;
}

}  // namespace game
