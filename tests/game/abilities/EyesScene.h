/*
 * Sets up a small level without graphics for the eye tests and records what happens in it. The
 * constructor opens fresh preferences and resets input; a test then calls Load with a function
 * that adds its own objects, and Load builds the level around it and runs one frame. From there
 * tests tap items, press keys or let time pass, and read the results from BusLog, the pause record
 * and the null audio device. The destructor takes the level down before the message tables and
 * preferences it uses.
 */
#pragma once

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/character/FirstPersonEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "game/abilities/Eye.h"
#include "game/abilities/EyesManager.h"
#include "game/core/GameState.h"
#include "game/core/MessageTableRegistry.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/Messenger.h"
#include "game/house/FloorManager.h"
#include "game/house/Interactable.h"
#include "game/levels/PlayerRig.h"
#include "game/services/AdsService.h"
#include "tests/support/FakeAds.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace eyes_test {

// What the eyes posted on the bus.
class BusLog : public engine::Component {
public:
    // Messages that carry a value are kept as lists, so a test can check both how many came and
    // what they held; the others are only counted.
    std::vector<bool> ghostVision;
    std::vector<std::string> feedback;
    std::vector<std::string> order;  ///< the view's posts, in order
    std::vector<game::Interactable*> animated;
    int counterUpdates = 0;
    int allEyesCollected = 0;
    int monsterActivated = 0;

    void Awake() override {
        using game::Messages;
        // Goes into two lists: the plain values, and `order`, where it can be compared with the
        // input and monster messages around it.
        recorder_.On<bool>(Messages::GHOST_VISION, [this](bool on) {
            ghostVision.push_back(on);
            order.push_back(on ? "GHOST_VISION on" : "GHOST_VISION off");
        });
        recorder_.Keep(Messages::FEEDBACK_LABEL, feedback);
        recorder_.Keep(Messages::START_COLLECTIBLE_ANIMATION, animated);
        recorder_.Count(Messages::UPDATE_EYES_COUNTER, counterUpdates);
        recorder_.Count(Messages::ALL_EYES_COLLECTED, allEyesCollected);
        recorder_.Count(Messages::MONSTER_ACTIVATED, monsterActivated);
        // Also counted above; this entry records where the activation falls among the view's other
        // posts.
        recorder_.Note(Messages::MONSTER_ACTIVATED, order, "MONSTER_ACTIVATED");
        recorder_.Note(Messages::INPUT_OFF, order, "INPUT_OFF");
        recorder_.Note(Messages::INPUT_ON, order, "INPUT_ON");
    }

private:
    testsupport::MessageRecorder recorder_;
};

using testsupport::FakeAds;

// A headless three-floor house cut at 3 m and 6 m: a cleaner, the floor manager, the player
// (root, heart, camera, and an event handler whose pause value the test owns) and what the case
// adds. Preferences live in a fresh directory; the round's choice is back at its defaults.
class EyesScene : public ::testing::Test {
protected:
    static constexpr float kFloor1 = 3.0f;  ///< [m]
    static constexpr float kFloor2 = 6.0f;  ///< [m]

    // Input state is static and outlives a test, so it is reset here; otherwise a key left down by
    // one case would reach the next.
    EyesScene() {
        EXPECT_TRUE(engine::Preferences::Open(dataDir));
        runtime.AddSystem(std::make_unique<engine::InputSystem>());
        engine::Input::Reset();
    }
    ~EyesScene() override {
        // Loading an empty scene destroys the level's components while the runtime, the
        // preferences and this fixture still exist. That matters because the player's pause
        // callbacks point back into the fixture. Only then are the message tables cleared and the
        // preferences closed.
        runtime.scenes().Register({"Empty", [](engine::Scene&) {}});
        runtime.scenes().LoadSceneNow("Empty");
        game::MessageTableRegistry::clearAllTables();
        engine::Preferences::Close();
    }

    void Load(const std::function<void(engine::Scene&)>& build) {
        // `build` is copied into the registered scene, which outlives this call. Anything it
        // captured by reference must still exist whenever "Level" is loaded.
        runtime.scenes().Register(
            {"Level", [this, build](engine::Scene& scene) {
                 // The order is part of the set-up: the log, the floor heights and the player are
                 // in place before the case's own objects, so `build` may already use `log`,
                 // `player`, `heart` and `camera`.
                 scene.CreateObject("Cleaner").AddComponent<game::MessageTablesCleaner>();
                 log = &scene.CreateObject("BusLog").AddComponent<BusLog>();
                 auto& floors =
                     scene.CreateObject("FloorManager").AddComponent<game::FloorManager>();
                 floors.floor1 = kFloor1;
                 floors.floor2 = kFloor2;
                 MakePlayer();
                 build(scene);
             }});
        runtime.scenes().LoadSceneNow("Level");
        // The first frame runs here, so tests start with a level that is already going.
        runtime.StepFrames(1);
    }

    // Called while the level is being built, so that the rig becomes part of that scene.
    void MakePlayer() {
        player = &game::PlayerRig::Build({0.0f, 0.0f, 0.0f}, 0.0f);
        auto& handler = player->AddComponent<engine::FirstPersonEventHandler>();
        // The pause value is the fixture's own `paused`. Writes through the handler are also
        // listed in `pauseWrites`, while a test that sets `paused` directly leaves no entry there.
        handler.RegisterPauseValue(this, {[this] { return paused; },
                                          [this](bool value) {
                                              paused = value;
                                              pauseWrites.push_back(value);
                                          }});
        // Found by the names the rig gives its children; a rename there has to be followed here.
        heart = player->FindChild("Heart");
        camera = player->FindChild("MainCamera")->GetComponent<engine::Camera>();
    }

    // An eye spot as the level builds it: tagged, a visible part, a tap box.
    static game::Eye& EyeAt(const glm::vec3& at) {
        engine::GameObject& spot = engine::GameObject::Create("Eye");
        spot.SetTag(game::EyesManager::kEyeTag);
        spot.transform().SetPosition(at);
        engine::GameObject& ball = engine::GameObject::Create("ball", &spot);
        ball.AddComponent<engine::MeshRenderer>();
        spot.AddComponent<engine::BoxCollider>();
        // The eye component goes on last, when the tag, the visible ball and the collider are
        // already there for it to find.
        return spot.AddComponent<game::Eye>();
    }

    // `count[f]` spots on floor f, standing on the floor's cut height.
    std::vector<game::Eye*> Spots(const std::array<int, 3>& count) {
        std::vector<game::Eye*> made;
        const float heights[3] = {0.0f, kFloor1, kFloor2};
        // Results come floor by floor. Counts of {2, 0, 1} give eyes at (0, 0, 4), (1.5, 0, 4) and
        // (0, 6, 4), in that order.
        for (int floor = 0; floor < 3; ++floor) {
            for (int i = 0; i < count[floor]; ++i)
                made.push_back(&EyeAt({1.5f * i, heights[floor], 4.0f}));
        }
        return made;
    }

    // Goes straight to the item, so neither the player's position nor the view direction is tested
    // by a tap.
    static void Tap(game::Interactable& item) { item.TryInteract(); }

    // The Q key (the EnemyVision action) pressed and released.
    void PressEnemyVisionKey() {
        // Press and release each get a frame of their own, so the game sees the key down before it
        // goes up.
        engine::Input::QueueKey(engine::Key::Q, true);
        runtime.StepFrames(1);
        engine::Input::QueueKey(engine::Key::Q, false);
        runtime.StepFrames(1);
    }

    // Counts 60 frames to the second and rounds to the nearest: 1.01 s is 60.6, plus 0.5 is 61.1,
    // cut to 61 frames. Below half a frame, such as 0.005 s, nothing runs.
    void Seconds(float seconds) { runtime.StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Videos as the case wants them; no interstitial is ever due around the eye ability.
    FakeAds& InstallAds() {
        // The runtime owns the ads; the reference lets the test steer them for as long as the
        // runtime lives.
        FakeAds& ads = runtime.AddSystem(std::make_unique<FakeAds>());
        ads.interstitialDue = false;
        return ads;
    }

    // Needs a running audio manager that uses the null device, since the pointer is followed at
    // once.
    const engine::NullAudioDevice& Sound() { return *engine::AudioManager::Current().nullDevice(); }

    // Declared first because `dataDir` is made from it, and because members are destroyed in
    // reverse: the folder outlives the runtime.
    testsupport::TemporaryDataDirectory dataDirectory_{"nokthar_eyes"};
    std::filesystem::path dataDir = dataDirectory_.path();
    engine::Runtime runtime;
    testsupport::GameTestEnvironment environment;  ///< after the runtime: reset once it stands
    // Set by Load and owned by the scene, so these four are null before it and no longer valid
    // once another scene replaces the level.
    BusLog* log = nullptr;
    engine::GameObject* player = nullptr;
    engine::GameObject* heart = nullptr;
    engine::Camera* camera = nullptr;
    bool paused = false;
    std::vector<bool> pauseWrites;
};

}  // namespace eyes_test
