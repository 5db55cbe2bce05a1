/*
 * Checks a parsed level as a whole: floor heights, stairs, the place of each object, and how many
 * of certain kinds there are. It also completes the level, adding the flights it finds to
 * level.stairs and turning doors, exits and wall-backed objects to face the right way. Problems
 * are appended to the error list and checking continues, so one run can report many. Object kinds
 * must already be known to the catalogue, because they are looked up without a check.
 */
#include "game/levels/LevelValidator.h"

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "game/levels/LevelKinds.h"

namespace game {

namespace {

constexpr float kSlabThickness = 0.2f;  ///< floors and ceilings [m]

// A move to a neighbouring cell. Rows grow southwards, so north is row - 1.
struct Step {
    int column;
    int row;
    float facing;  ///< [degrees] of the plan direction
    PlanDirection direction;
};
// AddFlight indexes this table with the PlanDirection value, so the order must match that enum. It
// also decides which neighbour wins where the first match is taken.
constexpr std::array<Step, 4> kSteps{{{0, -1, 0.0f, PlanDirection::North},
                                      {1, 0, 90.0f, PlanDirection::East},
                                      {0, 1, 180.0f, PlanDirection::South},
                                      {-1, 0, 270.0f, PlanDirection::West}}};

// An exit counts as wall: it can hold a door frame, and objects may stand with their back to it.
// Stairs and void are neither solid nor walkable.
bool IsSolid(Terrain terrain) {
    return terrain == Terrain::Wall || terrain == Terrain::Exit;
}
bool IsWalkable(Terrain terrain) {
    return terrain == Terrain::Floor || terrain == Terrain::Door;
}

// Cells count from 0 in code and from 1 in messages: (0, 4) reads "column 1, row 5".
std::string CellName(int column, int row) {
    return "column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1);
}

class Checker {
public:
    Checker(LevelData& level, LevelErrors& errors) : level_(level), errors_(errors) {}

    // Later checks do not depend on earlier ones having passed; each reports on its own.
    void Run() {
        CheckFloors();
        FindStairs();
        for (LevelObject& object : level_.objects)
            CheckObject(object);
        CheckCounts();
    }

private:
    void Error(const SourceSpot& where, std::string message) {
        errors_.push_back({level_.file, where.line, where.column, std::move(message)});
    }

    Terrain At(int floor, int column, int row) const {
        return level_.TerrainAt(floor, column, row);
    }

    void CheckFloors() {
        const auto& storeys = level_.storeys;
        // Starts at 1 because each floor is compared with the one beneath. If floor 0 lies at 0 m
        // and is 3 m high, floor 1 must start at 3.2 m or higher.
        for (std::size_t i = 1; i < storeys.size(); ++i) {
            const float ceiling = storeys[i - 1].elevation + storeys[i - 1].height;
            if (storeys[i].elevation < ceiling + kSlabThickness)
                Error(storeys[i].where, "floor " + std::to_string(i) +
                                            " starts below the ceiling of the floor beneath "
                                            "plus its slab");
        }
        for (const LevelStorey& storey : storeys) {
            // The centimetre keeps a floor that lies exactly on a limit from being judged on the
            // boundary itself.
            const int classified = level_.FloorOfHeight(storey.elevation + 0.01f);
            if (classified != storey.index)
                Error(storey.where, "floor " + std::to_string(storey.index) + " lies on floor " +
                                        std::to_string(classified) + " by floor1 and floor2");
        }
    }

    void FindStairs() {
        for (const LevelStorey& storey : level_.storeys) {
            // Cells already assigned to a flight on this floor. The scan goes row by row from the
            // left, so the first unseen stairs cell is taken as the top left corner of a new
            // flight.
            std::set<std::pair<int, int>> seen;
            for (int row = 0; row < static_cast<int>(storey.rows.size()); ++row) {
                for (int column = 0; column < static_cast<int>(storey.rows[row].size()); ++column) {
                    if (At(storey.index, column, row) != Terrain::Stairs ||
                        seen.contains({column, row}))
                        continue;
                    AddFlight(storey, column, row, seen);
                }
            }
        }
    }

    // A flight is a block of one legend symbol, so touching stairs with different symbols are
    // separate flights.
    void AddFlight(const LevelStorey& storey, int column, int row,
                   std::set<std::pair<int, int>>& seen) {
        const int floor = storey.index;
        const char symbol = level_.SymbolAt(floor, column, row);
        int lastColumn = column;
        // The extent is measured along the first row and the first column only; the loop over the
        // block then tests the rest. "SSS" above "SS." measures 3 by 2, and the last cell fails
        // the test.
        while (level_.SymbolAt(floor, lastColumn + 1, row) == symbol)
            ++lastColumn;
        int lastRow = row;
        while (level_.SymbolAt(floor, column, lastRow + 1) == symbol)
            ++lastRow;
        const SourceSpot where{storey.rowLines[row], column + 1};
        bool rectangle = true;
        for (int r = row; r <= lastRow; ++r) {
            for (int c = column; c <= lastColumn; ++c) {
                if (level_.SymbolAt(floor, c, r) != symbol)
                    rectangle = false;
                // Marked before the early returns below, so a faulty flight is not taken up again
                // from its next cell.
                seen.insert({c, r});
            }
        }
        if (!rectangle) {
            Error(where, "stairs must fill a rectangle");
            return;
        }
        LevelStairs flight{floor, column, row, lastColumn, lastRow, PlanDirection::North, where};
        const LevelSettings& legendSettings = level_.legend.at(symbol).settings;
        // Without a "dir" setting the stairs climb north; in the chain below, any value other than
        // the three named counts as west.
        const std::string dir =
            legendSettings.contains("dir") ? legendSettings.at("dir") : std::string("north");
        flight.climb = dir == "north"   ? PlanDirection::North
                       : dir == "east"  ? PlanDirection::East
                       : dir == "south" ? PlanDirection::South
                                        : PlanDirection::West;
        if (floor + 1 >= static_cast<int>(level_.storeys.size())) {
            Error(where, "stairs on the top floor lead nowhere");
            return;
        }
        // The climb passes through the floor above, so each cell over the flight has to be void,
        // and each one that is not is reported.
        for (int r = row; r <= lastRow; ++r) {
            for (int c = column; c <= lastColumn; ++c) {
                if (At(floor + 1, c, r) != Terrain::Void)
                    Error(where, "the floor above the stairs must be left open (void) at " +
                                     CellName(c, r));
            }
        }
        const Step& up = kSteps[static_cast<int>(flight.climb)];
        // the cells in front of the bottom step and beyond the top one
        for (int r = row; r <= lastRow; ++r) {
            for (int c = column; c <= lastColumn; ++c) {
                // A cell is at the bottom if there are no stairs behind it, and at the top if
                // there are none ahead. For rows 3 to 5 climbing north, row 5 is the bottom and
                // needs walkable floor at row 6; row 3 is the top and needs it at row 2, one floor
                // up.
                const bool bottomEdge = At(floor, c - up.column, r - up.row) != Terrain::Stairs;
                const bool topEdge = At(floor, c + up.column, r + up.row) != Terrain::Stairs;
                if (bottomEdge && !IsWalkable(At(floor, c - up.column, r - up.row)))
                    Error(where, "the foot of the stairs at " + CellName(c, r) + " must be floor");
                if (topEdge && !IsWalkable(At(floor + 1, c + up.column, r + up.row)))
                    Error(where, "the stairs at " + CellName(c, r) + " must arrive on floor " +
                                     std::to_string(floor + 1));
            }
        }
        // Reached even if the cell checks above reported errors; only the two early returns leave
        // a flight out.
        level_.stairs.push_back(flight);
    }

    // The order protects the lookups: the floor is checked before the storeys are indexed, the
    // cell before its terrain is read. An object yields at most one error.
    void CheckObject(LevelObject& object) {
        const LevelKind& kind = *LevelKinds::Find(object.kind);
        if (object.floor < 0 || object.floor >= static_cast<int>(level_.storeys.size())) {
            Error(object.where, object.kind + " is on floor " + std::to_string(object.floor) +
                                    ", which the level does not have");
            return;
        }
        // Rounds down instead of cutting off the fraction: -0.4 becomes -1 and is outside, where a
        // plain cast would give 0.
        const int column = static_cast<int>(std::floor(object.cell.x));
        const int row = static_cast<int>(std::floor(object.cell.y));
        if (!level_.InPlan(column, row)) {
            Error(object.where, object.kind + " is outside the map");
            return;
        }
        const Terrain terrain = At(object.floor, column, row);
        // Has to come before the wall test, since an exit cell counts as solid and would be
        // rejected there.
        if (kind.doorway) {
            FaceDoorway(object, column, row);
            return;
        }
        if (IsSolid(terrain)) {
            Error(object.where, object.kind + " is inside a wall at " + CellName(column, row));
            return;
        }
        if (terrain == Terrain::Void) {
            Error(object.where,
                  object.kind + " is outside the building at " + CellName(column, row));
            return;
        }
        if (terrain == Terrain::Stairs) {
            Error(object.where, object.kind + " stands on the stairs at " + CellName(column, row));
            return;
        }
        // Ceiling objects are exempt. For the rest, the height in metres must fall on the same
        // floor that the object names.
        if (!kind.onCeiling) {
            const float y = level_.storeys[object.floor].elevation + object.height;
            const int classified = level_.FloorOfHeight(y + 0.01f);
            if (classified != object.floor)
                Error(object.where, object.kind + " at height " + std::to_string(y) +
                                        " m counts as floor " + std::to_string(classified) +
                                        " by floor1 and floor2, not floor " +
                                        std::to_string(object.floor));
        }
        if (object.faceAwayFromWall) {
            for (const Step& step : kSteps) {
                if (IsSolid(At(object.floor, column + step.column, row + step.row))) {
                    // The first solid neighbour in the order north, east, south, west decides. A
                    // wall to the north gives 180; one to the west gives 270 + 180 = 450, which
                    // wraps to 90. With no wall beside it the object keeps its facing.
                    object.facing = std::fmod(step.facing + 180.0f, 360.0f);
                    break;
                }
            }
        }
    }

    // A door swings across the passage between the two walls that hold it; an exit faces the
    // floor it is entered from.
    void FaceDoorway(LevelObject& object, int column, int row) {
        const int floor = object.floor;
        if (object.kind == "ExitDoor") {
            // Faces the first walkable neighbour: floor to the east gives 90.
            for (const Step& step : kSteps) {
                if (IsWalkable(At(floor, column + step.column, row + step.row))) {
                    object.facing = step.facing;
                    return;
                }
            }
            Error(object.where, "the exit at " + CellName(column, row) + " opens on no floor");
            return;
        }
        // Walls to the east and west mean the passage runs north to south, hence facing 0. If both
        // pairs are solid, this one wins.
        const bool wallsEastWest =
            IsSolid(At(floor, column - 1, row)) && IsSolid(At(floor, column + 1, row));
        const bool wallsNorthSouth =
            IsSolid(At(floor, column, row - 1)) && IsSolid(At(floor, column, row + 1));
        if (wallsEastWest)
            object.facing = 0.0f;
        else if (wallsNorthSouth)
            object.facing = 90.0f;
        else
            Error(object.where,
                  "the door at " + CellName(column, row) + " needs walls on two opposite sides");
    }

    void CheckCounts() {
        int starts = 0;
        int exits = 0;
        int bags = 0;
        int monsterStarts = 0;
        int portals = 0;
        const LevelObject* firstPortal = nullptr;
        for (const LevelObject& object : level_.objects) {
            // A comparison adds 1 when true and 0 when false.
            starts += object.kind == "PlayerStart";
            exits += object.kind == "ExitDoor";
            bags += object.kind == "MoneyBag";
            monsterStarts += object.kind == "StartingPosition";
            // The increment happens only for portals, and the value before it is 0 just once, so
            // the pointer keeps the first portal as the place to report.
            if (object.kind == "Portal" && portals++ == 0)
                firstPortal = &object;
        }
        // A round is won by taking every bag and is hunted from a starting position: a level
        // without either cannot be played.
        if (bags == 0)
            errors_.push_back({level_.file, 0, 0, "the level has no MoneyBag to collect"});
        if (monsterStarts == 0)
            errors_.push_back(
                {level_.file, 0, 0, "the level has no StartingPosition for the monster"});
        // Charlie walks into one portal and out of another.
        if (firstPortal && portals < 2)
            Error(firstPortal->where,
                  "a level with portals needs at least two for Charlie, found " +
                      std::to_string(portals));
        // Catches both none and more than one. Like the other totals it has no single spot in the
        // file, so line and column are 0.
        if (starts != 1)
            errors_.push_back(
                {level_.file, 0, 0,
                 "the level needs exactly one PlayerStart, found " + std::to_string(starts)});
        if (exits == 0)
            errors_.push_back({level_.file, 0, 0, "the level has no exit"});
    }

    // Not const: stairs and facings are written back into the caller's level.
    LevelData& level_;
    LevelErrors& errors_;
};

}  // namespace

void LevelValidator::Validate(LevelData& level, LevelErrors& errors) {
    Checker(level, errors).Run();
}

}  // namespace game
