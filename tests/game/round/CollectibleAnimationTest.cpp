/*
 * Checks how a picked-up item is shown flying across the screen. The fixture builds a scene with a
 * HUD icon, the animation handler, three inactive templates and three items. The tests ask the
 * handler what it does with each class name, or post a pick-up message and follow the copies it
 * makes frame by frame. The timing checks count frames from each post, at sixty frames a second,
 * so adding a step anywhere shifts everything after it.
 */
#include <gtest/gtest.h>

#include "RoundFixture.h"
#include "engine/physics/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/round/CollectibleAnimationHandler.h"
#include "game/round/MoneyBag.h"

namespace game {
// Item classes of other parts of the game, as the pick-up animation sees them: by class.
class Eye : public Interactable {};
class BasementKey : public Interactable {};
// The odd one out: the handler has no kind for this class, so it stands for an item that is picked
// up without an animation.
class Potion : public Interactable {};
}  // namespace game

namespace {

using engine::GameObject;
using game::CollectibleAnimationHandler;

// The pointers are filled by the scene builder in the constructor, so a test body can use them at
// once. The objects behind them belong to the scene.
class CollectibleAnimationTest : public RoundFixture {
protected:
    CollectibleAnimationTest() {
        // The layer is registered before the scene is built, so its name can be resolved by the
        // time the handler and the tests ask for it.
        engine::Layers::Register(CollectibleAnimationHandler::kAnimationLayer);
        Level([this](engine::Scene&) {
            engine::Camera& camera = PlayerCamera();
            GameObject& hud = GameObject::Create("HUD");
            hud.AddComponent<engine::RectTransform>();
            hud.AddComponent<engine::Canvas>();
            GameObject& icon = GameObject::Create("BagIcon", &hud);
            icon.AddComponent<engine::RectTransform>().SetAnchored({0.0f, 1.0f}, {80, -80},
                                                                   {64, 64});
            handler = &GameObject::Create("Animations").AddComponent<CollectibleAnimationHandler>();
            handler->bagTemplate = &Template("BagTemplate");
            handler->eyeTemplate = &Template("EyeTemplate");
            handler->keyTemplate = &Template("KeyTemplate");
            // Only the bag gets a target on the HUD. The eye therefore takes the shorter path
            // without a flight to an icon.
            handler->bagAnimationTarget = icon.GetComponent<engine::RectTransform>();
            handler->mainCamera = &camera;
            bag = &Item<game::MoneyBag>("Bag", {0.3f, -0.5f, 1.2f});
            eye = &Item<game::Eye>("Eye", {-0.3f, -0.4f, 1.0f});
            potion = &Item<game::Potion>("Potion", {0.0f, -0.4f, 1.0f});
        });
        // One frame lets the new components start before a test posts anything.
        runtime.StepFrames(1);
    }
    // The template is switched off, so a visible copy shows that the handler turned it on. The
    // child gives the tests something below the root on which to check the layer.
    static GameObject& Template(const char* name) {
        GameObject& object = GameObject::Create(name);
        GameObject& part = GameObject::Create("part", &object);
        part.AddComponent<engine::MeshRenderer>();
        object.SetActive(false);
        return object;
    }
    template <typename Kind>
    static Kind& Item(const char* name, const glm::vec3& at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        return object.AddComponent<Kind>();
    }
    // Copies carry the template's name; the templates themselves are left out.
    std::vector<GameObject*> Copies(const char* templateName) {
        std::vector<GameObject*> found;
        for (const auto& object : runtime.scenes().GetActiveScene()->objects()) {
            GameObject* candidate = object.get();
            // A template has the same name as its copies, so only its address tells them apart.
            const bool isTemplate = candidate == handler->bagTemplate.Get() ||
                                    candidate == handler->eyeTemplate.Get() ||
                                    candidate == handler->keyTemplate.Get();
            if (candidate->name() == templateName && !isTemplate)
                found.push_back(candidate);
        }
        return found;
    }
    // An empty list counts as not active; otherwise a copy that was never made would pass the
    // check.
    static bool Active(const std::vector<GameObject*>& objects) {
        for (GameObject* object : objects) {
            if (!object->activeSelf())
                return false;
        }
        return !objects.empty();
    }

    CollectibleAnimationHandler* handler = nullptr;
    game::MoneyBag* bag = nullptr;
    game::Eye* eye = nullptr;
    game::Potion* potion = nullptr;
};

TEST_F(CollectibleAnimationTest, ItemClassesPickTheirTemplateTargetAndFacing) {
    struct Case {
        const char* className;
        GameObject* displayTemplate;
        bool hasTarget;
        bool faces;
    };
    // A null template does not mean an unknown class: Meat, Saw and SafeCode still have a kind,
    // and it faces the camera. Only the bag keeps its own facing.
    const Case cases[] = {
        {"MoneyBag", handler->bagTemplate.Get(), true, false},
        {"Eye", handler->eyeTemplate.Get(), false, true},  // no eye icon in this HUD
        {"BasementKey", handler->keyTemplate.Get(), false, true},
        {"Meat", nullptr, false, true},
        {"Saw", nullptr, false, true},
        {"SafeCode", nullptr, false, true},
    };
    for (const Case& c : cases) {
        auto kind = handler->KindOf(c.className);
        ASSERT_TRUE(kind.has_value()) << c.className;
        EXPECT_EQ(kind->displayTemplate, c.displayTemplate) << c.className;
        EXPECT_EQ(kind->target != nullptr, c.hasTarget) << c.className;
        EXPECT_EQ(kind->facesCamera, c.faces) << c.className;
    }
    // An unknown class gives an empty optional, which differs from a kind whose template is null.
    EXPECT_FALSE(handler->KindOf("Potion").has_value());
    // The name comes without the game namespace, in the same form that KindOf takes.
    EXPECT_EQ(CollectibleAnimationHandler::ClassNameOf(*bag), "MoneyBag");
    EXPECT_EQ(CollectibleAnimationHandler::ClassNameOf(*eye), "Eye");
}

TEST_F(CollectibleAnimationTest, TwoQuickPickUpsFlyIndependentlyAndReturnToThePool) {
    // The item goes out as a pointer to its base class, so the handler has to find the class from
    // the object itself.
    game::Messenger::post(game::Messages::START_COLLECTIBLE_ANIMATION,
                          static_cast<game::Interactable*>(bag));
    // Puts the bag five frames ahead of the eye, so the two flights overlap but must end at
    // different times.
    runtime.StepFrames(5);
    game::Messenger::post(game::Messages::START_COLLECTIBLE_ANIMATION,
                          static_cast<game::Interactable*>(eye));
    game::Messenger::post(game::Messages::START_COLLECTIBLE_ANIMATION,
                          static_cast<game::Interactable*>(potion));  // not a collectible kind
    // The copies are looked up with no frame stepped since the eye's post, so the handler has to
    // make them while it handles the message.
    const auto bagCopies = Copies("BagTemplate");
    const auto eyeCopies = Copies("EyeTemplate");
    ASSERT_EQ(bagCopies.size(), 1u);
    ASSERT_EQ(eyeCopies.size(), 1u);
    const int layer = engine::Layers::NameToLayer(CollectibleAnimationHandler::kAnimationLayer);
    EXPECT_EQ(eyeCopies[0]->layer(), layer);
    // The layer has to reach the children too, as the renderer sits on the child and not on the
    // root.
    EXPECT_EQ(eyeCopies[0]->children()[0]->layer(), layer);
    // Seen where the eye was, in the middle of the screen a sixth of a second later.
    const engine::Camera& camera = *handler->mainCamera;
    EXPECT_NEAR(glm::distance(eyeCopies[0]->transform().position(), eye->transform().position()),
                0.0f, 1e-3f);
    // A sixth of a second is 10 frames; the eleventh leaves one frame of margin for reaching the
    // middle.
    runtime.StepFrames(11);
    const glm::vec3 onScreen = camera.WorldToScreenPoint(eyeCopies[0]->transform().position());
    EXPECT_NEAR(onScreen.x, camera.pixelWidth() * 0.5f, 1.0f);
    EXPECT_NEAR(onScreen.y, camera.pixelHeight() * 0.5f, 1.0f);
    // Bag: 1/6 + 1/2 + 1/6 + 1/3 s, about 70 frames; the eye has no icon: about 60 frames.
    runtime.StepFrames(45);  // eye at 56 frames, bag at 61
    EXPECT_TRUE(Active(bagCopies));
    EXPECT_TRUE(Active(eyeCopies));
    // The eye is past its 60 frames and the bag just short of its 70, so this catches one flight
    // ending the other.
    runtime.StepFrames(8);  // eye at 64, bag at 69
    EXPECT_FALSE(eyeCopies[0]->activeSelf());
    EXPECT_TRUE(bagCopies[0]->activeSelf());
    // The bag is now at 79 frames, well past its end.
    runtime.StepFrames(10);
    EXPECT_FALSE(bagCopies[0]->activeSelf());
    // Two idle copies, one for the bag and one for the eye; the potion added none.
    EXPECT_EQ(handler->pool().idleCount(), 2u);

    // The next bag reuses the returned copy.
    game::Messenger::post(game::Messages::START_COLLECTIBLE_ANIMATION,
                          static_cast<game::Interactable*>(bag));
    // Still a single copy by that name, and the pointer from the first flight is active again, so
    // nothing new was created.
    EXPECT_EQ(Copies("BagTemplate").size(), 1u);
    EXPECT_TRUE(bagCopies[0]->activeSelf());
}

}  // namespace
