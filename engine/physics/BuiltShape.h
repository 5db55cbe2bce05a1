#pragma once

#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

namespace engine {

// A Bullet shape made for one collider at one scale, with the triangle data a mesh shape points
// into. Members are declared so the shape goes before the data it reads.
struct BuiltShape {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
    std::unique_ptr<btCollisionShape> shape;  // null when the collider has nothing to collide with
};

}  // namespace engine
