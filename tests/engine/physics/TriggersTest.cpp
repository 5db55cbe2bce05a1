#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Find.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes every trigger event as "<listener> enter <other object>".
class TriggerLog : public engine::Component {
public:
    TriggerLog(std::vector<std::string>& log, std::string label)
        : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider& other) {
        log_.push_back(label_ + " " + what + " " + other.gameObject().name());
    }
    std::vector<std::string>& log_;
    std::string label_;
};

// A phone's trigger volume and the player walking into it. Each object carries two listeners,
// so "every component of both objects" shows.
class PhoneVolume : public PhysicsScene {
protected:
    void SetUp() override {
        PhysicsScene::SetUp();
        Load([this](engine::Scene&) {
            phone = &Ball("Phone", {0.0f, 1.0f, 5.0f}, 1.0f, true);
            phone->gameObject().AddComponent<TriggerLog>(log, "phone");
            phone->gameObject().AddComponent<TriggerLog>(log, "phone2");
            engine::GameObject& body = engine::GameObject::Create("Player");
            body.SetLayer(player);
            body.transform().SetPosition({0.0f, 1.0f, 0.0f});
            capsule = &body.AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.3f);
            capsule->SetHeight(1.8f);
            body.AddComponent<TriggerLog>(log, "player");
        });
    }
    void WalkIn() {
        capsule->transform().SetPosition({0.0f, 1.0f, 4.5f});
        runtime.StepFrames(1);
    }

public:  // the case tables below reach in
    std::vector<std::string> log;
    engine::SphereCollider* phone = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
};

TEST_F(PhoneVolume, EnterAndExitReachEveryComponentOfBothObjectsOnce) {
    runtime.StepFrames(3);
    EXPECT_THAT(log, IsEmpty());
    WalkIn();
    EXPECT_THAT(log,
                ElementsAre("phone enter Player", "phone2 enter Player", "player enter Phone"));
    log.clear();
    runtime.StepFrames(5);  // standing inside says nothing more
    capsule->transform().SetPosition({0.0f, 1.0f, 4.0f});
    runtime.StepFrames(5);
    EXPECT_THAT(log, IsEmpty());
    capsule->transform().SetPosition({0.0f, 1.0f, 0.0f});
    runtime.StepFrames(1);
    EXPECT_THAT(log, ElementsAre("phone exit Player", "phone2 exit Player", "player exit Phone"));
    log.clear();
    runtime.StepFrames(3);
    EXPECT_THAT(log, IsEmpty());
}

// Near the edge the bounds of player and phone still overlap while the shapes no longer do, so
// the step must look at the shapes again whenever either side moved, however it moved.
TEST_F(PhoneVolume, StepsAcrossTheEdgeAreSeenWhicheverSideMoves) {
    engine::GameObject& rig = engine::GameObject::Create("Rig");
    rig.transform().SetPosition({0.0f, 0.0f, 5.0f});
    struct Case {
        const char* what;
        std::function<void(PhoneVolume&, engine::GameObject&, glm::vec3)> place;
    };
    const std::vector<Case> cases = {
        {"player moves",
         [](PhoneVolume& test, engine::GameObject&, glm::vec3 offset) {
             test.capsule->transform().SetPosition(glm::vec3(0.0f, 1.0f, 5.0f) + offset);
         }},
        {"phone moves",
         [](PhoneVolume& test, engine::GameObject&, glm::vec3 offset) {
             test.phone->transform().SetPosition(glm::vec3(0.0f, 1.0f, 5.0f) - offset);
         }},
        {"player's parent moves",
         [](PhoneVolume& test, engine::GameObject& parent, glm::vec3 offset) {
             test.capsule->gameObject().SetParent(&parent, false);
             test.capsule->transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
             parent.transform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f) + offset);
         }},
        {"player and its parent move",
         [](PhoneVolume& test, engine::GameObject& parent, glm::vec3 offset) {
             test.capsule->gameObject().SetParent(&parent, false);
             test.capsule->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.0f) +
                                                        offset * 0.5f);
             parent.transform().SetPosition(glm::vec3(0.0f, 0.0f, 5.0f) + offset * 0.5f);
         }},
    };
    const glm::vec3 inside{0.85f, 0.0f, 0.85f};  // 1.20 m apart, reach is 1.30 m
    const glm::vec3 outside{1.0f, 0.0f, 1.0f};   // 1.41 m apart, bounds still overlap
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        phone->transform().SetPosition({0.0f, 1.0f, 5.0f});
        capsule->transform().SetPosition({0.0f, 1.0f, 5.0f});
        test.place(*this, rig, outside);
        runtime.StepFrames(3);
        log.clear();
        test.place(*this, rig, inside);
        runtime.StepFrames(1);
        EXPECT_THAT(log,
                    ElementsAre("phone enter Player", "phone2 enter Player", "player enter Phone"));
        log.clear();
        runtime.StepFrames(10);  // both still: nothing more
        EXPECT_THAT(log, IsEmpty());
        test.place(*this, rig, outside);
        runtime.StepFrames(1);
        EXPECT_THAT(log,
                    ElementsAre("phone exit Player", "phone2 exit Player", "player exit Phone"));
        log.clear();
        runtime.StepFrames(10);
        EXPECT_THAT(log, IsEmpty());
    }
}

TEST_F(PhoneVolume, LeavingTheWorldEndsTheOverlapAtOnce) {
    struct Case {
        const char* name;
        std::function<void(PhoneVolume&)> leave;
        std::function<void(PhoneVolume&)> back;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"player deactivated",
         [](PhoneVolume& t) { t.capsule->gameObject().SetActive(false); },
         [](PhoneVolume& t) { t.capsule->gameObject().SetActive(true); },
         {"phone exit Player", "phone2 exit Player"}},
        {"phone deactivated",
         [](PhoneVolume& t) { t.phone->gameObject().SetActive(false); },
         [](PhoneVolume& t) { t.phone->gameObject().SetActive(true); },
         {"player exit Phone"}},
        {"phone collider disabled, its object still active",
         [](PhoneVolume& t) { t.phone->SetEnabled(false); },
         [](PhoneVolume& t) { t.phone->SetEnabled(true); },
         {"phone exit Player", "phone2 exit Player", "player exit Phone"}},
        {"volume becomes solid",
         [](PhoneVolume& t) {
             t.phone->SetIsTrigger(false);
             t.runtime.StepFrames(1);
         },
         [](PhoneVolume& t) { t.phone->SetIsTrigger(true); },
         {"phone exit Player", "phone2 exit Player", "player exit Phone"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WalkIn();
        log.clear();
        c.leave(*this);
        // Who hears matters here; the order follows when colliders joined the world.
        EXPECT_THAT(log, ::testing::UnorderedElementsAreArray(c.heard));
        EXPECT_FALSE(engine::PhysicsWorld::Current().AreTriggersOverlapping(*phone, *capsule));
        log.clear();
        runtime.StepFrames(2);
        EXPECT_THAT(log, IsEmpty());  // no second exit, no enter while out
        c.back(*this);
        runtime.StepFrames(1);
        EXPECT_THAT(log, ::testing::UnorderedElementsAre(
                             "phone enter Player", "phone2 enter Player", "player enter Phone"));
        capsule->transform().SetPosition({0.0f, 1.0f, 0.0f});
        runtime.StepFrames(1);
        log.clear();
    }
}

TEST_F(PhoneVolume, DestroyedPlayerIsHeardLeavingOnlyByThePhone) {
    WalkIn();
    log.clear();
    engine::GameObject::Destroy(&capsule->gameObject());
    runtime.StepFrames(1);
    EXPECT_THAT(log, ElementsAre("phone exit Player", "phone2 exit Player"));
    log.clear();
    runtime.StepFrames(2);
    EXPECT_THAT(log, IsEmpty());
}

// A listener that switches the volume off on entry must not hear a stale enter afterwards.
class SwitchOffOnEnter : public engine::Component {
public:
    explicit SwitchOffOnEnter(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter(engine::Collider& other) override {
        log_.push_back("switch enter " + other.gameObject().name());
        gameObject().SetActive(false);
    }

private:
    std::vector<std::string>& log_;
};

TEST_F(PhoneVolume, ListenerThatDeactivatesItsObjectStopsFurtherEvents) {
    phone->gameObject().SetActive(false);
    engine::GameObject& volume = engine::GameObject::Create("Trap");
    volume.AddComponent<SwitchOffOnEnter>(log);
    auto& ball = volume.AddComponent<engine::SphereCollider>();
    ball.SetRadius(1.0f);
    ball.SetIsTrigger(true);
    volume.AddComponent<TriggerLog>(log, "trap");
    volume.transform().SetPosition({0.0f, 1.0f, 4.0f});
    WalkIn();
    // The trap went inactive: the player hears it leave (after its enter, whichever side was
    // told first); the trap's other listener hears nothing once its object switched off.
    EXPECT_THAT(log, ::testing::Not(::testing::Contains("trap enter Player")));
    auto exit = std::find(log.begin(), log.end(), "player exit Trap");
    auto switched = std::find(log.begin(), log.end(), "switch enter Player");
    ASSERT_NE(exit, log.end());
    ASSERT_NE(switched, log.end());
    EXPECT_LT(switched, exit);
    EXPECT_EQ(std::count(log.begin(), log.end(), "player exit Trap"), 1);
    EXPECT_EQ(std::count(log.begin(), exit, "player enter Trap"),
              std::count(log.begin(), log.end(), "player enter Trap"));  // never after the exit
}

TEST_F(PhoneVolume, SceneUnloadTakesItsCollidersAwayAndTellsKeptObjects) {
    engine::DontDestroyOnLoad(capsule->gameObject());
    WalkIn();
    log.clear();
    runtime.scenes().Register({"Other", [](engine::Scene&) {}});
    runtime.scenes().LoadSceneNow("Other");
    EXPECT_THAT(log, ElementsAre("player exit Phone"));
    EXPECT_EQ(engine::PhysicsWorld::Current().colliderCount(), 1u);  // the kept player only
    EXPECT_FALSE(engine::Physics::Raycast({0.0f, 1.0f, 8.0f}, {0.0f, 0.0f, -1.0f}, 2.5f));
}

}  // namespace

// A doorway's trigger and a player walking straight through it at walking speed, moved by its
// transform as the character controller moves it, inside a house whose room volumes keep many
// other trigger pairs alive, so Bullet does not drop the doorway's pair for us soon.
class WalkThroughDoorway : public PhysicsScene {
protected:
    static constexpr float kWalkSpeed = 2.6f;  ///< [m/s]
    static constexpr int kRooms = 40;

    void SetUp() override {
        PhysicsScene::SetUp();
        log.clear();
        Load([this](engine::Scene&) {
            doorway = &Box("Doorway", {0.0f, 1.1f, 0.0f}, {1.0f, 2.2f, 2.0f});
            doorway->SetIsTrigger(true);
            doorway->gameObject().AddComponent<TriggerLog>(log, "doorway");
            for (int i = 0; i < kRooms; ++i)
                Box("Room" + std::to_string(i), {0.0f, 1.5f, 0.0f}, {6.0f, 3.0f, 12.0f})
                    .SetIsTrigger(true);
            engine::GameObject& body = engine::GameObject::Create("Player");
            body.SetLayer(player);
            body.transform().SetPosition({0.0f, 0.9f, -3.0f});
            capsule = &body.AddComponent<engine::CapsuleCollider>();
            capsule->SetRadius(0.3f);
            capsule->SetHeight(1.8f);
        });
    }
    // Straight along the doorway's depth, one frame's walk at a time, to `z`.
    void WalkTo(float z) {
        const float stride = kWalkSpeed / 60.0f;
        while (capsule->transform().position().z < z) {
            capsule->transform().SetPosition(capsule->transform().position() +
                                             glm::vec3(0.0f, 0.0f, stride));
            runtime.StepFrames(1);
        }
    }

    // The doorway also meets the room volumes; only the player matters here.
    static std::vector<std::string> PlayerEvents() {
        std::vector<std::string> events;
        std::copy_if(log.begin(), log.end(), std::back_inserter(events),
                     [](const std::string& event) { return event.ends_with(" Player"); });
        return events;
    }

public:
    // Outlives the runtime: the rooms and the doorway still tell each other goodbye as the
    // runtime takes the scene down.
    static inline std::vector<std::string> log;
    engine::BoxCollider* doorway = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
};

TEST_F(WalkThroughDoorway, LeavingWithoutStoppingIsHeardOnTheFarSide) {
    runtime.StepFrames(2);
    WalkTo(0.0f);
    EXPECT_THAT(PlayerEvents(), ElementsAre("doorway enter Player"));
    WalkTo(1.6f);  // the capsule's back clears the doorway at 1.3 m
    runtime.StepFrames(30);
    EXPECT_THAT(PlayerEvents(), ElementsAre("doorway enter Player", "doorway exit Player"));
    EXPECT_FALSE(engine::PhysicsWorld::Current().AreTriggersOverlapping(*capsule, *doorway));
}
