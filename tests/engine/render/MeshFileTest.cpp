/*
 * Writes a small two-part model to bytes and parses it back, first untouched and then with one
 * piece of damage at a time. The intact bytes must return the same geometry and colours; damaged
 * ones must give no mesh and an error that names the reason. The damage offsets depend on the file
 * layout, so a change of format means changing them too.
 */
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/MeshFile.h"

namespace engine {
namespace {

// Two triangles in two coloured parts.
Mesh TwoParts() {
    Mesh mesh;
    // The parts share these four vertices; each takes three of the six indices, given as a start
    // and a count.
    mesh.positions = {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 1, 0}, {0, 0, 0.5f}};
    mesh.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 1, 0}};
    mesh.indices = {0, 2, 1, 0, 3, 1};
    mesh.subMeshes = {{0, 3}, {3, 3}};
    return mesh;
}

// One colour per part, in the order of the parts.
const std::vector<glm::vec4> kColours = {{1, 0, 0, 1}, {0, 0.5f, 1, 1}};

TEST(MeshFile, AWrittenModelReadsBackWithItsPartsAndColours) {
    const MeshFile::Load load = MeshFile::Parse(MeshFile::Serialize(TwoParts(), kColours));
    ASSERT_NE(load.mesh, nullptr) << load.error;
    EXPECT_EQ(load.mesh->positions, TwoParts().positions);
    EXPECT_EQ(load.mesh->normals, TwoParts().normals);
    EXPECT_EQ(load.mesh->indices, TwoParts().indices);
    ASSERT_EQ(load.mesh->subMeshCount(), 2u);
    EXPECT_EQ(load.mesh->GetSubMesh(1).indexStart, 3u);
    EXPECT_EQ(load.colours, kColours);
    EXPECT_EQ(load.mesh->bounds().max().y, 1.0f) << "bounds are ready for culling";
}

struct Damage {
    const char* name;
    std::size_t offset;  ///< byte to overwrite, or where to cut when `cut`
    // Left empty for a cut. Otherwise offset plus length must stay within the good file, since the
    // copy below does not check it.
    std::vector<unsigned char> bytes;
    bool cut;
    // A fragment to look for, so the full message may say more.
    const char* error;
};

TEST(MeshFile, ADamagedFileIsRefusedWithItsReason) {
    const std::string good = MeshFile::Serialize(TwoParts(), kColours);
    // A header of 20 bytes, two parts of 24 and four vertices of 24 (position and normal, six
    // floats) put the indices at byte 164. Cutting at 168 leaves one index of six. Byte 48 is the
    // second field of the second part, where a 7 pushes it past the six indices.
    constexpr std::size_t kIndices = 20 + 2 * 24 + 4 * 24;  // where the index list starts
    const std::vector<Damage> cases = {
        {"empty", 0, {}, true, "not a model file (too short)"},
        {"another format", 0, {'P', 'K'}, false, "not a model file (no NKMESH mark)"},
        {"a newer version", 6, {2, 0}, false, "model file version 2, expected 1"},
        {"header cut", 12, {}, true, "the model file's header is cut short"},
        {"body cut", kIndices + 4, {}, true, "bytes after its header, its counts say"},
        {"a vertex count past the data",
         8,
         {0xFF, 0xFF, 0xFF, 0x0F},
         false,
         "bytes after its header, its counts say"},
        {"an index past the vertices",
         kIndices,
         {9, 0, 0, 0},
         false,
         "the model's indices or parts point past its vertices"},
        {"a part past the indices",
         20 + 24 + 4,
         {7, 0, 0, 0},
         false,
         "the model's indices or parts point past its vertices"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(damage.name);
        // A fresh copy for each case, so damage never adds up.
        std::string bytes = good;
        if (damage.cut)
            bytes.resize(damage.offset);
        else
            std::memcpy(bytes.data() + damage.offset, damage.bytes.data(), damage.bytes.size());
        const MeshFile::Load load = MeshFile::Parse(bytes);
        EXPECT_EQ(load.mesh, nullptr);
        EXPECT_NE(load.error.find(damage.error), std::string::npos) << load.error;
    }
}

}  // namespace
}  // namespace engine
