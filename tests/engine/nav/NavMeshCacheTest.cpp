/*
 * Saves a built mesh to disk, reads it back and checks when the cache must refuse a file. SetUp
 * builds the house once per test and makes a key from the source text, the geometry and the build
 * settings. Save writes the mesh with that key, and Load tells apart a missing file, a stale one
 * whose key no longer matches and a damaged one. In each refused case the load must also carry no
 * mesh data.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <DetourNavMesh.h>
#include <gtest/gtest.h>

#include "TestHouse.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshQuery.h"

namespace engine {
namespace {

// Stands in for the text of a level file. It goes into the key as it is and is never parsed here.
constexpr const char* kSource = "the house, as its file reads";

class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        directory_ = std::filesystem::temp_directory_path() /
                     ("nokthar-navmesh-cache-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removes what an earlier run may have left. Nothing creates the folder again here, so
        // Save has to create it itself.
        std::filesystem::remove_all(directory_);
        geometry_ = test::TestHouse{}.Build();
        NavMeshBuildResult built = NavMeshBuilder(settings_).Build(geometry_);
        ASSERT_TRUE(built.ok()) << built.message;
        built_ = std::move(built.data);
        key_ = NavMeshCacheKey::Of(kSource, geometry_, settings_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    // Each call makes a new cache object, so a Load after a Save has to find its data on disk and
    // not in a member of the object that saved it.
    NavMeshCache cache() const { return NavMeshCache(directory_); }
    std::string ReadFile() const {
        // Binary mode keeps the bytes as they are on every platform. If the file can't be opened,
        // the result is an empty string.
        std::ifstream in(cache().FileOf("house"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteFile(const std::string& bytes) const {
        // The stream is a temporary, so the file is closed at the end of this statement and the
        // bytes are in place before the next Load.
        std::ofstream(cache().FileOf("house"), std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path directory_;
    NavMeshBuildSettings settings_;
    NavMeshGeometry geometry_;
    NavMeshData built_;
    NavMeshCacheKey key_;
};

TEST_F(NavMeshCacheTest, AMeshReadBackWalksLikeTheBuiltOne) {
    std::string error;
    ASSERT_TRUE(cache().Save("house", key_, built_, &error)) << error;
    NavMeshCacheLoad load = cache().Load("house", key_, settings_);
    ASSERT_TRUE(load.ok()) << load.message;
    EXPECT_EQ(load.data.tileCount(), built_.tileCount());
    EXPECT_EQ(load.data.polygonCount(), built_.polygonCount());
    // The settings passed to Load have to come back with the mesh data, just as they do from a
    // build.
    EXPECT_EQ(load.data.settings().agentRadius, settings_.agentRadius);

    // Through the door and up the stairs, on both meshes, with the same polygon references.
    const glm::vec3 from{1.0f, 0.0f, 1.0f};
    const glm::vec3 upstairs{15.0f, test::TestHouse::kUpperY, 3.0f};
    const NavMeshQuery builtQuery(*built_.mesh());
    const NavMeshQuery loadedQuery(*load.data.mesh());
    const NavMeshPath builtPath = builtQuery.CalculatePath(from, upstairs);
    const NavMeshPath loadedPath = loadedQuery.CalculatePath(from, upstairs);
    ASSERT_EQ(builtPath.status, NavMeshPathStatus::Complete);
    ASSERT_EQ(loadedPath.status, NavMeshPathStatus::Complete);
    // The sizes must agree before the loop, which uses one index for both lists. The corners are
    // then compared exactly, since both meshes should hold the same numbers.
    ASSERT_EQ(loadedPath.corners.size(), builtPath.corners.size());
    for (std::size_t i = 0; i < builtPath.corners.size(); ++i)
        EXPECT_EQ(loadedPath.corners[i], builtPath.corners[i]) << "corner " << i;
    glm::vec3 snapped;
    // Equal polygon references mean that a reference found on the built mesh names the same
    // polygon on the loaded one.
    EXPECT_EQ(loadedQuery.FindNearestPolygon(upstairs, {1, 1, 1}, snapped),
              builtQuery.FindNearestPolygon(upstairs, {1, 1, 1}, snapped));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory_))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file left beside the cache file";
}

TEST_F(NavMeshCacheTest, NoFileIsMissing) {
    const NavMeshCacheLoad load = cache().Load("house", key_, settings_);
    EXPECT_EQ(load.status, NavMeshCacheStatus::Missing);
    EXPECT_FALSE(load.data);
}

struct ChangedInput {
    const char* name;
    // Each change edits its arguments in place and may touch the source, the geometry or the
    // settings.
    std::function<void(std::string&, NavMeshGeometry&, NavMeshBuildSettings&)> change;
};

// A file saved for one level is refused for any change to what the mesh is built from.
TEST_F(NavMeshCacheTest, AnyChangeToWhatTheMeshIsBuiltFromMakesTheFileStale) {
    ASSERT_TRUE(cache().Save("house", key_, built_));
    const ChangedInput changes[] = {
        {"one more character in the file", [](auto& source, auto&, auto&) { source += " "; }},
        {"a box moved by a centimetre",
         [](auto&, auto& geometry, auto&) {
             // The geometry is put together again with the boxes shifted by 0.01 m in x and the
             // triangles copied as they were, so the boxes are the only difference.
             NavMeshGeometry moved;
             for (const NavMeshGeometry::Box& box : geometry.boxes())
                 moved.AddBox(box.min + glm::vec3(0.01f, 0, 0), box.max + glm::vec3(0.01f, 0, 0));
             // Writing i + 2 < size() avoids the unsigned subtraction size() - 2, which would wrap
             // round to a huge number for an empty list.
             for (std::size_t i = 0; i + 2 < geometry.indices().size(); i += 3)
                 moved.AddTriangle(geometry.vertices()[geometry.indices()[i]],
                                   geometry.vertices()[geometry.indices()[i + 1]],
                                   geometry.vertices()[geometry.indices()[i + 2]]);
             geometry = moved;
         }},
        {"one more triangle",
         [](auto&, auto& geometry, auto&) {
             geometry.AddTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
         }},
        {"a wider agent", [](auto&, auto&, auto& settings) { settings.agentRadius += 0.05f; }},
        {"finer voxels", [](auto&, auto&, auto& settings) { settings.cellSize = 0.05f; }},
        {"larger tiles", [](auto&, auto&, auto& settings) { settings.tileSize = 128; }},
    };
    for (const ChangedInput& changed : changes) {
        // Every pass starts from fresh copies, so a key differs by one change only and not by
        // those of earlier passes.
        std::string source = kSource;
        NavMeshGeometry geometry = geometry_;
        NavMeshBuildSettings settings = settings_;
        changed.change(source, geometry, settings);
        const NavMeshCacheKey key = NavMeshCacheKey::Of(source, geometry, settings);
        EXPECT_FALSE(key == key_) << changed.name;
        // The name is still "house", so the file is found and has to be refused by its key. A
        // different name would only give Missing.
        const NavMeshCacheLoad load = cache().Load("house", key, settings);
        EXPECT_EQ(load.status, NavMeshCacheStatus::Stale) << changed.name;
        EXPECT_FALSE(load.data) << changed.name;
    }
    // How many threads build the tiles makes the same mesh.
    NavMeshBuildSettings threads = settings_;
    // The thread count stays out of the key, so a file saved with one count can be loaded with
    // another.
    threads.buildThreads = 3;
    EXPECT_TRUE(NavMeshCacheKey::Of(kSource, geometry_, threads) == key_);
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
};

TEST_F(NavMeshCacheTest, ADamagedFileIsRefusedAndTheNextSaveReplacesIt) {
    ASSERT_TRUE(cache().Save("house", key_, built_));
    const std::string good = ReadFile();
    // The damages cut off 32 bytes, change byte 20 and reach into the middle, so the file has to
    // be long enough for these places to lie apart.
    ASSERT_GT(good.size(), 200u);
    const Damage damages[] = {
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"cut in the middle of a tile", [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
        {"the digest cut off", [](std::string& bytes) { bytes.resize(bytes.size() - 32); }},
        {"one bit flipped in a tile", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
        {"one bit flipped in the key", [](std::string& bytes) { bytes[20] ^= 0x01; }},
        {"a byte added at the end", [](std::string& bytes) { bytes.push_back('x'); }},
        {"another kind of file", [](std::string& bytes) { bytes.replace(0, 8, "OggS\0\0\0\0"); }},
    };
    for (const Damage& damage : damages) {
        // Each damage is applied to the good bytes, not to what the pass before left behind.
        std::string bytes = good;
        damage.apply(bytes);
        WriteFile(bytes);
        const NavMeshCacheLoad load = cache().Load("house", key_, settings_);
        // The key passed to Load is the right one, so staleness can't be the reason. Even the
        // flipped bit in the stored key has to give Damaged and not Stale, which means the
        // contents must be verified before the keys are compared.
        EXPECT_EQ(load.status, NavMeshCacheStatus::Damaged) << damage.name;
        EXPECT_FALSE(load.data) << damage.name;
        EXPECT_NE(load.message.find("house.navmesh"), std::string::npos) << load.message;
    }
    // The last damaged file is still in place here, so Save must overwrite it without being put
    // off by what it holds.
    ASSERT_TRUE(cache().Save("house", key_, built_));
    EXPECT_TRUE(cache().Load("house", key_, settings_).ok());
}

TEST_F(NavMeshCacheTest, ASaveThatCannotWriteSaysWhy) {
    // The cache folder's place is taken by a file.
    std::filesystem::create_directories(directory_.parent_path());
    // Only the parent folder was created, so this path is free for a plain file, and the cache can
    // then neither create its folder nor write into it.
    std::ofstream(directory_) << "not a folder";
    std::string error;
    EXPECT_FALSE(cache().Save("house", key_, built_, &error));
    // The message must contain the path, so that whoever reads it knows which place to clear.
    EXPECT_NE(error.find(directory_.string()), std::string::npos) << error;
    std::filesystem::remove(directory_);
}

}  // namespace
}  // namespace engine
