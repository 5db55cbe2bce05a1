/*
 * Tests the eye HUD: its counters, its pulsing icons, and when its button is shown. A test first
 * sets the enemy, level or preferences it needs, then calls LoadHud, which builds the HUD in the
 * fixture's scene and runs one frame. After that it posts messages and reads the widgets straight
 * away, with no frame in between, because the HUD answers inside the post. The last test uses the
 * same scene without the HUD to check a camera follower.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/abilities/CopyPlayerCameraTransform.h"
#include "game/abilities/EyeHighlightHandler.h"
#include "game/abilities/EyesBuilder.h"
#include "game/abilities/EyesCounterLabel.h"
#include "game/core/PlayerPrefz.h"
#include "game/core/PreferenceKeys.h"
#include "tests/game/abilities/EyesScene.h"

namespace {

using game::Messages;
using game::Messenger;

// The eye HUD as the level set-up builds it.
class EyeHud : public eyes_test::EyesScene {
protected:
    // Set GameState and preferences before this call, since the HUD is built and its first frame
    // run in here. The builder holds `eyesAvailable` by reference, which works because Load builds
    // the scene before it returns.
    void LoadHud(int eyesAvailable) {
        Load([&](engine::Scene& scene) {
            game::BuildEyes(scene, {eyesAvailable, game::EyesManager::kDefaultEyesToCollect});
        });
        counter = engine::FindObjectOfType<game::EyesCounterLabel>();
        highlight = engine::FindObjectOfType<game::EyeHighlightHandler>();
        // Found through live links: the lesson may have hidden the panel already.
        eyeButton = &highlight->animator->gameObject();
        // The parent is what gets hidden as a whole, so EyeButtonShown asks the panel and not the
        // button.
        panel = eyeButton->parent();
    }
    std::string EyesShown() const { return counter->labelEyes->text; }
    // The plus sign has two images that must agree. A mismatch is reported from here, and the
    // caller still gets the state of the front image.
    bool PlusShown() const {
        const bool shown = counter->addMoreEyesImage->enabled();
        EXPECT_EQ(counter->addMoreEyesBackground->enabled(), shown);
        return shown;
    }
    bool EyeButtonShown() const { return panel->activeSelf(); }

    // Null until LoadHud has run; the scene owns the objects.
    game::EyesCounterLabel* counter = nullptr;
    game::EyeHighlightHandler* highlight = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* eyeButton = nullptr;
};

// Starts with one eye: using it gives 0 and brings up the plus sign, and the extra eyes take the
// label to 5 and hide the sign again.
TEST_F(EyeHud, CounterFollowsTheStockAndOffersMoreAtZero) {
    LoadHud(1);
    EXPECT_EQ(EyesShown(), "1");
    EXPECT_FALSE(PlusShown());
    game::EyesManager::Instance().UseEye();
    EXPECT_EQ(EyesShown(), "0");
    EXPECT_TRUE(PlusShown());
    Messenger::post(Messages::EXTRA_EYES_EFFECT);
    EXPECT_EQ(EyesShown(), "5");
    EXPECT_FALSE(PlusShown());
}

// Two pieces collected and one left make 1, both in the field and in the label.
TEST_F(EyeHud, MeatCounterCountsUpAndDown) {
    game::GameState::enemy = game::Enemy::Dog;
    LoadHud(1);
    Messenger::post(Messages::MEAT_COLLECTED);
    Messenger::post(Messages::MEAT_COLLECTED);
    Messenger::post(Messages::MEAT_LEFT);
    EXPECT_EQ(counter->meatCounter, 1);
    EXPECT_EQ(counter->labelMeat->text, "1");
}

struct HighlightCase {
    const char* name;
    game::Enemy enemy;
    bool meatIconShown;
};
// GoogleTest finds this by argument type and prints the case's name in failures instead of its raw
// bytes.
void PrintTo(const HighlightCase& c, std::ostream* out) {
    *out << c.name;
}

class EyeHighlight : public EyeHud, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(EyeHighlight, PulsesTheEyeOnEveryGainAndTheMeatOnlyAgainstTheDog) {
    const HighlightCase& c = GetParam();
    game::GameState::enemy = c.enemy;
    LoadHud(1);
    engine::Animator& eye = *highlight->animator;
    engine::Animator& meat = *highlight->meatAnimator;
    EXPECT_EQ(meat.gameObject().activeSelf(), c.meatIconShown);

    for (Messages gain : {Messages::EYE_FOUND, Messages::EXTRA_EYES_EFFECT}) {
        // No frame runs between the posts, so a trigger set earlier would still be set. Clearing
        // it makes each gain prove itself.
        eye.ResetTrigger("highlight");
        Messenger::post(gain);
        EXPECT_TRUE(eye.IsTriggerSet("highlight"));
    }
    Messenger::post(Messages::MEAT_COLLECTED);
    // The message is posted for all enemies; without the dog the trigger must stay unset.
    EXPECT_EQ(meat.IsTriggerSet("highlight"), c.meatIconShown);
}

// The last argument turns the enemy's name into the test's suffix, so names must be unique and
// hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Enemies, EyeHighlight,
                         ::testing::Values(HighlightCase{"Dog", game::Enemy::Dog, true},
                                           HighlightCase{"Krasue", game::Enemy::Krasue, false},
                                           HighlightCase{"Double", game::Enemy::Double, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The school has no eye lesson, so the button is there from the start. A view switches off the
// icon, the label and the taps, and all three must come back after it.
TEST_F(EyeHud, DuringAViewTheEyeButtonIsHiddenAndTakesNoTaps) {
    game::GameState::level = game::Level::School;
    LoadHud(2);
    auto& button = *eyeButton->GetComponent<engine::Button>();
    auto& icon = *eyeButton->GetComponent<engine::Image>();
    Messenger::post(Messages::GHOST_VISION, true);
    EXPECT_FALSE(icon.enabled());
    EXPECT_FALSE(counter->labelEyes->enabled());
    EXPECT_FALSE(button.interactable());
    Messenger::post(Messages::GHOST_VISION, false);
    EXPECT_TRUE(icon.enabled());
    EXPECT_TRUE(counter->labelEyes->enabled());
    EXPECT_TRUE(button.interactable());
}

TEST_F(EyeHud, PausingHidesTheEyeButtonAndUnpausingBringsItBack) {
    // With the lesson marked as done before loading, only the pause can hide the button.
    game::PlayerPrefz::SetBool(game::PreferenceKeys::kEyeTutorialCompleted, true);
    LoadHud(1);
    EXPECT_TRUE(EyeButtonShown());
    Messenger::post(Messages::PAUSE, true);
    EXPECT_FALSE(EyeButtonShown());
    Messenger::post(Messages::PAUSE, false);
    EXPECT_TRUE(EyeButtonShown());
}

// Two things are needed, in this order: an eye found, then the HUD coming back. An unpause before
// the first eye does nothing, and the eye alone does not show the button. The end of a view counts
// as the HUD coming back, just as an unpause does.
TEST_F(EyeHud, InTheMansionLessonTheButtonWaitsForTheFirstEyeAndTheNextUnpause) {
    LoadHud(1);
    EXPECT_FALSE(EyeButtonShown());
    Messenger::post(Messages::PAUSE, false);
    EXPECT_FALSE(EyeButtonShown()) << "no eye found yet";
    Messenger::post(Messages::EYE_FOUND);
    EXPECT_FALSE(EyeButtonShown()) << "shown only when the HUD comes back";
    Messenger::post(Messages::GHOST_VISION, false);
    EXPECT_TRUE(EyeButtonShown());
}

TEST_F(EyeHud, OtherLevelsHaveNoEyeLesson) {
    game::GameState::level = game::Level::Hospital;
    LoadHud(1);
    EXPECT_TRUE(EyeButtonShown());
}

TEST_F(EyeHud, CopiesThePlayersCameraAfterItMoved) {
    engine::GameObject* follower = nullptr;
    // Calls Load directly, so the HUD pointers stay null in this test.
    Load([&](engine::Scene& scene) {
        follower = &scene.CreateObject("Follower");
        follower->AddComponent<game::CopyPlayerCameraTransform>();
    });
    const glm::quat turned = glm::angleAxis(glm::radians(70.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    player->transform().SetPosition({4.0f, 3.0f, -2.0f});
    player->transform().SetRotation(turned);
    // The follower is compared only after a full frame, in which it copies the camera's new pose.
    runtime.StepFrames(1);
    const engine::Transform& eyes = camera->transform();
    const glm::vec3 offset = follower->transform().position() - eyes.position();
    EXPECT_LT(glm::length(offset), 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; equal rotations give 1.
    EXPECT_GT(std::abs(glm::dot(follower->transform().rotation(), eyes.rotation())), 0.99999f);
    EXPECT_NEAR(eyes.position().y, 4.6f, 1e-5f) << "the camera sits 1.6 m above the feet";
}

}  // namespace
