#include <gtest/gtest.h>

#include "FurnitureRoom.h"
#include "engine/physics/Collider.h"
#include "game/house/furniture/Bathroom.h"
#include "game/house/furniture/Wardrobe.h"

namespace {

using furniture_test::FurnitureRoom;

using WardrobeAndSwitchTest = FurnitureRoom;

// Yaw turned from `from` to `to` about the vertical, signed like the level's angle= [degrees].
float YawTurned(const glm::quat& from, const glm::quat& to) {
    const glm::vec3 a = from * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 b = to * glm::vec3(0.0f, 0.0f, 1.0f);
    return glm::degrees(std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z));
}

// The level gives this wardrobe angle=-90: a one-second eased swing, then it is out of reach of
// every later tap.
TEST_F(WardrobeAndSwitchTest, WardrobeSwingsOpenOnceAndIgnoresEveryLaterTap) {
    Load();
    engine::GameObject& door = Part("Wardrobe", "door");
    ASSERT_EQ(door.GetComponent<game::Wardrobe>()->angle, -90);
    const glm::quat closed = door.transform().rotation();

    TapOn(door);
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_EQ(door.layer(), engine::Layers::Default);
    EXPECT_EQ(Plays("fx", "cupboardOpen"), 1);

    // Eased in and out: an eighth of the way at a quarter of the time, half at half.
    struct Moment {
        float at;     ///< since the tap [s]
        float share;  ///< of the swing done
    };
    const Moment moments[] = {{0.25f, 0.125f}, {0.5f, 0.5f}, {0.75f, 0.875f}, {1.1f, 1.0f}};
    float elapsed = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_NEAR(YawTurned(closed, door.transform().rotation()), -90.0f * m.share, 3.0f);
    }

    const glm::quat open = door.transform().rotation();
    for (int tap = 0; tap < 3; ++tap) {
        Seconds(0.5f);
        TapOn(door);
    }
    Seconds(1.1f);
    EXPECT_LT(DegreesBetween(open, door.transform().rotation()), 0.01f);
    EXPECT_EQ(Plays("fx", "cupboardOpen"), 1);
}

// Flipped once: the lights stutter to the switch's rhythm, the bulb bursts, the lights come
// back with sparks, and the switch is gone for good.
TEST_F(WardrobeAndSwitchTest, LightSwitchFlickersBurstsTheBulbAndIsGone) {
    Load();
    engine::GameObject& lightSwitch = *Named("Switch");
    auto& bathroom = *lightSwitch.GetComponent<game::Bathroom>();
    engine::GameObject& sparks = *bathroom.sparks;
    ASSERT_FALSE(sparks.activeSelf());

    TapOn(lightSwitch);
    // Something still humming at the switch when the bulb bursts is cut off.
    const engine::VoiceId hum =
        engine::AudioManager::Current()
            .PlaySound3DAtTransform("fx", lightSwitch.transform(), 1.0f, "totem_loop")
            .voice;
    ASSERT_NE(hum, 0u);
    EXPECT_FALSE(bathroom.coll->enabled());
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_EQ(Plays("fx", "bulb"), 1);

    // Switch times from the flip: 0 off, 0.15 on, 0.35 off, 0.7 on, 0.8 off, 1.0 on, 1.23 off,
    // the burst at 1.73, on at 2.73, the switch gone at 3.73 s.
    struct Moment {
        float at;  ///< since the flip [s]
        std::vector<std::string> switched;
        bool burst;
        bool sparks;
        bool switchThere;
    };
    const std::vector<std::string> stutter{"off", "on", "off", "on", "off", "on", "off"};
    const Moment moments[] = {
        {0.1f, {"off"}, false, false, true},
        {0.25f, {"off", "on"}, false, false, true},
        {0.5f, {"off", "on", "off"}, false, false, true},
        {1.1f, {"off", "on", "off", "on", "off", "on"}, false, false, true},
        {1.6f, stutter, false, false, true},
        {1.8f, stutter, true, false, true},
        {2.8f, {"off", "on", "off", "on", "off", "on", "off", "on"}, true, true, true},
        {3.8f, {"off", "on", "off", "on", "off", "on", "off", "on"}, true, false, false},
    };
    float elapsed = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(lights->calls, m.switched);
        EXPECT_EQ(Plays("fx", "bulb_break"), m.burst ? 1 : 0);
        EXPECT_EQ(sparks.activeSelf(), m.sparks);
        EXPECT_EQ(lightSwitch.activeSelf(), m.switchThere);
    }
    EXPECT_EQ(lights->calls.back(), "on");

    const auto& events = engine::AudioManager::Current().nullDevice()->events();
    auto stop = std::find_if(events.begin(), events.end(), [hum](const auto& e) {
        return e.kind == engine::AudioEventKind::Stop && e.voice == hum;
    });
    auto burst = std::find_if(events.begin(), events.end(), [](const auto& e) {
        return e.kind == engine::AudioEventKind::Play && e.variation == "bulb_break";
    });
    ASSERT_NE(stop, events.end());
    ASSERT_NE(burst, events.end());
    EXPECT_LT(stop, burst);
    EXPECT_EQ(stop->frame, burst->frame);

    // Gone: another tap there reaches nothing.
    lightSwitch.SetActive(true);
    TapOn(lightSwitch);
    Seconds(4.0f);
    EXPECT_EQ(Plays("fx", "bulb"), 1);
}

}  // namespace
