/*
 * Fills the scene being built with a small house for round tests and reads its bags back. Build
 * makes the floor manager first, then the bags, the player and last the bags manager; the other
 * methods look at the bags it made. The bags, the player and the manager are held as plain
 * pointers, so they are good only while that scene's objects live.
 */
#pragma once

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/FloorManager.h"
#include "game/levels/PlayerRig.h"
#include "game/round/MoneyBag.h"
#include "game/round/MoneyBagsManager.h"

// A three-floor house cut at 3 m and 6 m with bag spots on each floor (the spots of floors 1
// and 2 stand exactly at the cut heights) and the player with a heart on floor 0.
struct BagLevel {
    static constexpr float kFloor1 = 3.0f;  ///< [m]
    static constexpr float kFloor2 = 6.0f;  ///< [m]

    std::vector<game::MoneyBag*> bags;
    engine::GameObject* player = nullptr;
    game::MoneyBagsManager* manager = nullptr;

    // Bags are appended floor by floor, so with {3, 3, 3} bags[4] is spot 1 of floor 1, at (2, 3,
    // 5). A second call on the same object would add to the old list.
    void Build(const std::array<int, 3>& spotsPerFloor) {
        auto& floors =
            engine::GameObject::Create("FloorManager").AddComponent<game::FloorManager>();
        floors.floor1 = kFloor1;
        floors.floor2 = kFloor2;
        const float heights[3] = {0.0f, kFloor1, kFloor2};
        for (int floor = 0; floor < 3; ++floor) {
            for (int spot = 0; spot < spotsPerFloor[floor]; ++spot)
                bags.push_back(&Bag({2.0f * spot, heights[floor], 5.0f}));
        }
        player = &game::PlayerRig::Build({0.0f, 0.0f, 0.0f}, 0.0f);
        manager =
            &engine::GameObject::Create("MoneyBagsManager").AddComponent<game::MoneyBagsManager>();
    }

    static game::MoneyBag& Bag(const glm::vec3& at) {
        engine::GameObject& bag = engine::GameObject::Create("MoneyBag");
        bag.SetTag("MoneyBag");
        bag.transform().SetPosition(at);
        engine::GameObject& sack = engine::GameObject::Create("sack", &bag);
        sack.AddComponent<engine::MeshRenderer>();
        engine::GameObject& treats = engine::GameObject::Create("treats", &bag);
        treats.AddComponent<engine::MeshRenderer>();
        treats.SetActive(false);
        // The two children and the collider are in place before MoneyBag is added.
        bag.AddComponent<engine::BoxCollider>();
        return bag.AddComponent<game::MoneyBag>();
    }

    std::array<int, 3> ActivePerFloor() const {
        std::array<int, 3> active{};
        for (game::MoneyBag* bag : bags) {
            if (bag->gameObject().activeSelf())
                ++active[FloorOf(*bag)];
        }
        return active;
    }

    // The comparisons are strict, so a bag exactly at 3 m counts as floor 1 and one at 6 m as
    // floor 2.
    static int FloorOf(const game::MoneyBag& bag) {
        const float y = bag.transform().position().y;
        return y < kFloor1 ? 0 : (y < kFloor2 ? 1 : 2);
    }

    // A snapshot in creation order, lowest floor first; ask again after a bag changes.
    std::vector<game::MoneyBag*> ActiveBags() const {
        std::vector<game::MoneyBag*> active;
        for (game::MoneyBag* bag : bags) {
            if (bag->gameObject().activeSelf())
                active.push_back(bag);
        }
        return active;
    }

    // Reads the renderer's own flag, whether or not the bag is active. The sack is looked up by
    // name, so the bag must have a child called that.
    static bool MeshShown(const game::MoneyBag& bag) {
        return bag.gameObject().FindChild("sack")->GetComponent<engine::MeshRenderer>()->enabled();
    }
};
