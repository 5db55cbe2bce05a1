/*
 * Turns level triangles and boxes into a tiled Detour navmesh. Build checks the settings, has the
 * geometry flattened and checked, and sorts the pieces into tiles by footprint. Worker threads
 * then run each tile through the Recast steps, from voxels to polygons, sharing the prepared
 * geometry read-only and writing to separate result slots. The calling thread finally adds the
 * tiles to the mesh in index order, which also decides which failure is reported.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>

namespace engine {

// The switch has no default label, so compilers can warn when a new status is missing here; a
// value outside the enum falls through to "unknown".
const char* ToString(NavMeshBuildStatus status) {
    switch (status) {
        case NavMeshBuildStatus::Ok:
            return "ok";
        case NavMeshBuildStatus::EmptyGeometry:
            return "empty geometry";
        case NavMeshBuildStatus::InvalidGeometry:
            return "invalid geometry";
        case NavMeshBuildStatus::InvalidSettings:
            return "invalid settings";
        case NavMeshBuildStatus::NoWalkableSurface:
            return "no walkable surface";
        case NavMeshBuildStatus::OutOfMemory:
            return "out of memory";
        case NavMeshBuildStatus::RecastFailed:
            return "recast failed";
        case NavMeshBuildStatus::DetourFailed:
            return "detour failed";
    }
    return "unknown";
}

namespace {

constexpr unsigned short kWalkableFlag = 1;  // every polygon; filters include it by default
// Also Detour's own limit (DT_VERTS_PER_POLYGON); dtCreateNavMeshData refuses polygons with more.
constexpr int kVertsPerPolygon = 6;

// Keeps Recast's error lines so a failed build can say what went wrong.
class BuildContext : public rcContext {
public:
    // Logging has to be on, since rcContext drops messages before they reach doLog otherwise. The
    // timers are not read, so they are switched off.
    BuildContext() : rcContext(true) { enableTimer(false); }
    std::string lastError;

protected:
    // Each error replaces the one before, so `lastError` holds the latest. A negative length
    // counts as 0; converted to size_t it would become huge.
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR)
            lastError.assign(message, static_cast<std::size_t>(std::max(length, 0)));
    }
};

// Recast objects come from its rcAlloc functions and must go back through the matching rcFree
// call. These deleters let unique_ptr do that on each early return of BuildTile.
struct HeightfieldFree {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactFree {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourFree {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct DetailFree {
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// A status of Ok means that nothing failed; Build fills one slot per tile with it before the
// workers start.
struct Failure {
    NavMeshBuildStatus status;
    std::string message;
};

// The whole level, flattened the way Recast reads it. Pieces are the triangles, then the boxes;
// each has a footprint (minX, minZ, maxX, maxZ) that sorts it into tiles.
struct PreparedGeometry {
    std::vector<float> vertices;
    std::vector<int> indices;
    // One entry per triangle: RC_WALKABLE_AREA, or RC_NULL_AREA where it is too steep.
    std::vector<unsigned char> areas;
    std::vector<NavMeshGeometry::Box> boxes;
    int triangleCount = 0;
    float boundsMin[3];
    float boundsMax[3];
    // Four floats per piece, so piece p starts at p * 4. With 10 triangles, box 2 is piece 12 and
    // starts at 48.
    std::vector<float> footprints;

    int pieceCount() const { return triangleCount + static_cast<int>(boxes.size()); }
};

// Returns what is wrong, or an empty string when the settings pass. The comparisons are written as
// !(x > 0) because a NaN fails every comparison and is thereby rejected, which x <= 0 would let
// through.
std::string ValidateSettings(const NavMeshBuildSettings& s) {
    if (!(s.cellSize > 0.0f) || !(s.cellHeight > 0.0f))
        return "cell size and cell height must be above 0";
    if (!(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.agentMaxClimb >= 0.0f))
        return "agent radius and climb must be at least 0 and height above 0";
    if (!(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f))
        return "agent slope must be from 0 up to (not including) 90 degrees";
    if (s.tileSize < 8 || s.tileSize > 1024)
        return "tile size must be from 8 to 1024 cells";
    if (!(s.detailSampleDistance >= 0.0f) || !(s.detailMaxError >= 0.0f) ||
        !(s.maxEdgeLength >= 0.0f) || !(s.maxEdgeError >= 0.0f) || !(s.minRegionArea >= 0.0f) ||
        !(s.mergeRegionArea >= 0.0f))
        return "region, edge and detail limits must be at least 0";
    return {};
}

// Fills `out` and returns an empty string, or returns the reason the geometry cannot be used, in
// which case `out` is only partly filled. The checks come before the steps that read through the
// indices.
std::string Prepare(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings,
                    PreparedGeometry& out) {
    const auto& vertices = geometry.vertices();
    const auto& indices = geometry.indices();
    if (indices.size() % 3 != 0)
        return fmt::format("{} indices is not a whole number of triangles", indices.size());
    out.vertices.reserve(vertices.size() * 3);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const glm::vec3& v = vertices[i];
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
            return fmt::format("vertex {} is not finite", i);
        out.vertices.insert(out.vertices.end(), {v.x, v.y, v.z});
    }
    const int vertexCount = static_cast<int>(vertices.size());
    // rcMarkWalkableTriangles and the footprint loop below use the indices without checking them,
    // so a bad one has to be caught here.
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (indices[i] < 0 || indices[i] >= vertexCount)
            return fmt::format("index {} of triangle {} is {}, outside the {} vertices", i % 3,
                               i / 3, indices[i], vertexCount);
    }
    out.indices = indices;
    const int triangleCount = static_cast<int>(indices.size() / 3);
    // Triangles start unwalkable and Recast marks those whose normal points up within the slope
    // limit. The others keep RC_NULL_AREA but are still rasterised, so that walls and steep ground
    // block the agent.
    out.areas.assign(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    BuildContext context;
    rcMarkWalkableTriangles(&context, settings.agentMaxSlope, out.vertices.data(), vertexCount,
                            out.indices.data(), triangleCount, out.areas.data());

    out.triangleCount = triangleCount;
    out.boxes = geometry.boxes();
    for (std::size_t i = 0; i < out.boxes.size(); ++i) {
        const NavMeshGeometry::Box& box = out.boxes[i];
        // One test covers six numbers: a NaN or infinity in any of them carries through the sum,
        // and opposite infinities add up to NaN.
        if (!std::isfinite(box.min.x + box.min.y + box.min.z + box.max.x + box.max.y + box.max.z))
            return fmt::format("box {} is not finite", i);
    }
    out.footprints.resize(static_cast<std::size_t>(out.pieceCount()) * 4);
    // The bounds start inside out so that the first piece replaces them. They grow from triangles
    // and boxes, not from the vertex list, so a vertex no triangle uses does not enlarge the
    // level.
    for (int i = 0; i < 3; ++i) {
        out.boundsMin[i] = INFINITY;
        out.boundsMax[i] = -INFINITY;
    }
    for (std::size_t i = 0; i < out.boxes.size(); ++i) {
        const NavMeshGeometry::Box& box = out.boxes[i];
        // Box footprints follow those of the triangles, matching the piece numbering.
        float* footprint = &out.footprints[(static_cast<std::size_t>(triangleCount) + i) * 4];
        footprint[0] = box.min.x;
        footprint[1] = box.min.z;
        footprint[2] = box.max.x;
        footprint[3] = box.max.z;
        for (int axis = 0; axis < 3; ++axis) {
            out.boundsMin[axis] = std::min(out.boundsMin[axis], box.min[axis]);
            out.boundsMax[axis] = std::max(out.boundsMax[axis], box.max[axis]);
        }
    }
    for (int t = 0; t < triangleCount; ++t) {
        float* box = &out.footprints[static_cast<std::size_t>(t) * 4];
        box[0] = box[1] = INFINITY;
        box[2] = box[3] = -INFINITY;
        for (int corner = 0; corner < 3; ++corner) {
            const float* v =
                &out.vertices[static_cast<std::size_t>(out.indices[t * 3 + corner]) * 3];
            box[0] = std::min(box[0], v[0]);
            box[1] = std::min(box[1], v[2]);
            box[2] = std::max(box[2], v[0]);
            box[3] = std::max(box[3], v[2]);
            for (int axis = 0; axis < 3; ++axis) {
                out.boundsMin[axis] = std::min(out.boundsMin[axis], v[axis]);
                out.boundsMax[axis] = std::max(out.boundsMax[axis], v[axis]);
            }
        }
    }
    return {};
}

// Recast's settings for one tile, in voxels.
rcConfig TileConfig(const NavMeshBuildSettings& s, const PreparedGeometry& geometry) {
    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.agentMaxSlope;
    // Each rounding goes against the agent, so that ground it does not fit on is not let in. With
    // 0.05 m voxels a height of 1.82 m becomes 37 and a climb of 0.48 m becomes 9; with 0.1 m
    // cells a radius of 0.32 m becomes 4.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
    config.maxSimplificationError = s.maxEdgeError;
    const float cellArea = s.cellSize * s.cellSize;
    // Recast counts region sizes in cells. At a cell size of 0.1 m a cell covers 0.01 m², so 4 m²
    // is about 400 cells.
    config.minRegionArea = static_cast<int>(s.minRegionArea / cellArea);
    config.mergeRegionArea = static_cast<int>(s.mergeRegionArea / cellArea);
    config.maxVertsPerPoly = kVertsPerPolygon;
    config.tileSize = s.tileSize;
    config.borderSize = config.walkableRadius + 3;  // neighbours' walls erode this tile's edge
    // The border lies on both sides of the tile: with the default settings the radius is 3 cells
    // and the border 6, which makes the grid 64 + 12 = 76 cells wide.
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.width;
    // Spacing finer than the voxels gains nothing, and 0 tells Recast to take no extra height
    // samples. With 0.1 m cells, a distance of 0.08 m becomes 0 while 0.6 m is kept.
    config.detailSampleDist =
        s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
    config.detailSampleMaxError = s.detailMaxError;
    // Tiles share the level's full height, so the vertical bounds are set once; BuildTile fills in
    // x and z for its own copy.
    config.bmin[1] = geometry.boundsMin[1];
    config.bmax[1] = geometry.boundsMax[1];
    return config;
}

// Builds one tile's Detour data; empty when the tile has no ground. Fails with a reason.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;
};

// A box is one solid span per cell it covers, its top walkable. Cells it only touches along an
// edge stay free, so that a wall ending on a cell border does not narrow a door.
bool RasteriseBox(BuildContext& context, const NavMeshGeometry::Box& box, const rcConfig& config,
                  rcHeightfield& solid) {
    // Absorbs rounding error at cell borders. With 0.1 m cells a box from 1.0 to 1.2 m covers
    // cells 10 and 11; if the division gave 12.00001 for its far side, rounding up without the
    // slack would add cell 12.
    constexpr float kEdgeSlack = 1e-3f;  // of a cell
    const int x0 = std::max(
        0, static_cast<int>(std::floor((box.min.x - config.bmin[0]) / config.cs + kEdgeSlack)));
    const int x1 = std::min(
        config.width - 1,
        static_cast<int>(std::ceil((box.max.x - config.bmin[0]) / config.cs - kEdgeSlack)) - 1);
    const int z0 = std::max(
        0, static_cast<int>(std::floor((box.min.z - config.bmin[2]) / config.cs + kEdgeSlack)));
    const int z1 = std::min(
        config.height - 1,
        static_cast<int>(std::ceil((box.max.z - config.bmin[2]) / config.cs - kEdgeSlack)) - 1);
    // The box lies outside this tile's grid, or is too thin to cover a cell. Having nothing to add
    // is no failure.
    if (x0 > x1 || z0 > z1)
        return true;
    // Heights count in voxels above the level's lowest point and are kept within what a span can
    // store. The top is at least one voxel above the bottom, so a flat box still gives ground:
    // with both sides at height 0 it becomes the span 0 to 1.
    const int bottom =
        std::clamp(static_cast<int>(std::floor((box.min.y - config.bmin[1]) / config.ch)), 0,
                   RC_SPAN_MAX_HEIGHT - 1);
    const int top =
        std::clamp(static_cast<int>(std::ceil((box.max.y - config.bmin[1]) / config.ch)),
                   bottom + 1, RC_SPAN_MAX_HEIGHT);
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // rcAddSpan merges the new span with those it overlaps in the column; where the tops
            // differ by no more than the climb, the walkable area wins. It returns false when it
            // cannot allocate a span.
            if (!rcAddSpan(&context, solid, x, z, static_cast<unsigned short>(bottom),
                           static_cast<unsigned short>(top), RC_WALKABLE_AREA,
                           config.walkableClimb))
                return false;
        }
    }
    return true;
}

// An empty result means either no ground or a failure, and `failure` tells the two apart. `config`
// is taken by value because each tile writes its own bounds into it while other threads use the
// same original.
TileData BuildTile(const PreparedGeometry& geometry, const NavMeshBuildSettings& settings,
                   rcConfig config, int tileX, int tileZ, const std::vector<int>& pieces,
                   Failure& failure) {
    const float tileWorld = static_cast<float>(config.tileSize) * config.cs;
    const float border = static_cast<float>(config.borderSize) * config.cs;
    // With 64 cells of 0.1 m and a border of 0.6 m, tile 1 covers 5.8 to 13.4 m from the level's
    // minimum: 7.6 m, or the 76 cells of the grid.
    config.bmin[0] = geometry.boundsMin[0] + static_cast<float>(tileX) * tileWorld - border;
    config.bmin[2] = geometry.boundsMin[2] + static_cast<float>(tileZ) * tileWorld - border;
    config.bmax[0] = geometry.boundsMin[0] + static_cast<float>(tileX + 1) * tileWorld + border;
    config.bmax[2] = geometry.boundsMin[2] + static_cast<float>(tileZ + 1) * tileWorld + border;

    // Records the reason, with Recast's last error line if there was one, and gives back the empty
    // tile for the caller to return.
    auto fail = [&](NavMeshBuildStatus status, const std::string& what,
                    const BuildContext& context) {
        failure.status = status;
        failure.message = fmt::format("tile ({}, {}): {}{}{}", tileX, tileZ, what,
                                      context.lastError.empty() ? "" : ": ", context.lastError);
        return TileData{};
    };

    BuildContext context;
    std::unique_ptr<rcHeightfield, HeightfieldFree> solid(rcAllocHeightfield());
    if (!solid)
        return fail(NavMeshBuildStatus::OutOfMemory, "no memory for the heightfield", context);
    if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                             config.bmax, config.cs, config.ch))
        return fail(NavMeshBuildStatus::RecastFailed, "could not create the heightfield", context);

    // Boxes go into the heightfield one by one as they come up, while triangles are gathered here
    // and rasterised in one call afterwards.
    std::vector<int> tileIndices;
    std::vector<unsigned char> tileAreas;
    tileIndices.reserve(pieces.size() * 3);
    tileAreas.reserve(pieces.size());
    for (int piece : pieces) {
        if (piece >= geometry.triangleCount) {
            if (!RasteriseBox(
                    context,
                    geometry.boxes[static_cast<std::size_t>(piece - geometry.triangleCount)],
                    config, *solid))
                return fail(NavMeshBuildStatus::OutOfMemory, "no memory for box spans", context);
            continue;
        }
        tileIndices.insert(tileIndices.end(), geometry.indices.begin() + piece * 3,
                           geometry.indices.begin() + piece * 3 + 3);
        tileAreas.push_back(geometry.areas[static_cast<std::size_t>(piece)]);
    }
    // A tile may hold boxes alone, which leaves no triangles to pass on.
    if (!tileAreas.empty() &&
        !rcRasterizeTriangles(&context, geometry.vertices.data(),
                              static_cast<int>(geometry.vertices.size() / 3), tileIndices.data(),
                              tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                              config.walkableClimb))
        return fail(NavMeshBuildStatus::RecastFailed, "could not rasterise triangles", context);

    // The order matters. The first filter makes low obstacles within the climb walkable, such as
    // kerbs, while the other two take walkability away at ledges and under low ceilings. Run
    // later, it could undo the ledge filter.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactFree> compact(rcAllocCompactHeightfield());
    if (!compact)
        return fail(NavMeshBuildStatus::OutOfMemory, "no memory for the compact field", context);
    if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid,
                                   *compact))
        return fail(NavMeshBuildStatus::RecastFailed, "could not compact the heightfield", context);
    // The compact field holds its own copy of what later steps need, so the heightfield's memory
    // is released early; several tiles may be in progress at once.
    solid.reset();
    if (compact->spanCount == 0)
        return {};
    // Shrinks the ground by the agent's radius, so that the agent can be treated as a point on the
    // finished mesh. It has to precede the distance field and the regions, which are computed from
    // the ground that is left. A 0.9 m door keeps about 0.3 m for a radius of 0.3 m.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact))
        return fail(NavMeshBuildStatus::RecastFailed, "could not erode by the agent radius",
                    context);
    // rcBuildRegions grows its regions from this distance field, so it must be built first.
    if (!rcBuildDistanceField(&context, *compact))
        return fail(NavMeshBuildStatus::RecastFailed, "could not build the distance field",
                    context);
    if (!rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                        config.mergeRegionArea))
        return fail(NavMeshBuildStatus::RecastFailed, "could not build regions", context);

    std::unique_ptr<rcContourSet, ContourFree> contours(rcAllocContourSet());
    if (!contours)
        return fail(NavMeshBuildStatus::OutOfMemory, "no memory for contours", context);
    if (!rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen,
                         *contours))
        return fail(NavMeshBuildStatus::RecastFailed, "could not trace contours", context);
    // Erosion or the minimum region size can remove all the ground, which leaves the tile empty
    // without being an error.
    if (contours->nconts == 0)
        return {};

    std::unique_ptr<rcPolyMesh, PolyMeshFree> polygons(rcAllocPolyMesh());
    if (!polygons)
        return fail(NavMeshBuildStatus::OutOfMemory, "no memory for polygons", context);
    if (!rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons))
        return fail(NavMeshBuildStatus::RecastFailed, "could not build polygons", context);
    std::unique_ptr<rcPolyMeshDetail, DetailFree> detail(rcAllocPolyMeshDetail());
    if (!detail)
        return fail(NavMeshBuildStatus::OutOfMemory, "no memory for the detail mesh", context);
    if (!rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                               config.detailSampleMaxError, *detail))
        return fail(NavMeshBuildStatus::RecastFailed, "could not build the detail mesh", context);
    if (polygons->npolys == 0)
        return {};
    // Detour stores vertex numbers in 16 bits. dtCreateNavMeshData would refuse such a tile too,
    // but without saying why.
    if (polygons->nverts >= 0xffff)
        return fail(NavMeshBuildStatus::RecastFailed,
                    "too many vertices for one tile; use a smaller tile size", context);

    // Recast's walkable area id becomes 0, Detour's plain ground. The flag must not be zero, since
    // a query filter passes only polygons that share a flag with its include mask.
    for (int i = 0; i < polygons->npolys; ++i) {
        if (polygons->areas[i] == RC_WALKABLE_AREA)
            polygons->areas[i] = 0;
        polygons->flags[i] = kWalkableFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes the agent's measures in metres, unlike the voxel counts in `config`.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentMaxClimb;
    params.tileX = tileX;
    // Detour calls its second horizontal tile axis y; here that is world z.
    params.tileY = tileZ;
    params.tileLayer = 0;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;

    // Detour allocates the data. It belongs to the caller until addTile takes it over or dtFree
    // releases it.
    TileData tile;
    if (!dtCreateNavMeshData(&params, &tile.data, &tile.size))
        return fail(NavMeshBuildStatus::DetourFailed, "could not create tile data", context);
    return tile;
}

// Rounds up: gives the fewest bits that can number `value` things, so 1 gives 0, 5 gives 3 and 8
// also gives 3.
int IntegerLog2(unsigned int value) {
    int bits = 0;
    while ((1u << bits) < value)
        ++bits;
    return bits;
}

}  // namespace

NavMeshBuildResult NavMeshBuilder::Build(const NavMeshGeometry& geometry) const {
    const auto started = std::chrono::steady_clock::now();
    NavMeshBuildResult result;
    // Every return goes through here, so failed builds report their time as well. It moves
    // `result` out, so it may run only once, as the last step.
    auto finish = [&](NavMeshBuildStatus status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        result.buildMilliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count();
        return std::move(result);
    };

    // The settings are checked first because later steps divide by the cell sizes.
    if (std::string problem = ValidateSettings(settings_); !problem.empty())
        return finish(NavMeshBuildStatus::InvalidSettings, problem);
    if (geometry.empty())
        return finish(NavMeshBuildStatus::EmptyGeometry,
                      "nothing to build from: no triangles or boxes");
    PreparedGeometry prepared;
    if (std::string problem = Prepare(geometry, settings_, prepared); !problem.empty())
        return finish(NavMeshBuildStatus::InvalidGeometry, problem);

    const rcConfig config = TileConfig(settings_, prepared);
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    // A level 20 m wide with 6.4 m tiles needs 3.125, so 4 tiles. One with no extent along an axis
    // still gets one.
    const int tilesX = std::max(
        1,
        static_cast<int>(std::ceil((prepared.boundsMax[0] - prepared.boundsMin[0]) / tileWorld)));
    const int tilesZ = std::max(
        1,
        static_cast<int>(std::ceil((prepared.boundsMax[2] - prepared.boundsMin[2]) / tileWorld)));
    // Detour packs tile and polygon numbers into 22 bits of a 32-bit reference.
    const int tileBits = IntegerLog2(static_cast<unsigned int>(tilesX * tilesZ));
    // 14 bits allow 16384 tiles and leave 8 bits, or 256 polygons, for each. A level of 4 x 3
    // tiles takes 4 bits and leaves 18.
    if (tileBits > 14)
        return finish(
            NavMeshBuildStatus::InvalidSettings,
            fmt::format("{} x {} tiles are too many; use a larger tile size", tilesX, tilesZ));
    const int polygonBits = 22 - tileBits;

    // Each piece goes to every tile its footprint (widened by the tile border) touches.
    const float border = static_cast<float>(config.borderSize) * settings_.cellSize;
    std::vector<std::vector<int>> tilePieces(static_cast<std::size_t>(tilesX * tilesZ));
    for (int t = 0; t < prepared.pieceCount(); ++t) {
        const float* box = &prepared.footprints[static_cast<std::size_t>(t) * 4];
        // Widening pushes pieces at the level's rim past the outermost tiles, and the clamp brings
        // them back. With 6.4 m tiles and a 0.6 m border, a piece from 6.0 to 6.1 m widens to 5.4
        // to 6.7 m and goes to tiles 0 and 1.
        auto cellOf = [&](float world, float origin, int limit) {
            return std::clamp(static_cast<int>(std::floor((world - origin) / tileWorld)), 0,
                              limit - 1);
        };
        const int x0 = cellOf(box[0] - border, prepared.boundsMin[0], tilesX);
        const int z0 = cellOf(box[1] - border, prepared.boundsMin[2], tilesZ);
        const int x1 = cellOf(box[2] + border, prepared.boundsMin[0], tilesX);
        const int z1 = cellOf(box[3] + border, prepared.boundsMin[2], tilesZ);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x)
                tilePieces[static_cast<std::size_t>(z * tilesX + x)].push_back(t);
        }
    }

    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh)
        return finish(NavMeshBuildStatus::OutOfMemory, "no memory for the navmesh");
    NavMeshData data(mesh, settings_);
    dtNavMeshParams params{};
    // The origin and tile size must match the bounds BuildTile works out, or tiles would be looked
    // up in the wrong place.
    rcVcopy(params.orig, prepared.boundsMin);
    params.tileWidth = tileWorld;
    params.tileHeight = tileWorld;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polygonBits;
    if (dtStatusFailed(mesh->init(&params)))
        return finish(NavMeshBuildStatus::DetourFailed, "could not initialise the navmesh");

    // Tiles are built in any order on the workers and added in tile order, so the mesh is the
    // same whatever the thread count.
    const int tileCount = tilesX * tilesZ;
    // Sized before the workers start, so that each can write to its tile's slot without a lock and
    // no slot moves.
    std::vector<TileData> tiles(static_cast<std::size_t>(tileCount));
    std::vector<Failure> failures(static_cast<std::size_t>(tileCount),
                                  Failure{NavMeshBuildStatus::Ok, {}});
    std::atomic<int> nextTile{0};
    auto work = [&] {
        // The atomic counter hands each tile number to one worker, so a thread with quick tiles
        // simply takes more of them.
        for (int i = nextTile++; i < tileCount; i = nextTile++) {
            const auto& pieces = tilePieces[static_cast<std::size_t>(i)];
            if (pieces.empty())
                continue;
            // An exception must not leave a worker thread: it would end the game.
            try {
                // Turns the slot number back into tile coordinates, the reverse of z * tilesX + x:
                // with 4 tiles along x, slot 6 is tile (2, 1).
                tiles[static_cast<std::size_t>(i)] =
                    BuildTile(prepared, settings_, config, i % tilesX, i / tilesX, pieces,
                              failures[static_cast<std::size_t>(i)]);
            } catch (const std::bad_alloc&) {
                failures[static_cast<std::size_t>(i)] = {
                    NavMeshBuildStatus::OutOfMemory,
                    fmt::format("tile ({}, {}): out of memory", i % tilesX, i / tilesX)};
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 1 and
    // also avoids more threads than tiles.
    int threads = settings_.buildThreads > 0
                      ? settings_.buildThreads
                      : std::min(8, static_cast<int>(std::thread::hardware_concurrency()));
    threads = std::clamp(threads, 1, tileCount);
    {
        // The calling thread works too, so 4 threads means 3 workers. Leaving this block joins the
        // jthreads, which is what makes the slots complete before they are read below.
        std::vector<std::jthread> workers;
        for (int i = 1; i < threads; ++i)
            workers.emplace_back(work);
        work();
    }

    int builtTiles = 0;
    Failure firstFailure{NavMeshBuildStatus::Ok, {}};
    for (int i = 0; i < tileCount; ++i) {
        TileData& tile = tiles[static_cast<std::size_t>(i)];
        // This comes before the data check because a failed tile has no data and would be skipped.
        // Taking the first failure by tile number keeps the message independent of which thread
        // finished first.
        if (firstFailure.status == NavMeshBuildStatus::Ok &&
            failures[static_cast<std::size_t>(i)].status != NavMeshBuildStatus::Ok)
            firstFailure = failures[static_cast<std::size_t>(i)];
        if (!tile.data)
            continue;
        // After a failure the mesh is not going to be used, so the remaining tiles are released
        // here instead of being added.
        if (firstFailure.status != NavMeshBuildStatus::Ok) {
            dtFree(tile.data);
            continue;
        }
        // DT_TILE_FREE_DATA hands the data to the mesh, but only when the call succeeds; after a
        // failure it must still be freed here.
        if (dtStatusFailed(mesh->addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(tile.data);
            firstFailure = {
                NavMeshBuildStatus::DetourFailed,
                fmt::format("tile ({}, {}) could not be added", i % tilesX, i / tilesX)};
            continue;
        }
        ++builtTiles;
    }
    if (firstFailure.status != NavMeshBuildStatus::Ok)
        return finish(firstFailure.status, firstFailure.message);
    if (builtTiles == 0)
        return finish(NavMeshBuildStatus::NoWalkableSurface,
                      "no ground wide and high enough for the agent");
    // The mesh enters the result only at this point, so a failed build returns empty data.
    result.data = std::move(data);
    return finish(NavMeshBuildStatus::Ok, {});
}

}  // namespace engine
