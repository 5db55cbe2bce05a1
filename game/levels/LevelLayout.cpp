#include "game/levels/LevelLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace game {

namespace {

struct Rect {
    int column;
    int row;
    int columns;
    int rows;
};

// Covers the marked cells with few rectangles: grow right, then down while the whole width fits.
std::vector<Rect> MergeCells(int columns, int rows, const std::function<bool(int, int)>& marked) {
    std::vector<char> used(static_cast<std::size_t>(columns) * rows, 0);
    auto free = [&](int c, int r) { return marked(c, r) && !used[r * columns + c]; };
    std::vector<Rect> rects;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            if (!free(column, row))
                continue;
            int width = 1;
            while (column + width < columns && free(column + width, row))
                ++width;
            int height = 1;
            while (row + height < rows) {
                bool full = true;
                for (int c = column; c < column + width && full; ++c)
                    full = free(c, row + height);
                if (!full)
                    break;
                ++height;
            }
            for (int r = row; r < row + height; ++r)
                for (int c = column; c < column + width; ++c)
                    used[r * columns + c] = 1;
            rects.push_back({column, row, width, height});
        }
    }
    return rects;
}

bool HasSlab(Terrain terrain) {
    return terrain == Terrain::Floor || terrain == Terrain::Door;
}

bool IsSolid(Terrain terrain) {
    return terrain == Terrain::Wall || terrain == Terrain::Exit;
}

// Whether the cells along one side of a flight are all wall; `side` is -1 for the low column or
// row, +1 for the high one.
bool SideIsWalled(const LevelData& level, const LevelStairs& flight, int side) {
    const bool climbsAlongRows =
        flight.climb == PlanDirection::North || flight.climb == PlanDirection::South;
    if (climbsAlongRows) {
        const int column = side < 0 ? flight.firstColumn - 1 : flight.lastColumn + 1;
        for (int row = flight.firstRow; row <= flight.lastRow; ++row) {
            if (!IsSolid(level.TerrainAt(flight.floor, column, row)))
                return false;
        }
        return true;
    }
    const int row = side < 0 ? flight.firstRow - 1 : flight.lastRow + 1;
    for (int column = flight.firstColumn; column <= flight.lastColumn; ++column) {
        if (!IsSolid(level.TerrainAt(flight.floor, column, row)))
            return false;
    }
    return true;
}

}  // namespace

LevelBox LevelLayout::Drawn(const LevelBox& box) {
    LevelBox drawn = box;
    if (box.surface == Surface::Slab)
        return drawn;
    // A wall of an upper floor stands on the ceiling of the room below: its underside goes up
    // out of the ceiling's plane.
    drawn.min.y += kDrawInset;
    if (box.surface == Surface::Wall)
        return drawn;
    // Each kind its own depth, so a step and the ceiling it passes never meet in one plane.
    const float inset = kDrawInset * (box.surface == Surface::Ceiling  ? 1.0f
                                      : box.surface == Surface::Lintel ? 2.0f
                                      : box.surface == Surface::Step   ? 3.0f
                                                                       : 4.0f);
    drawn.min.x += inset;
    drawn.min.z += inset;
    drawn.max.x -= inset;
    drawn.max.z -= inset;
    drawn.max.y -= inset;
    // A ceiling keeps its underside: it is the face the room sees.
    drawn.min.y = box.surface == Surface::Ceiling ? box.min.y : box.min.y + inset;
    return drawn;
}

LevelLayout LevelLayout::Build(const LevelData& level) {
    LevelLayout layout;
    const int columns = level.columns;
    const int rows = level.rows;
    const int floors = static_cast<int>(level.storeys.size());

    // Plan rectangle to world box between two heights.
    auto box = [&](const Rect& rect, float low, float high, Surface surface, int floor) {
        const glm::vec2 a = level.PlanToWorld({rect.column, rect.row + rect.rows});
        const glm::vec2 b = level.PlanToWorld({rect.column + rect.columns, rect.row});
        layout.boxes.push_back({{a.x, low, a.y}, {b.x, high, b.y}, surface, floor});
    };

    for (int floor = 0; floor < floors; ++floor) {
        const LevelStorey& storey = level.storeys[floor];
        const float bottom = storey.elevation;
        const float top = storey.elevation + storey.height;
        auto terrain = [&](int c, int r) { return level.TerrainAt(floor, c, r); };

        for (const Rect& rect :
             MergeCells(columns, rows, [&](int c, int r) { return IsSolid(terrain(c, r)); }))
            box(rect, bottom - kSlabThickness, top, Surface::Wall, floor);
        for (const Rect& rect :
             MergeCells(columns, rows, [&](int c, int r) { return HasSlab(terrain(c, r)); }))
            box(rect, bottom - kSlabThickness, bottom, Surface::Slab, floor);
        for (const Rect& rect : MergeCells(
                 columns, rows, [&](int c, int r) { return terrain(c, r) == Terrain::Door; }))
            box(rect, bottom + kDoorHeight, top, Surface::Lintel, floor);
        // A room needs its own ceiling where no floor above closes it.
        for (const Rect& rect : MergeCells(columns, rows, [&](int c, int r) {
                 if (!HasSlab(terrain(c, r)))
                     return false;
                 return floor + 1 >= floors || !HasSlab(level.TerrainAt(floor + 1, c, r));
             }))
            box(rect, top, top + kSlabThickness, Surface::Ceiling, floor);
    }

    for (const LevelStairs& flight : level.stairs) {
        const float low = level.storeys[flight.floor].elevation;
        const float high = level.storeys[flight.floor + 1].elevation;
        const glm::vec2 a = level.PlanToWorld({flight.firstColumn, flight.lastRow + 1});
        const glm::vec2 b = level.PlanToWorld({flight.lastColumn + 1, flight.firstRow});
        const glm::vec2 centre = (a + b) * 0.5f;
        glm::vec2 halfRun{0.0f};
        float width = 0.0f;
        switch (flight.climb) {
            case PlanDirection::North:
                halfRun = {0.0f, (b.y - a.y) * 0.5f};
                width = b.x - a.x;
                break;
            case PlanDirection::South:
                halfRun = {0.0f, (a.y - b.y) * 0.5f};
                width = b.x - a.x;
                break;
            case PlanDirection::East:
                halfRun = {(b.x - a.x) * 0.5f, 0.0f};
                width = b.y - a.y;
                break;
            case PlanDirection::West:
                halfRun = {(a.x - b.x) * 0.5f, 0.0f};
                width = b.y - a.y;
                break;
        }
        const glm::vec2 start = centre - halfRun;
        const glm::vec2 end = centre + halfRun;
        layout.ramps.push_back(
            {{start.x, low, start.y}, {end.x, high, end.y}, width, flight.floor});

        // The steps people see and walk: solid blocks rising to each tread.
        const int steps = std::max(1, static_cast<int>(std::ceil((high - low) / kStepRise)));
        const float rise = (high - low) / steps;
        for (int i = 0; i < steps; ++i) {
            const glm::vec2 from = start + (end - start) * (static_cast<float>(i) / steps);
            const glm::vec2 to = start + (end - start) * (static_cast<float>(i + 1) / steps);
            const glm::vec2 across =
                glm::vec2(halfRun.y, -halfRun.x) * (width * 0.5f / glm::length(halfRun));
            const glm::vec2 p0 = glm::min(glm::min(from + across, from - across),
                                          glm::min(to + across, to - across));
            const glm::vec2 p1 = glm::max(glm::max(from + across, from - across),
                                          glm::max(to + across, to - across));
            layout.boxes.push_back({{p0.x, low - kSlabThickness, p0.y},
                                    {p1.x, low + rise * (i + 1), p1.y},
                                    Surface::Step,
                                    flight.floor});
            // A banister on each open side, a hand above the tread: without it a walker steps
            // onto the low treads sideways and straddles a tread too high, and a head climbing
            // by the edge meets the ceiling beside the stairwell.
            for (const int side : {-1, 1}) {
                if (SideIsWalled(level, flight, side))
                    continue;
                glm::vec2 b0 = p0;
                glm::vec2 b1 = p1;
                const bool climbsAlongRows =
                    flight.climb == PlanDirection::North || flight.climb == PlanDirection::South;
                float& inner0 = climbsAlongRows ? b0.x : b0.y;
                float& inner1 = climbsAlongRows ? b1.x : b1.y;
                // The plan's low column is low x, but its low row is high z.
                const bool lowEdge = climbsAlongRows ? side < 0 : side > 0;
                if (lowEdge)
                    inner1 = inner0 + kBanisterThickness;
                else
                    inner0 = inner1 - kBanisterThickness;
                layout.boxes.push_back({{b0.x, low - kSlabThickness, b0.y},
                                        {b1.x, low + rise * (i + 1) + kBanisterHeight, b1.y},
                                        Surface::Banister,
                                        flight.floor});
            }
        }
    }
    return layout;
}

}  // namespace game
