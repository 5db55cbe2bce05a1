/*
 * Turns model files into meshes with one colour per part, and meshes back into the same bytes.
 * Shared() looks in its cache and calls Read() on a miss; Read() loads the bytes under a size
 * limit and passes them to Parse(), which checks them before building the mesh. A failure travels
 * back as a Load with a null mesh and the reason in its error text. Serialize() must write its
 * fields in exactly the order Parse() takes them.
 */
#include "engine/render/MeshFile.h"

#include <cstdint>
#include <cstring>
#include <map>

#include <spdlog/spdlog.h>

#include "engine/core/BoundedFile.h"

namespace engine {

namespace {

constexpr char kMagic[6] = {'N', 'K', 'M', 'E', 'S', 'H'};
constexpr std::uint16_t kVersion = 1;
constexpr std::size_t kMaxFileBytes = 32u << 20;  ///< a prop is far below this [bytes]

// Reads values one after another from a string it only refers to, so the string must outlive it.
// The position never passes the end, which keeps the subtractions below from wrapping.
class Cursor {
public:
    explicit Cursor(const std::string& bytes) : bytes_(bytes) {}
    template <typename T>
    bool Take(T& value) {
        if (bytes_.size() - at_ < sizeof(T))
            return false;
        // Copied rather than cast, as the position need not suit T's alignment. The bytes are
        // taken in the machine's own order, so the file's little-endian layout needs a
        // little-endian machine.
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    std::size_t left() const { return bytes_.size() - at_; }

private:
    const std::string& bytes_;
    std::size_t at_ = 0;
};

// Writes as many bytes as T has, so the argument's type sets the file layout: a count must be cast
// to 32 bits first, or a 64-bit size_t would take 8 bytes instead of 4.
template <typename T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

MeshFile::Load Refused(std::string why) {
    MeshFile::Load load;
    load.error = std::move(why);
    return load;
}

}  // namespace

MeshFile::Load MeshFile::Parse(const std::string& bytes) {
    Cursor in(bytes);
    char magic[6];
    for (char& c : magic) {
        if (!in.Take(c))
            return Refused("not a model file (too short)");
    }
    if (std::memcmp(magic, kMagic, sizeof magic) != 0)
        return Refused("not a model file (no NKMESH mark)");
    std::uint16_t version = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t indexCount = 0;
    std::uint32_t partCount = 0;
    if (!in.Take(version) || !in.Take(vertexCount) || !in.Take(indexCount) || !in.Take(partCount))
        return Refused("the model file's header is cut short");
    if (version != kVersion)
        return Refused("model file version " + std::to_string(version) + ", expected " +
                       std::to_string(kVersion));
    // Sizes checked against what is left before anything is allocated.
    const std::uint64_t needed = std::uint64_t(partCount) * 24 + std::uint64_t(vertexCount) * 24 +
                                 std::uint64_t(indexCount) * 4;
    // An exact match is asked for, so trailing bytes are refused as well. One part, 3 vertices and
    // 3 indices need 24 + 72 + 12 = 108 bytes. The sums are 64-bit because 32-bit counts times 24
    // could overflow.
    if (needed != in.left())
        return Refused("the model file holds " + std::to_string(in.left()) +
                       " bytes after its header, its counts say " + std::to_string(needed));
    if (vertexCount == 0 || indexCount == 0 || indexCount % 3 != 0)
        return Refused("the model has no whole triangles");
    Load load;
    auto mesh = std::make_shared<Mesh>();
    // The results of Take() can be ignored from here on, since the size check has shown that every
    // value is present. With no parts, subMeshes stays empty and the whole index list counts as
    // one part.
    for (std::uint32_t i = 0; i < partCount; ++i) {
        Mesh::SubMesh part;
        glm::vec4 colour;
        in.Take(part.indexStart);
        in.Take(part.indexCount);
        for (int c = 0; c < 4; ++c)
            in.Take(colour[c]);
        mesh->subMeshes.push_back(part);
        load.colours.push_back(colour);
    }
    mesh->positions.resize(vertexCount);
    mesh->normals.resize(vertexCount);
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        for (int c = 0; c < 3; ++c)
            in.Take(mesh->positions[i][c]);
        for (int c = 0; c < 3; ++c)
            in.Take(mesh->normals[i][c]);
    }
    mesh->indices.resize(indexCount);
    for (std::uint32_t& index : mesh->indices)
        in.Take(index);
    if (!mesh->IsValid())
        return Refused("the model's indices or parts point past its vertices");
    mesh->MarkChanged();
    load.mesh = std::move(mesh);
    return load;
}

MeshFile::Load MeshFile::Read(const std::filesystem::path& path) {
    const BoundedFile::Read read = BoundedFile::ReadAll(path, kMaxFileBytes);
    if (!read.contents)
        return Refused(path.string() + ": " + read.error);
    Load load = Parse(*read.contents);
    if (!load.mesh)
        load.error = path.string() + ": " + load.error;
    return load;
}

std::string MeshFile::Serialize(const Mesh& mesh, const std::vector<glm::vec4>& colours) {
    std::string out(kMagic, sizeof kMagic);
    Put(out, kVersion);
    Put(out, static_cast<std::uint32_t>(mesh.positions.size()));
    Put(out, static_cast<std::uint32_t>(mesh.indices.size()));
    // At least 1, so a mesh without sub-meshes is written as one part over all its indices and
    // comes back with one explicit sub-mesh.
    const std::size_t parts = mesh.subMeshCount();
    Put(out, static_cast<std::uint32_t>(parts));
    for (std::size_t i = 0; i < parts; ++i) {
        const Mesh::SubMesh part = mesh.GetSubMesh(i);
        Put(out, part.indexStart);
        Put(out, part.indexCount);
        // Gaps are filled because the format has no optional fields: a part without a colour turns
        // white, and a vertex without a normal gets one pointing up.
        const glm::vec4 colour = i < colours.size() ? colours[i] : glm::vec4(1.0f);
        for (int c = 0; c < 4; ++c)
            Put(out, colour[c]);
    }
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            Put(out, mesh.positions[i][c]);
        const glm::vec3 normal = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
        for (int c = 0; c < 3; ++c)
            Put(out, normal[c]);
    }
    for (std::uint32_t index : mesh.indices)
        Put(out, index);
    return out;
}

const MeshFile::Load& MeshFile::Shared(const std::filesystem::path& path) {
    static std::map<std::filesystem::path, Load> loaded;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        // Refused loads are stored too, so a bad file is neither read nor logged again under the
        // same path. Map entries don't move on later inserts, which keeps returned references
        // valid.
        found = loaded.emplace(path, Read(path)).first;
        if (!found->second.mesh)
            spdlog::error("{}", found->second.error);
    }
    return found->second;
}

}  // namespace engine
