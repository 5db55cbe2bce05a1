#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

namespace engine {
class Mesh;
}

namespace engine::gl {

// GPU copies of meshes, uploaded on first draw and again after the mesh changed; copies of
// meshes nobody holds any more are dropped by Purge.
class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;
    ~GlMeshCache();

    // Binds the mesh's vertex array, uploading first when needed.
    void Bind(const std::shared_ptr<Mesh>& mesh);
    void Purge();
    std::size_t size() const { return meshes_.size(); }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLuint colours = 0;  ///< only for meshes that carry vertex colours
        std::uint64_t version = 0;
        std::weak_ptr<Mesh> owner;
    };
    void Upload(GpuMesh& gpu, const Mesh& mesh);
    static void Release(GpuMesh& gpu);

    std::unordered_map<std::uint64_t, GpuMesh> meshes_;
};

}  // namespace engine::gl
