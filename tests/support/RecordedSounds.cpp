/*
 * Filters the null audio device's event record down to the plays of one sound group, as a list or
 * as a count.
 */
#include "tests/support/RecordedSounds.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"

namespace testsupport {

engine::NullAudioDevice& RecordedSounds::Device() {
    engine::NullAudioDevice* device = engine::AudioManager::Current().nullDevice();
    EXPECT_NE(device, nullptr) << "sound went to a real device";
    return *device;
}

std::vector<engine::AudioEvent> RecordedSounds::PlaysOf(const std::string& group,
                                                        const std::string& variation) {
    // Events are copied out, so the list does not change when later sounds are recorded.
    std::vector<engine::AudioEvent> plays;
    for (const engine::AudioEvent& event : Device().events()) {
        if (event.kind == engine::AudioEventKind::Play && event.group == group &&
            (variation.empty() || event.variation == variation))
            plays.push_back(event);
    }
    return plays;
}

// Counts through PlaysOf, so both apply the same filter.
int RecordedSounds::Plays(const std::string& group, const std::string& variation) {
    return static_cast<int>(PlaysOf(group, variation).size());
}

}  // namespace testsupport
