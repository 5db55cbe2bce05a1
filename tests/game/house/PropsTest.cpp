/*
 * Drives the props and HUD parts of the house frame by frame and checks what a player would
 * notice: sounds, switched lights, visible objects, blinking text and outlines. A test builds its
 * objects in a load callback, then moves the player, taps or posts messages, and steps the runtime
 * so that triggers and timers can run. Enemy, level and difficulty are global state, so tests that
 * depend on them set them before the scene loads. Sounds are counted from the null audio device's
 * log and light switches from a logging component, and both are compared as running totals.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "HouseScene.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "game/house/BlackoutManager.h"
#include "game/house/Blink.h"
#include "game/house/Candle.h"
#include "game/house/HideForHospital.h"
#include "game/house/InteractableHandler.h"
#include "game/house/InteractableHighlight.h"
#include "game/house/InteractionManager.h"
#include "game/house/ThunderStrikes.h"

namespace {

using game::Difficulty;
using game::Enemy;
using game::GameState;
using game::Level;
using game::Messages;
using game::Messenger;
using house_test::HouseScene;
using house_test::SwitchLog;

// Plays of one sound group and variation heard by the null device so far.
int Plays(const std::string& group, const std::string& variation) {
    // The whole log is counted on each call, so callers compare totals and not differences: the
    // first breath on a candle gives 1, a later second breath gives 2.
    const auto& events = engine::AudioManager::Current().nullDevice()->events();
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const auto& e) {
        return e.kind == engine::AudioEventKind::Play && e.group == group &&
               e.variation == variation;
    }));
}

using PropsTest = HouseScene;

TEST_F(PropsTest, LightningStrikesOnceWhenThePlayerFirstWalksIn) {
    SwitchLog* lights = nullptr;
    engine::GameObject* volume = nullptr;
    Load([&] {
        lights = &engine::GameObject::Create("Lights").AddComponent<SwitchLog>();
        engine::GameObject::Create("Switch").AddComponent<game::BlackoutManager>();
        volume = &engine::GameObject::Create("Window");
        volume->transform().SetPosition({0.0f, 1.0f, 10.0f});
        auto& box = volume->AddComponent<engine::BoxCollider>();
        box.SetSize({4.0f, 2.0f, 2.0f});
        box.SetIsTrigger(true);
        volume->AddComponent<game::ThunderStrikes>();
    });
    // Drops whatever was logged while the scene loaded, so that the lists below hold the strike's
    // own switches and nothing else.
    lights->calls.clear();
    // Moving the transform into the volume is what sets off the strike. The single frame after it
    // lets the trigger notice the player, and the sound must have played by then.
    player->transform().SetPosition({0.0f, 0.9f, 10.0f});
    runtime.StepFrames(1);
    EXPECT_EQ(Plays("fx", "lightning"), 1);

    // The strike's rhythm: dark at 0.2 s, lit at 0.4, dark at 0.5, lit at 0.65 s.
    struct Moment {
        float at;  ///< since the player walked in [s]
        std::vector<std::string> switched;
    };
    // Each sample lies at least 0.05 s away from the nearest switch, so a frame of rounding cannot
    // change the result. The lists are cumulative because the log is not cleared between samples:
    // at 0.45 s it holds the "off" of 0.2 s and the "on" of 0.4 s.
    const Moment moments[] = {{0.15f, {}},
                              {0.3f, {"off"}},
                              {0.45f, {"off", "on"}},
                              {0.6f, {"off", "on", "off"}},
                              {0.8f, {"off", "on", "off", "on"}}};
    float elapsed = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        // Sample times count from the entry, so only the remainder is stepped: 0.15 s first, then
        // 0.15 s more to reach 0.3 s, and 0.2 s for the last sample.
        Seconds(m.at - elapsed);
        elapsed = m.at;
        EXPECT_EQ(lights->calls, m.switched);
    }
    EXPECT_FALSE(volume->activeSelf());

    // Out and in again: the volume is gone, and even back on it would not strike twice.
    volume->SetActive(true);
    // The player has to leave the volume for a while before returning, otherwise the second move
    // would be no new entry and the test would prove nothing.
    player->transform().SetPosition({0.0f, 0.9f, 0.0f});
    Seconds(0.2f);
    player->transform().SetPosition({0.0f, 0.9f, 10.0f});
    // One second outlasts the whole 0.65 s rhythm, so a second strike would have raised the play
    // count to 2 and the four logged switches to eight.
    Seconds(1.0f);
    EXPECT_EQ(Plays("fx", "lightning"), 1);
    EXPECT_EQ(lights->calls.size(), 4u);
}

// Follows one candle from the first breath to the second. The flame and the blown flag are checked
// separately because they do not change back together.
TEST_F(PropsTest, CandleBlowsOutRelightsAndABlownCandleOnlyReleasesTheLock) {
    game::Candle* candle = nullptr;
    engine::GameObject* flame = nullptr;
    Load([&] {
        engine::GameObject::Create("Interaction").AddComponent<game::InteractionManager>();
        auto& object = engine::GameObject::Create("Candle");
        object.SetLayer(interactableLayer);
        object.transform().SetPosition(BoxAhead(0.8f));
        object.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
        candle = &object.AddComponent<game::Candle>();
        // The flame is a child object, so it can be switched off while the candle's own object
        // stays active, takes further taps and brings the flame back.
        flame = &engine::GameObject::Create("Flame", &object);
        candle->fire = flame;
    });
    Tap();
    EXPECT_TRUE(candle->isBlown);
    EXPECT_FALSE(flame->activeSelf());
    // This flag is shared by all interactables, so a candle that kept it after its tap would leave
    // the lock taken for the others too.
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_EQ(Plays("fx", "candleBreath"), 1);

    // Still well inside the blown period, so the next tap meets a candle that is out. The play
    // count staying at 1 shows that the tap did not start a new breath.
    Seconds(1.0f);
    Tap();  // already out: nothing but the lock given back
    EXPECT_FALSE(game::Interactable::isAnyActive);
    EXPECT_EQ(Plays("fx", "candleBreath"), 1);

    // The flame returns before the candle counts as lit: at about 3.6 s it is visible while the
    // blown flag is still set, and about 4.1 s after the breath the flag is clear as well. Only
    // then does a tap blow it out again.
    Seconds(2.6f);  // 3.6 s after the breath
    EXPECT_TRUE(flame->activeSelf());
    EXPECT_TRUE(candle->isBlown);
    Seconds(0.5f);
    EXPECT_FALSE(candle->isBlown);
    Tap();
    EXPECT_EQ(Plays("fx", "candleBreath"), 2);
}

// Puts one blinking label in a scene and measures it by watching whether its text is enabled. The
// component and its text sit on the same object, and the scene owns both, so the pointers are
// valid only after the load.
class BlinkTest : public HouseScene {
protected:
    void LoadHud() {
        Load([&] {
            auto& label = engine::GameObject::Create("Run");
            text = &label.AddComponent<engine::Text>();
            text->text = "RUN";
            blink = &label.AddComponent<game::Blink>();
            blink->run = text;
        });
    }
    // Flips of the text's visibility over `seconds`.
    int Flips(float seconds) {
        // Compares each frame with the one before, starting from the state at the call. Each
        // change in either direction counts as one flip, so a full off-and-on blink counts as two.
        int flips = 0;
        bool shown = text->enabled();
        // Turns seconds into frames at 60 per second: 2.0 s is 120 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            runtime.StepFrames(1);
            flips += text->enabled() != shown;
            shown = text->enabled();
        }
        return flips;
    }
    engine::Text* text = nullptr;
    game::Blink* blink = nullptr;
};

TEST_F(BlinkTest, BlinksAtItsIntervalWhileChasedAndHidesWhenItEnds) {
    LoadHud();
    EXPECT_FALSE(text->enabled()) << "hidden while nobody chases";
    Messenger::post(Messages::CHASE, true);
    const int slow = Flips(2.0f);  // a flip each time more than 0.5 s has passed
    // Two seconds hold four intervals of 0.5 s, but a flip needs more than the interval to pass.
    // At 31 frames per flip, 120 frames give three flips, and at 30 they give four, so both counts
    // are accepted.
    EXPECT_GE(slow, 3);
    EXPECT_LE(slow, 4);
    blink->blinkingInterval = 0.25f;  // the monster came close
    const int fast = Flips(2.0f);
    // The same reckoning at 0.25 s: 16 frames per flip give seven flips in 120 frames, 15 frames
    // give eight. The new interval is set during the chase and must take effect without a new
    // message.
    EXPECT_GE(fast, 7);
    EXPECT_LE(fast, 8);
    Messenger::post(Messages::CHASE, false);
    runtime.StepFrames(1);
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(Flips(1.0f), 0);

    // Both messages arrive before any frame runs, so the revive has to end a chase that has only
    // just begun.
    Messenger::post(Messages::CHASE, true);
    Messenger::post(Messages::REVIVE);
    runtime.StepFrames(1);
    EXPECT_FALSE(blink->isChasing);
}

TEST_F(BlinkTest, InDoubleModeBlinksUntilBothMonstersGaveUp) {
    // Set before the HUD loads, so the blink component meets the two-monster mode from its start.
    GameState::enemy = Enemy::Double;
    LoadHud();
    struct Step {
        bool chase;
        bool stillChasing;
    };
    // Both chase, one gives up, the other gives up; then a revive makes both say "gave up"
    // although only one chased, and the next lone chase must still end the warning.
    const Step steps[] = {{true, true},   {true, true}, {false, true},
                          {false, false}, {true, true}, {false, false},
                          {false, false}, {true, true}, {false, false}};
    int index = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(index++);
        Messenger::post(Messages::CHASE, s.chase);
        // Checked right after the post with no frame in between, so the flag must change while the
        // message is being delivered.
        EXPECT_EQ(blink->isChasing, s.stillChasing);
    }
    EXPECT_EQ(blink->monsterCounter, 0);
}

TEST_F(PropsTest, HiddenOnTheHospitalAndOnTheSchoolWhenAsked) {
    struct Case {
        Level level;
        bool schoolToo;
        bool shown;
    };
    // The hospital hides the prop whatever the flag says, the school hides it only with the flag
    // set, and the mansion shows it even with the flag set.
    const Case cases[] = {{Level::Mansion, true, true},
                          {Level::Hospital, false, false},
                          {Level::School, false, true},
                          {Level::School, true, false},
                          {Level::Hospital, true, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        GameState::level = c.level;
        // The trace above uses the index before it is raised here, so trace 0 belongs to "Ward0".
        // Each case registers its scene under a name of its own.
        const std::string name = "Ward" + std::to_string(index++);
        engine::GameObject* prop = nullptr;
        runtime.scenes().Register(
            {name, [&](engine::Scene&) {
                 // The builder runs inside LoadSceneNow and captures by reference, so it fills the
                 // pointer and reads the case of the current pass.
                 prop = &engine::GameObject::Create("Painting");
                 prop->AddComponent<game::HideForHospital>().hideForSchoolToo = c.schoolToo;
             }});
        runtime.scenes().LoadSceneNow(name);
        runtime.StepFrames(1);
        EXPECT_EQ(prop->activeSelf(), c.shown);
    }
}

TEST_F(PropsTest, OutlineGrowsNearTheHeartOnlyOnTheEasyDifficulties) {
    engine::Shader& highlight = *engine::Shader::Find(game::InteractableHighlight::kShaderName);
    struct Case {
        Difficulty difficulty;
        bool outlined;
    };
    const Case cases[] = {{Difficulty::Casual, true},
                          {Difficulty::Easy, true},
                          {Difficulty::Normal, false},
                          {Difficulty::Hard, false},
                          {Difficulty::Nightmare, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::ToString(c.difficulty)));
        GameState::difficulty = c.difficulty;
        engine::GameObject* heart = nullptr;
        engine::MeshRenderer* bag = nullptr;
        const std::string name = "Round" + std::to_string(index++);
        runtime.scenes().Register(
            {name, [&](engine::Scene&) {
                 heart = &engine::GameObject::Create("Heart");
                 heart->SetTag("Heart");
                 bag = &engine::MeshRenderer::CreatePrimitive(engine::PrimitiveType::Cube,
                                                              "MoneyBag");
                 bag->transform().SetPosition({0.0f, 0.0f, 6.0f});
                 bag->gameObject().AddComponent<game::InteractableHighlight>();
             }});
        runtime.scenes().LoadSceneNow(name);
        // Taken after the load but before the first frame, so it is the shader the bag had before
        // the highlight component could swap it.
        engine::Shader* original = &bag->sharedMaterial()->shader();
        runtime.StepFrames(1);  // 6 m away: 36 m^2
        EXPECT_EQ(&bag->sharedMaterial()->shader() == &highlight, c.outlined);
        if (c.outlined) {
            // The width shrinks with the squared distance: 70 - 36 = 34, divided by 10000, gives
            // 0.0034. At 70 m^2 it would reach zero.
            EXPECT_NEAR(bag->sharedMaterial()->GetFloat("_OutlineWidth"),
                        (70.0f - 36.0f) / 10000.0f, 1e-6f);
        }
        // The bag stays at z = 6, so the heart is now 9 m away. The original shader must be back
        // on the bag, not merely an outline of zero width.
        heart->transform().SetPosition({0.0f, 0.0f, -3.0f});  // 81 m^2: beyond the outline
        runtime.StepFrames(1);
        EXPECT_EQ(&bag->sharedMaterial()->shader(), original);
        if (!c.outlined) {
            EXPECT_EQ(bag->sharedMaterial()->GetFloat("_OutlineWidth"), 0.0f) << "never touched";
        }
    }
}

// Builds the HUD handler with its five icons and keeps pointers to them, so that tests can post a
// find and look at the matching icon.
class FoundItemTest : public HouseScene {
protected:
    game::FoundItemHighlight* Icon(const std::string& name) {
        auto& object = engine::GameObject::Create(name);
        auto* icon = &object.AddComponent<game::FoundItemHighlight>();
        // Icons start hidden, so one that is active later can only have been shown by a find.
        object.SetActive(false);
        return icon;
    }
    void LoadHud() {
        Load([&] {
            handler =
                &engine::GameObject::Create("Found").AddComponent<game::InteractableHandler>();
            handler->sackAnimator = sack = Icon("Sack");
            handler->meatAnimator = meat = Icon("Meat");
            handler->eyeAnimator = eye = Icon("Eye");
            handler->sawAnimator = saw = Icon("Saw");
            handler->safeCodeAnimator = code = Icon("SafeCode");
        });
    }
    game::InteractableHandler* handler = nullptr;
    game::FoundItemHighlight *sack = nullptr, *meat = nullptr, *eye = nullptr, *saw = nullptr,
                             *code = nullptr;
};

TEST_F(FoundItemTest, EachFindFlashesItsIconForEightTenthsOfASecond) {
    GameState::enemy = Enemy::Dog;
    LoadHud();
    // Pairs each message with the fixture's pointer for its icon. The finds run one after another,
    // and each flash is over before the next message is posted.
    const std::pair<Messages, game::FoundItemHighlight**> finds[] = {
        {Messages::MONEY_BAG_FOUND, &sack},
        {Messages::EYE_FOUND, &eye},
        {Messages::MEAT_COLLECTED, &meat},
        {Messages::SAW_FOUND, &saw},
        {Messages::SAFE_CODE_FOUND, &code}};
    for (const auto& [message, icon] : finds) {
        SCOPED_TRACE((*icon)->gameObject().name());
        Messenger::post(message);
        EXPECT_TRUE((*icon)->gameObject().activeSelf());
        EXPECT_EQ((*icon)->highlightsPlayed(), 1);
        // Samples on both sides of the 0.8 s limit: still visible at 0.7 s, hidden at 0.9 s.
        Seconds(0.7f);
        EXPECT_TRUE((*icon)->gameObject().activeSelf());
        Seconds(0.2f);
        EXPECT_FALSE((*icon)->gameObject().activeSelf());
    }
}

TEST_F(FoundItemTest, OtherLevelsAndMonstersHaveNoSawSafeCodeOrMeat) {
    GameState::enemy = Enemy::Krasue;
    GameState::level = Level::Hospital;
    LoadHud();
    Messenger::post(Messages::MEAT_COLLECTED);
    Messenger::post(Messages::SAW_FOUND);
    Messenger::post(Messages::SAFE_CODE_FOUND);
    // The bag serves as the control: its icon does appear, so the three hidden ones are not hidden
    // merely because the handler missed its messages.
    Messenger::post(Messages::MONEY_BAG_FOUND);
    EXPECT_FALSE(meat->gameObject().activeSelf());
    EXPECT_FALSE(saw->gameObject().activeSelf());
    EXPECT_FALSE(code->gameObject().activeSelf());
    EXPECT_TRUE(sack->gameObject().activeSelf());
}

TEST_F(FoundItemTest, SecondFindWithinTheFlashIsCutShortByTheFirst) {
    LoadHud();
    Messenger::post(Messages::MONEY_BAG_FOUND);
    Seconds(0.5f);
    Messenger::post(Messages::MONEY_BAG_FOUND);
    EXPECT_EQ(sack->highlightsPlayed(), 2);
    // The first flash runs from 0 to 0.8 s, and the second find comes at 0.5 s. At 0.9 s the icon
    // is already hidden, though a full second flash would last until 1.3 s: a new find raises the
    // play count but does not put off the hiding.
    Seconds(0.4f);  // the first run ends here and hides the icon
    EXPECT_FALSE(sack->gameObject().activeSelf());
}

}  // namespace
