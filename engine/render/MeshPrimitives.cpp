/*
 * Builds the built-in shapes by feeding vertices and triangles to a MeshWriter, which settles the
 * winding and drops empty triangles. Sphere and capsule share one row-by-row builder, and the
 * other shapes lay out their own faces or grids. Vertices must be written before the triangles
 * that name them, because the winding is worked out from their positions and normals. Finish()
 * comes last and gives the mesh away, so a writer makes one mesh.
 */
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

// Collects vertices and triangles; each triangle is turned to face the way its normals point,
// so every shape gets the same winding without hand-ordering indices.
class MeshWriter {
public:
    std::uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        mesh_->positions.push_back(position);
        mesh_->normals.push_back(normal);
        mesh_->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh_->positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& p = mesh_->positions;
        const glm::vec3 facing = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The squared length of the cross product is the square of twice the area, so this drops
        // triangles whose doubled area is below 0.000001. Such a triangle has no dependable
        // direction for the winding test that follows.
        if (glm::dot(facing, facing) < 1e-12f)
            return;  // a pole's sliver: nothing to draw
        const auto& n = mesh_->normals;
        // A negative dot product means the triangle faces against its summed normals, and swapping
        // two corners reverses it. For corners (0,0,0), (1,0,0), (0,1,0) the cross product is
        // (0,0,1): normals of +Z keep the order, normals of -Z swap it.
        if (glm::dot(facing, n[a] + n[b] + n[c]) < 0.0f)
            std::swap(b, c);
        mesh_->indices.insert(mesh_->indices.end(), {a, b, c});
    }
    // The corners must run round the edge, in either direction, as the split is along the diagonal
    // from a to c.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A flat square face of half sizes `u` and `v` around `center`.
    void Face(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& u,
              const glm::vec3& v) {
        const auto a = Vertex(center - u - v, normal, {0, 0});
        const auto b = Vertex(center + u - v, normal, {1, 0});
        const auto c = Vertex(center + u + v, normal, {1, 1});
        const auto d = Vertex(center - u + v, normal, {0, 1});
        Quad(a, b, c, d);
    }
    std::shared_ptr<Mesh> Finish() {
        // Bounds are computed while the writer still holds the mesh; after the move below it has
        // none, so nothing may be added.
        mesh_->MarkChanged();
        return std::move(mesh_);
    }

private:
    std::shared_ptr<Mesh> mesh_ = std::make_shared<Mesh>();
};

// Rings of a ball of radius 0.5; `halfStraight` lifts the rows of the upper half and lowers those
// of the lower half (a capsule), and the equator is doubled so the straight part has its own rows.
std::shared_ptr<Mesh> RoundShape(int rings, int sectors, float halfStraight) {
    // Made even so that one ring falls exactly on the equator, where the halves part: 5 rings
    // become 6, with ring 3 in the middle.
    rings = std::max(2, rings + (rings % 2));
    sectors = std::max(3, sectors);
    MeshWriter writer;
    std::vector<std::pair<int, float>> rowSpecs;  // ring index, vertical offset
    for (int i = 0; i <= rings / 2; ++i)
        rowSpecs.push_back({i, halfStraight});
    for (int i = rings / 2; i <= rings; ++i) {
        // With no straight part the second equator row would lie on the first, so it is left out.
        // For 12 rings a sphere gets 13 rows and a capsule 14.
        if (i == rings / 2 && halfStraight == 0.0f)
            continue;
        rowSpecs.push_back({i, -halfStraight});
    }
    const float totalHeight = 1.0f + 2.0f * halfStraight;
    for (const auto& [ring, offset] : rowSpecs) {
        const float theta = glm::pi<float>() * static_cast<float>(ring) / rings;
        // One vertex more than there are sectors: the last repeats the first one's place with u =
        // 1 instead of 0, so the texture doesn't run backwards across the closing sector.
        for (int j = 0; j <= sectors; ++j) {
            const float phi = glm::two_pi<float>() * static_cast<float>(j) / sectors;
            const glm::vec3 direction(std::sin(theta) * std::cos(phi), std::cos(theta),
                                      std::sin(theta) * std::sin(phi));
            glm::vec3 position = direction * 0.5f;
            position.y += offset;
            // The height is mapped over the whole shape. On a capsule 2 m tall the equator rows at
            // y = 0.5 and -0.5 get v = 0.75 and 0.25.
            const glm::vec2 uv(static_cast<float>(j) / sectors,
                               (position.y + totalHeight * 0.5f) / totalHeight);
            writer.Vertex(position, direction, uv);
        }
    }
    const int stride = sectors + 1;
    // Joins each row to the next. Where a pole's row has shrunk to a point, one triangle of each
    // quad has no area and Triangle() drops it.
    for (std::size_t row = 0; row + 1 < rowSpecs.size(); ++row) {
        for (int j = 0; j < sectors; ++j) {
            const auto a = static_cast<std::uint32_t>(row * stride + j);
            const auto b = static_cast<std::uint32_t>((row + 1) * stride + j);
            writer.Quad(a, b, b + 1, a + 1);
        }
    }
    return writer.Finish();
}

}  // namespace

std::shared_ptr<Mesh> Mesh::CreateCube() {
    MeshWriter writer;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // Faces share no vertices, so each keeps its own flat normal and full texture: 6 faces give 24
    // vertices and 12 triangles.
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {1.0f, -1.0f}) {
            const glm::vec3 normal = axes[axis] * side;
            const glm::vec3 v = axes[(axis + 1) % 3] * 0.5f;
            const glm::vec3 u = glm::cross(v, normal);
            writer.Face(normal * 0.5f, normal, u, v);
        }
    }
    return writer.Finish();
}

std::shared_ptr<Mesh> Mesh::CreatePlane(int segments) {
    // At least one segment, which also keeps the divisions below from dividing by zero. The
    // default 10 gives 11 x 11 vertices and squares of 1 m.
    segments = std::max(1, segments);
    MeshWriter writer;
    const float size = 10.0f;  // [m]
    for (int z = 0; z <= segments; ++z) {
        for (int x = 0; x <= segments; ++x) {
            const glm::vec2 uv(static_cast<float>(x) / segments, static_cast<float>(z) / segments);
            writer.Vertex({(uv.x - 0.5f) * size, 0.0f, (uv.y - 0.5f) * size}, {0, 1, 0}, uv);
        }
    }
    const int stride = segments + 1;
    for (int z = 0; z < segments; ++z) {
        for (int x = 0; x < segments; ++x) {
            const auto a = static_cast<std::uint32_t>(z * stride + x);
            writer.Quad(a, a + 1, a + 1 + stride, a + stride);
        }
    }
    return writer.Finish();
}

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    MeshWriter writer;
    writer.Face({0, 0, 0}, {0, 0, -1}, {0.5f, 0, 0}, {0, 0.5f, 0});
    return writer.Finish();
}

std::shared_ptr<Mesh> Mesh::CreateSphere(int rings, int sectors) {
    return RoundShape(rings, sectors, 0.0f);
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(int rings, int sectors) {
    return RoundShape(rings, sectors, 0.5f);
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(int sectors) {
    sectors = std::max(3, sectors);
    MeshWriter writer;
    const float radius = 0.5f;      // [m]
    const float halfHeight = 1.0f;  // [m]
    std::vector<std::uint32_t> top, bottom;
    for (int j = 0; j <= sectors; ++j) {
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / sectors;
        const glm::vec3 out(std::cos(phi), 0.0f, std::sin(phi));
        const float u = static_cast<float>(j) / sectors;
        top.push_back(writer.Vertex(out * radius + glm::vec3(0, halfHeight, 0), out, {u, 1}));
        bottom.push_back(writer.Vertex(out * radius - glm::vec3(0, halfHeight, 0), out, {u, 0}));
    }
    for (int j = 0; j < sectors; ++j)
        writer.Quad(bottom[j], bottom[j + 1], top[j + 1], top[j]);
    // The caps get rim vertices of their own, because their normals point along Y while those of
    // the wall point outwards; sharing them would shade the edge as if it were round.
    for (float side : {1.0f, -1.0f}) {
        const glm::vec3 normal(0, side, 0);
        const auto center = writer.Vertex({0, side * halfHeight, 0}, normal, {0.5f, 0.5f});
        std::vector<std::uint32_t> rim;
        for (int j = 0; j <= sectors; ++j) {
            const float phi = glm::two_pi<float>() * static_cast<float>(j) / sectors;
            const glm::vec2 c(std::cos(phi), std::sin(phi));
            // Maps the rim to a circle that fills the texture: the rim point at angle 0 gets (1,
            // 0.5), around the centre's (0.5, 0.5).
            rim.push_back(writer.Vertex({c.x * radius, side * halfHeight, c.y * radius}, normal,
                                        c * 0.5f + 0.5f));
        }
        for (int j = 0; j < sectors; ++j)
            writer.Triangle(center, rim[j], rim[j + 1]);
    }
    return writer.Finish();
}

}  // namespace engine
