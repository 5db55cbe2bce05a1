/*
 * Stores a built Detour mesh as one binary blob per level and reads it back. Save writes magic,
 * two versions, key, mesh parameters, tile count and the tiles, then a digest over everything
 * before it. Load walks the same order through Reader, so a change to what Save writes needs the
 * matching change in Load and a higher kFormatVersion. Load checks size, magic and digest before
 * it looks at versions or key, so a changed byte is reported as damage and not as a stale file.
 * The key comes from NavMeshCacheKey::Of, which hashes the inputs of the build.
 */
#include "engine/nav/NavMeshCache.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <fmt/format.h>
#include <sodium.h>

namespace engine {

namespace {

// An array of single characters has no closing zero, so sizeof gives the 8 bytes that are written
// and compared.
constexpr char kMagic[8] = {'N', 'O', 'K', 'N', 'A', 'V', 'M', 'S'};
// Raised whenever the layout below changes; Detour's own tile version is checked beside it.
constexpr std::uint32_t kFormatVersion = 1;
// Length of the digest that closes the file. It is set apart from NavMeshCacheKey::kSize, although
// both are 32 now.
constexpr std::size_t kDigestSize = 32;              ///< [bytes]
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;  ///< far above any house [bytes]
constexpr std::size_t kHeaderBytes = sizeof kMagic + 4 + 4 + NavMeshCacheKey::kSize;

// Appends plain values in this machine's byte order: the file never leaves the machine.
class Writer {
public:
    template <typename T>
    void Put(const T& value) {
        // Only types whose raw bytes are their whole value may be written; a string or vector
        // would store a pointer.
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const char*>(&value);
        out_.append(bytes, sizeof value);
    }
    void PutBytes(const void* data, std::size_t size) {
        out_.append(static_cast<const char*>(data), size);
    }
    std::string& bytes() { return out_; }

private:
    std::string out_;
};

// Reads what Writer wrote; any read past the end marks the reader failed.
class Reader {
public:
    // Keeps a view and not a copy, so the buffer behind it must outlive the reader and each view
    // that Take hands out.
    explicit Reader(std::string_view in) : in_(in) {}
    template <typename T>
    bool Get(T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        // Compares with what is left and not with at_ + size, which could overflow for a huge
        // size. The subtraction cannot wrap, since at_ moves only after this check. On failure the
        // value and the position stay as they were.
        if (in_.size() - at_ < sizeof value)
            return false;
        // Copied and not cast: a tile of odd length can leave the next value unaligned.
        std::memcpy(&value, in_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    // Hands out a view into the input without copying; on failure `bytes` is left untouched.
    bool Take(std::size_t size, std::string_view& bytes) {
        if (in_.size() - at_ < size)
            return false;
        bytes = in_.substr(at_, size);
        at_ += size;
        return true;
    }
    bool atEnd() const { return at_ == in_.size(); }

private:
    std::string_view in_;
    std::size_t at_ = 0;
};

// Unkeyed hash of the bytes. Save and Load both call it, so the two sides cannot drift apart.
void Digest(std::string_view bytes, std::uint8_t (&digest)[kDigestSize]) {
    crypto_generichash(digest, kDigestSize, reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
}

// Running hash for input that comes in pieces. Only the byte stream counts, not how it is split
// over Add calls, and crypto_generichash_final may be called once per Hasher.
struct Hasher {
    Hasher() { crypto_generichash_init(&state, nullptr, 0, NavMeshCacheKey::kSize); }
    void Add(const void* data, std::size_t size) {
        crypto_generichash_update(&state, static_cast<const unsigned char*>(data), size);
    }
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Add(&value, sizeof value);
    }
    crypto_generichash_state state{};
};

// Builds the answer for a file that is not used: `data` stays empty, so a refused load never
// carries a mesh.
NavMeshCacheLoad Refused(NavMeshCacheStatus status, std::string message) {
    NavMeshCacheLoad load;
    load.status = status;
    load.message = std::move(message);
    return load;
}

}  // namespace

// The switch has no default, so compilers can warn when a new status lacks a name; a value outside
// the enum ends at "unknown".
const char* ToString(NavMeshCacheStatus status) {
    switch (status) {
        case NavMeshCacheStatus::Loaded:
            return "loaded";
        case NavMeshCacheStatus::Missing:
            return "missing";
        case NavMeshCacheStatus::Stale:
            return "stale";
        case NavMeshCacheStatus::Damaged:
            return "damaged";
    }
    return "unknown";
}

// Feeds source, geometry and settings into one hash in a fixed order; reordering the calls changes
// the key and turns existing files stale. Values are hashed by their bits, so 0.0 and -0.0 give
// different keys. A new setting that affects the mesh must be added here, or a file built with its
// old value would still match.
NavMeshCacheKey NavMeshCacheKey::Of(std::string_view source, const NavMeshGeometry& geometry,
                                    const NavMeshBuildSettings& settings) {
    // Returns 1 when the library is already running, so repeated calls are fine and only a
    // negative result is a failure.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    Hasher hasher;
    // Lengths go in before each part, so moving bytes from one part to the next changes the key.
    hasher.Add(static_cast<std::uint64_t>(source.size()));
    hasher.Add(source.data(), source.size());
    hasher.Add(static_cast<std::uint64_t>(geometry.vertices().size()));
    for (const glm::vec3& v : geometry.vertices())
        hasher.Add(v);
    hasher.Add(static_cast<std::uint64_t>(geometry.indices().size()));
    hasher.Add(geometry.indices().data(), geometry.indices().size() * sizeof(int));
    hasher.Add(static_cast<std::uint64_t>(geometry.boxes().size()));
    for (const NavMeshGeometry::Box& box : geometry.boxes()) {
        hasher.Add(box.min);
        hasher.Add(box.max);
    }
    // Field by field: padding bytes must not reach the key. The thread count changes nothing.
    for (float value :
         {settings.agentRadius, settings.agentHeight, settings.agentMaxClimb,
          settings.agentMaxSlope, settings.cellSize, settings.cellHeight, settings.minRegionArea,
          settings.mergeRegionArea, settings.maxEdgeLength, settings.maxEdgeError,
          settings.detailSampleDistance, settings.detailMaxError})
        hasher.Add(value);
    hasher.Add(settings.tileSize);
    NavMeshCacheKey key;
    crypto_generichash_final(&hasher.state, key.bytes_.data(), kSize);
    return key;
}

// Appends to the name and does not replace an extension: "house.v2" becomes "house.v2.navmesh".
std::filesystem::path NavMeshCache::FileOf(std::string_view name) const {
    return directory_ / (std::string(name) + ".navmesh");
}

// Builds the whole file in memory first, because the digest needs all the bytes, and touches the
// disk only after that. An empty `data` is refused before anything is written.
bool NavMeshCache::Save(std::string_view name, const NavMeshCacheKey& key, const NavMeshData& data,
                        std::string* error) const {
    // Returns false so that callers can report and leave in one statement; `error` may be null.
    auto fail = [&](std::string message) {
        if (error)
            *error = std::move(message);
        return false;
    };
    if (!data)
        return fail("no navmesh to save");
    const dtNavMesh& mesh = *data.mesh();
    Writer out;
    out.PutBytes(kMagic, sizeof kMagic);
    out.Put(kFormatVersion);
    // Tiles are stored as Detour's own memory blocks, so they can be read only by a Detour with
    // the same tile layout.
    out.Put(static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
    out.PutBytes(key.bytes().data(), key.bytes().size());
    const dtNavMeshParams& params = *mesh.getParams();
    out.Put(params);
    // The count stands before the tiles, hence two passes. Slots can be empty: with four slots of
    // which 0 and 2 are filled, 2 is written. Both loops must use the same test, or Load would
    // find too few or too many tiles.
    std::uint32_t tiles = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header && tile->dataSize > 0)
            ++tiles;
    }
    out.Put(tiles);
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header || tile->dataSize <= 0)
            continue;
        // The reference is kept so that polygon references stay the same after a reload.
        out.Put(static_cast<std::uint64_t>(mesh.getTileRef(tile)));
        out.Put(static_cast<std::uint32_t>(tile->dataSize));
        out.PutBytes(tile->data, static_cast<std::size_t>(tile->dataSize));
    }
    // Must come last: it covers every byte so far, and Load takes the final 32 bytes of the file
    // as the digest.
    std::uint8_t digest[kDigestSize];
    Digest(out.bytes(), digest);
    out.PutBytes(digest, sizeof digest);

    std::error_code ec;
    // A directory that already exists is not an error here.
    std::filesystem::create_directories(directory_, ec);
    if (ec)
        return fail(fmt::format("{}: {}", directory_.string(), ec.message()));
    const std::filesystem::path file = FileOf(name);
    // A name of this process's own: two games launched at once may both save the same level.
    std::filesystem::path temporary = file;
    temporary += ".new-" + std::to_string(::getpid());
    {
        // Truncating drops what an earlier process with the same id may have left under this name.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(out.bytes().data(), static_cast<std::streamsize>(out.bytes().size()));
        // Closing flushes the buffer, so a full disk may show only now; the stream is tested after
        // it for that reason.
        stream.close();
        if (!stream) {
            std::filesystem::remove(temporary, ec);
            return fail(fmt::format("{}: could not be written", temporary.string()));
        }
    }
    // The temporary file lies in the same directory, so this is a rename within one directory and
    // not a copy.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return fail(fmt::format("{}: {}", file.string(), ec.message()));
    }
    return true;
}

// Runs from cheap checks to costly ones and returns at the first that fails. `settings` is only
// attached to the loaded mesh and not compared with the file; the key does that, so it must have
// been made from the same settings.
NavMeshCacheLoad NavMeshCache::Load(std::string_view name, const NavMeshCacheKey& key,
                                    const NavMeshBuildSettings& settings) const {
    const std::filesystem::path file = FileOf(name);
    const std::string where = file.string();
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return Refused(NavMeshCacheStatus::Missing, where + ": no cached navmesh");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // Tested before reading, so an oversized file is not pulled into memory; exactly 64 MiB still
    // passes.
    if (ec || size > kMaxFileBytes)
        return Refused(NavMeshCacheStatus::Damaged, where + ": not a size a navmesh file has");
    std::ifstream stream(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    // Catches a file that could not be opened: the fail bit is then set without the end-of-file
    // bit.
    if (!stream.eof() && stream.fail())
        return Refused(NavMeshCacheStatus::Damaged, where + ": could not be read");
    // The smallest length is 48 header bytes (8 + 4 + 4 + 32) plus 32 for the digest, 80 in all.
    // The subtraction and the header reads below rely on it.
    if (bytes.size() < kHeaderBytes + kDigestSize)
        return Refused(NavMeshCacheStatus::Damaged, where + ": cut short");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return Refused(NavMeshCacheStatus::Damaged, where + ": not a navmesh file");

    const std::string_view body(bytes.data(), bytes.size() - kDigestSize);
    std::uint8_t digest[kDigestSize];
    Digest(body, digest);
    if (sodium_memcmp(digest, bytes.data() + body.size(), kDigestSize) != 0)
        return Refused(NavMeshCacheStatus::Damaged, where + ": its digest does not match");

    // Starts at the magic again, which is skipped. The four header reads need no check, since
    // `body` holds at least kHeaderBytes.
    Reader in(body);
    std::string_view skipped;
    std::uint32_t formatVersion = 0;
    std::uint32_t detourVersion = 0;
    std::string_view storedKey;
    in.Take(sizeof kMagic, skipped);
    in.Get(formatVersion);
    in.Get(detourVersion);
    in.Take(NavMeshCacheKey::kSize, storedKey);
    // The digest has matched by now, so a different version means an intact file written by
    // another build: stale, not damaged.
    if (formatVersion != kFormatVersion ||
        detourVersion != static_cast<std::uint32_t>(DT_NAVMESH_VERSION))
        return Refused(NavMeshCacheStatus::Stale, where + ": written by another version");
    if (std::memcmp(storedKey.data(), key.bytes().data(), NavMeshCacheKey::kSize) != 0)
        return Refused(NavMeshCacheStatus::Stale,
                       where + ": made from another level file or other settings");

    dtNavMeshParams params{};
    std::uint32_t tiles = 0;
    if (!in.Get(params) || !in.Get(tiles))
        return Refused(NavMeshCacheStatus::Damaged, where + ": cut short");
    // The sign is tested first, because a negative maxTiles would turn into a huge number in the
    // unsigned comparison.
    if (params.maxTiles <= 0 || tiles > static_cast<std::uint32_t>(params.maxTiles))
        return Refused(NavMeshCacheStatus::Damaged, where + ": more tiles than the mesh holds");
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh)
        return Refused(NavMeshCacheStatus::Damaged, where + ": no memory for the navmesh");
    // Takes ownership at once, so each return below frees the mesh together with the tiles already
    // added.
    NavMeshData data(mesh, settings);
    if (dtStatusFailed(mesh->init(&params)))
        return Refused(NavMeshCacheStatus::Damaged, where + ": the mesh settings are unusable");
    for (std::uint32_t t = 0; t < tiles; ++t) {
        std::uint64_t ref = 0;
        std::uint32_t tileSize = 0;
        std::string_view tileBytes;
        // Detour reads a dtMeshHeader from the start of the block, so a shorter tile is refused
        // before it gets there.
        if (!in.Get(ref) || !in.Get(tileSize) || tileSize < sizeof(dtMeshHeader) ||
            !in.Take(tileSize, tileBytes))
            return Refused(NavMeshCacheStatus::Damaged,
                           fmt::format("{}: tile {} cut short", where, t));
        // Each tile needs its own block from Detour's allocator, because the mesh frees it later
        // with dtFree; a pointer into `bytes` would not do.
        auto* tileData = static_cast<unsigned char*>(dtAlloc(tileSize, DT_ALLOC_PERM));
        if (!tileData)
            return Refused(NavMeshCacheStatus::Damaged, where + ": no memory for a tile");
        std::memcpy(tileData, tileBytes.data(), tileSize);
        // With DT_TILE_FREE_DATA the mesh owns the block, but only once addTile succeeds. After a
        // failure it is still ours and must be freed here.
        if (dtStatusFailed(mesh->addTile(tileData, static_cast<int>(tileSize), DT_TILE_FREE_DATA,
                                         static_cast<dtTileRef>(ref), nullptr))) {
            dtFree(tileData);
            return Refused(NavMeshCacheStatus::Damaged,
                           fmt::format("{}: tile {} is not a Detour tile", where, t));
        }
    }
    // The stated number of tiles has to use up the body exactly.
    if (!in.atEnd())
        return Refused(NavMeshCacheStatus::Damaged, where + ": bytes after the last tile");
    NavMeshCacheLoad load;
    load.status = NavMeshCacheStatus::Loaded;
    load.data = std::move(data);
    return load;
}

}  // namespace engine
