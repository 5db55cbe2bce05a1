#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/house/BlackoutManager.h"
#include "game/house/Interactable.h"
#include "game/house/InteractionManager.h"
#include "game/house/furniture/FurnitureBehaviours.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/LevelLoader.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/round/MoneyBag.h"
#include "tests/support/LevelTestScene.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/SwitchLog.h"

namespace furniture_test {

// One room with a piece of every kind against the north wall, their backs to it, a second
// cupboard on the west wall and the player in the middle of the room.
inline constexpr const char* kRoomLevel = R"(level Mansion
cell 1
floor1 3.0
floor2 6.4

legend
# wall
. floor
X exit
end

floor 0 elevation=0 height=3.2
#################
#...............#
#...............#
#...............#
#...............#
#...............#
#...............#
########X########
end

objects
PlayerStart 0 8.5 5.5 facing=0
Cupboard 0 1.5 1.5 facing=180 name=Cupboard holds=BagInCupboard
Toilet 0 4 2 facing=180 name=Toilet
Freezer 0 6.5 1.5 facing=180 name=Freezer holds=BagInFreezer journal=HOSPITAL_FRIDGE
Drawer 0 8.5 1.5 facing=180 name=Drawer holds=BagInDrawer
Suitcase 0 10.5 1.5 facing=180 name=Suitcase journal=SUITCASE
Wardrobe 0 13 1.5 facing=180 name=Wardrobe angle=-90
Bathroom 0 15.5 1.5 facing=180 name=Switch
Cupboard 0 1.5 4.5 facing=90 name=SecondCupboard
MoneyBag 0 1.5 6.5
StartingPosition 0 15.5 6.5
end
)";

using testsupport::SwitchLog;

// What the furniture tells the rest of the game.
class MessageLog : public engine::Component {
public:
    int bagsFound = 0;
    int cupboardsOpened = 0;
    std::vector<std::string> feedback;
    std::vector<std::string> unlocked;

protected:
    void Awake() override {
        using game::Messages;
        recorder_.Count(Messages::MONEY_BAG_FOUND, bagsFound);
        recorder_.Count(Messages::CUPBORAD_OPENED, cupboardsOpened);
        recorder_.Keep(Messages::FEEDBACK_LABEL, feedback);
        recorder_.Keep(Messages::JOURNAL_ENTRY_UNLOCKED, unlocked);
    }

private:
    testsupport::MessageRecorder recorder_;
};

// The room built as a level scene with the furniture behaviour on, a real bag named in each
// holds= setting, the tap system, and a switch log for the lights. Fresh preferences, no lock.
class FurnitureRoom : public testsupport::LevelTestScene {
protected:
    void SetUp() override {
        engine::Application::SetScreenSize(1280, 720);
        game::FurnitureBehaviours::Register();
        input = &runtime.AddSystem(std::make_unique<engine::InputSystem>());
    }

    // `extra` runs inside the build, after the level and before anything starts.
    void Load(const std::function<void(engine::Scene&)>& extra = {},
              const char* levelText = kRoomLevel) {
        ASSERT_NO_FATAL_FAILURE(LoadLevelScene(
            LevelFromText(levelText, "room.level"),
            [this](engine::Scene&) {
                log = &engine::GameObject::Create("Log").AddComponent<MessageLog>();
                lights = &engine::GameObject::Create("Lights").AddComponent<SwitchLog>();
                engine::GameObject::Create("Blackouts").AddComponent<game::BlackoutManager>();
                engine::GameObject::Create("Interaction").AddComponent<game::InteractionManager>();
            },
            [this, extra](engine::Scene& scene) {
                for (const char* bag : {"BagInCupboard", "BagInFreezer", "BagInDrawer"})
                    MakeBag(bag);
                if (extra)
                    extra(scene);
            },
            "Room"));
        player = engine::GameObject::FindWithTag("Player");
        camera = engine::GameObject::FindWithTag("MainCamera")->GetComponent<engine::Camera>();
        runtime.StepFrames(20);  // past the tap guard of the first quarter second
        lights->calls.clear();
    }

    // A money bag standing where the furniture's item would lie; only its name links it.
    void MakeBag(const char* name) {
        engine::GameObject& bag = engine::GameObject::Create(name);
        bag.SetLayer(game::LevelLayers::Index("Interactable"));
        bag.transform().SetPosition({0.0f, -5.0f, 0.0f});  // out of the way of taps
        bag.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.3f));
        bag.AddComponent<game::MoneyBag>();
    }

    engine::GameObject& Part(const std::string& furniture, const std::string& part) const {
        engine::GameObject* root = Named(furniture);
        EXPECT_NE(root, nullptr) << furniture;
        engine::GameObject* child = root ? root->FindChild(part) : nullptr;
        EXPECT_NE(child, nullptr) << furniture << "/" << part;
        return *child;
    }
    template <typename T>
    T& On(const std::string& furniture, const std::string& part) const {
        T* component = Part(furniture, part).GetComponent<T>();
        EXPECT_NE(component, nullptr) << furniture << "/" << part;
        return *component;
    }

    // Stands the player in front of the furniture with the camera on the part's collider, and
    // lands one finger there, as a player's tap.
    void TapOn(engine::GameObject& part) {
        const glm::vec3 target = ColliderCentre(part);
        const glm::vec3 ahead = RootOf(part).transform().forward();
        const glm::vec3 feet{target.x + ahead.x * 0.7f, 0.0f, target.z + ahead.z * 0.7f};
        player->transform().SetPosition(feet);
        TapFromHere(part);
    }
    // The same tap from wherever the player stands.
    void TapFromHere(engine::GameObject& part) {
        const glm::vec3 target = ColliderCentre(part);
        camera->transform().LookAt(target);
        const glm::vec2 at = glm::vec2(camera->WorldToScreenPoint(target));
        engine::Input::QueueFingerDown(7, at);
        engine::Input::QueueFingerUp(7, at);
        runtime.StepFrames(1);
    }

    // The piece of furniture the part belongs to: the object the level file placed.
    static engine::GameObject& RootOf(engine::GameObject& part) {
        engine::GameObject* root = &part;
        while (root->parent() && !root->GetComponent<game::LevelObjectSettings>())
            root = root->parent();
        return *root;
    }

    static glm::vec3 ColliderCentre(engine::GameObject& part) {
        auto* box = part.GetComponent<engine::BoxCollider>();
        return part.transform().TransformPoint(box ? box->center() : glm::vec3(0.0f));
    }

    void Seconds(float seconds) { StepSeconds(seconds); }

    // Angle between two rotations [degrees].
    static float DegreesBetween(const glm::quat& a, const glm::quat& b) {
        const float dot = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
        return glm::degrees(2.0f * std::acos(dot));
    }

    engine::InputSystem* input = nullptr;
    engine::GameObject* player = nullptr;
    engine::Camera* camera = nullptr;
    MessageLog* log = nullptr;
    SwitchLog* lights = nullptr;
};

}  // namespace furniture_test
