#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/physics/BuiltShape.h"

class btRigidBody;

namespace engine {

class Collider;
class Rigidbody;

// The Bullet side of one collider while it is in the world: its shape at the object's current
// scale and one Bullet body, static (mass 0) unless a Rigidbody moves it. The world adds and
// removes the body; the proxy keeps it in step with the collider and its transform.
class ColliderProxy {
public:
    explicit ColliderProxy(Collider& collider);
    ~ColliderProxy();
    ColliderProxy(const ColliderProxy&) = delete;
    ColliderProxy& operator=(const ColliderProxy&) = delete;

    Collider& collider() const { return collider_; }
    btRigidBody& body() const { return *body_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    bool hasShape() const { return built_.shape != nullptr; }
    bool isSimulated() const;  // a dynamic rigid body that Bullet moves

    // Bullet's collision groups for the current role (trigger, static, dynamic).
    int filterGroup() const;
    int filterMask() const;

    // True when this object's or a parent's transform changed since the pose was last read or
    // written.
    bool TransformMoved() const;
    // Copies the transform's world pose into Bullet; rebuilds the shape if the scale changed.
    void ReadPose();
    // Shape parameters or role changed: build again and reconfigure (the body is out of the
    // world while this runs).
    void Rebuild();
    void SetRigidbody(Rigidbody* rigidbody);
    // Puts a simulated body's pose back into the transform.
    void WritePose();

    std::size_t index = 0;  // place in the world's list

    // Every pose or shape change takes a new value of one counter, so a contact pair knows
    // whether either side changed since Bullet last looked at it.
    std::uint64_t poseVersion() const { return poseVersion_; }
    static std::uint64_t latestPoseVersion() { return latestPoseVersion_; }

private:
    void Configure();
    std::uint64_t ChainStamp() const;

    Collider& collider_;
    Rigidbody* rigidbody_ = nullptr;
    BuiltShape built_;
    std::unique_ptr<btRigidBody> body_;
    glm::vec3 builtScale_{1.0f};
    std::uint64_t poseStamp_ = 0;  // transform change stamp when the pose was last mirrored
    std::uint64_t poseVersion_ = 0;

    static inline std::uint64_t latestPoseVersion_ = 0;
};

}  // namespace engine
