/*
 * Fixture for navmesh tests that need a running engine. LoadHouse must come before queries or
 * agents, since the mesh is built and made current inside the scene's load callback; after that,
 * tests spawn agents and step frames.
 */
#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine::test {

// A real runtime with the test house loaded as the "House" scene and its navmesh in place.
class NavScene : public ::testing::Test {
protected:
    // The house is captured by value because the registered callback outlives the parameter. A
    // failed ASSERT in the callback leaves only the callback, so isLoaded is checked again at the
    // end.
    void LoadHouse(TestHouse house = {}) {
        runtime.scenes().Register({"House", [house](Scene& scene) {
                                       NavMeshBuildResult built =
                                           NavMeshBuilder().Build(house.Build());
                                       ASSERT_TRUE(built.ok()) << built.message;
                                       NavMesh::Current().Load(std::move(built.data), &scene);
                                   }});
        runtime.scenes().Register({"Empty", [](Scene&) {}});
        ASSERT_NE(runtime.scenes().LoadSceneNow("House"), nullptr);
        ASSERT_TRUE(NavMesh::Current().isLoaded());
    }

    NavMeshAgent& SpawnAgent(const std::string& name, const glm::vec3& at) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        NavMeshAgent& agent = object.AddComponent<NavMeshAgent>();
        agent.speed = 2.0f;
        return agent;
    }

    // Steps until `done` or the frame budget runs out; returns the frames stepped.
    int StepUntil(const std::function<bool()>& done, int maxFrames) {
        int frames = 0;
        // The condition is tested before each step, so 0 means it already held. A result of
        // maxFrames can mean either outcome, so callers must check the condition themselves.
        while (frames < maxFrames && !done()) {
            runtime.StepFixed();
            ++frames;
        }
        return frames;
    }

    static glm::vec3 Position(const NavMeshAgent& agent) { return agent.transform().position(); }

    Runtime runtime;
};

}  // namespace engine::test
