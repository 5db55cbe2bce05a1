/*
 * Checks the built-in primitive meshes for size, winding and unit normals, then how a mesh reports
 * broken geometry and changes. Tests that alter a mesh make their own with a Create function,
 * because a shared primitive is one copy for all its users.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"

namespace {

using engine::Mesh;
using engine::PrimitiveType;

TEST(MeshTest, PrimitivesAreWellFormedWithTheirSizes) {
    struct Case {
        const char* name;
        PrimitiveType type;
        glm::vec3 size;
    };
    const Case cases[] = {
        {"cube", PrimitiveType::Cube, {1, 1, 1}},
        {"plane", PrimitiveType::Plane, {10, 0, 10}},
        {"quad", PrimitiveType::Quad, {1, 1, 0}},
        {"sphere", PrimitiveType::Sphere, {1, 1, 1}},
        {"capsule", PrimitiveType::Capsule, {1, 2, 1}},
        {"cylinder", PrimitiveType::Cylinder, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        auto mesh = Mesh::CreatePrimitive(c.type);
        ASSERT_TRUE(mesh->IsValid()) << c.name;
        EXPECT_GT(mesh->indices.size(), 0u) << c.name;
        // Extents are half sizes, so a cube's 0.5 doubles to 1. The tolerance of 0.02 leaves room
        // for round shapes built from flat triangles.
        const glm::vec3 size = mesh->bounds().extents * 2.0f;
        EXPECT_NEAR(size.x, c.size.x, 0.02f) << c.name;
        EXPECT_NEAR(size.y, c.size.y, 0.02f) << c.name;
        EXPECT_NEAR(size.z, c.size.z, 0.02f) << c.name;
        EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f) << c.name;
    }
}

// The renderer culls back faces, so a triangle wound against its normals would vanish.
TEST(MeshTest, EveryTriangleFacesTheWayItsNormalsPoint) {
    for (PrimitiveType type :
         {PrimitiveType::Cube, PrimitiveType::Plane, PrimitiveType::Quad, PrimitiveType::Sphere,
          PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
        auto mesh = Mesh::CreatePrimitive(type);
        const auto& p = mesh->positions;
        const auto& n = mesh->normals;
        int wrong = 0;
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const auto a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
            // The cross product points to the side from which a, b, c run counterclockwise:
            // (0,0,0), (1,0,0), (0,1,0) gives +Z. A triangle without area gives zero, which the <=
            // below also counts as wrong. Summing the three normals gives one direction even where
            // they differ on a curved surface.
            const glm::vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
            if (glm::dot(facing, n[a] + n[b] + n[c]) <= 0.0f)
                ++wrong;
        }
        EXPECT_EQ(wrong, 0) << "primitive " << static_cast<int>(type);
        for (const glm::vec3& normal : n)
            EXPECT_NEAR(glm::length(normal), 1.0f, 1e-4f);
    }
}

TEST(MeshTest, ValidityCatchesBrokenGeometry) {
    auto mesh = Mesh::CreateQuad();
    EXPECT_TRUE(mesh->IsValid());
    // Three indices are added so that the list still divides into triangles and only the 99 is at
    // fault.
    mesh->indices.push_back(99);
    mesh->indices.push_back(0);
    mesh->indices.push_back(1);
    EXPECT_FALSE(mesh->IsValid()) << "index out of range";
    mesh = Mesh::CreateQuad();
    mesh->normals.pop_back();
    EXPECT_FALSE(mesh->IsValid()) << "normals short";
    mesh = Mesh::CreateQuad();
    // The second part starts at 3 and takes 6, so it would need nine indices.
    mesh->subMeshes = {{0, 3}, {3, 6}};
    EXPECT_FALSE(mesh->IsValid()) << "part past the end";
}

TEST(MeshTest, SharedPrimitivesAreOneCopyAndEditsMoveTheVersion) {
    EXPECT_EQ(Mesh::SharedPrimitive(PrimitiveType::Cube),
              Mesh::SharedPrimitive(PrimitiveType::Cube));
    auto mesh = Mesh::CreateCube();
    const auto before = mesh->version();
    for (auto& p : mesh->positions)
        p *= 4.0f;
    // The positions were edited directly in their vector; this call is what moves the version on.
    // The half size then reads 0.5 * 4 = 2.
    mesh->MarkChanged();
    EXPECT_GT(mesh->version(), before);
    EXPECT_NEAR(mesh->bounds().extents.x, 2.0f, 1e-5f);
}

}  // namespace
