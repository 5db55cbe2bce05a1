/*
 * Keeps one vertex array with its buffers per mesh id and binds it for drawing. Bind compares the
 * stored version with the mesh's and calls Upload when they differ; Purge and the destructor hand
 * entries to Release. The cache holds its meshes weakly, so it never keeps one alive. The GL
 * context must be current for all of this, destruction included.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine::gl {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, gpu] : meshes_)
        Release(gpu);
}

void GlMeshCache::Bind(const std::shared_ptr<Mesh>& mesh) {
    // An unknown id creates an empty entry here, and its zero vao forces the first upload.
    GpuMesh& gpu = meshes_[mesh->id()];
    if (!gpu.vao || gpu.version != mesh->version()) {
        gpu.owner = mesh;
        Upload(gpu, *mesh);
    }
    glBindVertexArray(gpu.vao);
}

void GlMeshCache::Upload(GpuMesh& gpu, const Mesh& mesh) {
    if (!gpu.vao) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glGenBuffers(1, &gpu.ebo);
    }
    constexpr int kFloats = 10;  // position, normal, uv, uv2
    std::vector<float> vertices(mesh.positions.size() * kFloats);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        float* v = &vertices[i * kFloats];
        const glm::vec3& p = mesh.positions[i];
        // Short or missing arrays are filled in per vertex: an upward normal, a zero uv, and the
        // first uv in place of the second.
        const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
        const glm::vec2 uv2 = i < mesh.uvs2.size() ? mesh.uvs2[i] : uv;
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
        v[3] = n.x, v[4] = n.y, v[5] = n.z;
        v[6] = uv.x, v[7] = uv.y, v[8] = uv2.x, v[9] = uv2.y;
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                 vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is stored in the vertex array, so the vertex array has to be
    // bound before this.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = kFloats * sizeof(float);
    const int sizes[4] = {3, 3, 2, 2};
    // Counted in floats: the attributes start at 0, 3, 6 and 8, which is bytes 0, 12, 24 and 32 of
    // a 40-byte vertex.
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(sizes[attribute]);
    }
    // A mesh without colours reads the constant one, which paints nothing.
    constexpr GLuint kColourAttribute = 4;
    glVertexAttrib4f(kColourAttribute, 1.0f, 1.0f, 1.0f, 0.0f);
    // Colours count only when there is one for each vertex; otherwise the array is switched off,
    // as an earlier upload may have enabled it.
    if (mesh.colors.size() == mesh.positions.size()) {
        if (!gpu.colours)
            glGenBuffers(1, &gpu.colours);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.colours);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.colors.size() * sizeof(glm::vec4)),
                     mesh.colors.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(kColourAttribute);
        glVertexAttribPointer(kColourAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    } else {
        glDisableVertexAttribArray(kColourAttribute);
    }
    gpu.version = mesh.version();
}

void GlMeshCache::Purge() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            Release(it->second);
            // erase returns the next entry, so the loop must not advance again.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

void GlMeshCache::Release(GpuMesh& gpu) {
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    if (gpu.colours)
        glDeleteBuffers(1, &gpu.colours);
    glDeleteVertexArrays(1, &gpu.vao);
    // Back to zero names, so a later upload into this entry would generate new ones.
    gpu = GpuMesh{};
}

}  // namespace engine::gl
