/*
 * Checks how a component type becomes a scene-bound singleton: Instance looks for a component the
 * scene already holds, makes an object for it if there is none, and keeps the result registered
 * until that object is destroyed. The fixture registers one scene with a Warden and one without,
 * and each test loads a scene first, then asks for the instance. TypeName is checked too, as the
 * name of a made object matches it.
 */
#include <gtest/gtest.h>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/CustomSingleton.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/TypeName.h"

namespace {

// The rounds counter tells a surviving instance from a fresh one, which starts at 0 again.
struct Warden : game::CustomSingleton<Warden> {
    int rounds = 0;
};

class CustomSingletonTest : public ::testing::Test {
protected:
    CustomSingletonTest() {
        // Registering only stores the builder; the objects are made when a test loads the scene.
        runtime.scenes().Register({"WithWarden", [](engine::Scene& scene) {
                                       scene.CreateObject("Keeper").AddComponent<Warden>();
                                   }});
        runtime.scenes().Register({"Empty", [](engine::Scene&) {}});
    }
    engine::Runtime runtime;
};

TEST_F(CustomSingletonTest, AdoptsTheComponentTheSceneHolds) {
    runtime.scenes().LoadSceneNow("WithWarden");
    // Loading a scene does not register its component; the first call to Instance does.
    EXPECT_FALSE(Warden::HasInstance());  // nobody asked yet
    Warden& warden = Warden::Instance();
    EXPECT_EQ(warden.gameObject().name(), "Keeper");
    EXPECT_TRUE(Warden::HasInstance());
    EXPECT_EQ(&Warden::Instance(), &warden);
    EXPECT_EQ(engine::FindObjectsOfType<Warden>().size(), 1u);
}

TEST_F(CustomSingletonTest, MakesAnObjectNamedAfterTheTypeWhenTheSceneHasNone) {
    engine::Scene* scene = runtime.scenes().LoadSceneNow("Empty");
    Warden& warden = Warden::Instance();
    EXPECT_EQ(warden.gameObject().name(), "Warden");
    EXPECT_EQ(warden.gameObject().scene(), scene);
    EXPECT_EQ(&Warden::Instance(), &warden);
    // The second call to Instance must not have added another object.
    EXPECT_EQ(scene->objectCount(), 1u);
}

TEST_F(CustomSingletonTest, DiesWithItsSceneAndTheNextSceneGetsItsOwn) {
    runtime.scenes().LoadSceneNow("WithWarden");
    Warden::Instance().rounds = 3;
    EXPECT_FALSE(Warden::IsDestroyed());

    runtime.scenes().LoadScene("Empty");
    // LoadScene is deferred, unlike LoadSceneNow, so a frame has to pass before the old scene and
    // its Warden are gone.
    runtime.StepFrames(1);
    EXPECT_FALSE(Warden::HasInstance());
    EXPECT_TRUE(Warden::IsDestroyed());

    // Asking again after the destruction makes a new instance in the active scene and clears the
    // destroyed flag.
    Warden& fresh = Warden::Instance();
    EXPECT_EQ(fresh.rounds, 0);
    EXPECT_EQ(fresh.gameObject().scene(), runtime.scenes().GetActiveScene());
    EXPECT_FALSE(Warden::IsDestroyed());
}

TEST_F(CustomSingletonTest, KeptAcrossLoadsWhenMadeDontDestroyOnLoad) {
    runtime.scenes().LoadSceneNow("WithWarden");
    Warden& warden = Warden::Instance();
    // Must come before the load, or the object would go with its scene.
    warden.MakeDontDestroyOnLoad();
    warden.rounds = 5;
    runtime.scenes().LoadScene("Empty");
    runtime.StepFrames(1);
    ASSERT_TRUE(Warden::HasInstance());
    EXPECT_EQ(&Warden::Instance(), &warden);
    EXPECT_EQ(Warden::Instance().rounds, 5);
}

TEST_F(CustomSingletonTest, DestroyingAnUnregisteredDuplicateKeepsTheRegistration) {
    runtime.scenes().LoadSceneNow("WithWarden");
    Warden& registered = Warden::Instance();
    // Instance has registered the first one already, so this second component does not take its
    // place.
    Warden& duplicate = engine::GameObject::Create("Second").AddComponent<Warden>();
    engine::GameObject::Destroy(&duplicate.gameObject());
    // The frame lets the queued destruction happen; its cleanup must touch the registration only
    // if it is the registered instance that goes.
    runtime.StepFrames(1);
    ASSERT_TRUE(Warden::HasInstance());
    EXPECT_EQ(&Warden::Instance(), &registered);
    EXPECT_FALSE(Warden::IsDestroyed());
}

TEST(TypeName, IsTheUnqualifiedClassName) {
    EXPECT_EQ(game::TypeName<Warden>(), "Warden");
    EXPECT_EQ(game::TypeName<game::MessageTablesCleaner>(), "MessageTablesCleaner");
}

}  // namespace
