/*
 * Turns a level's layout and objects into navmesh input, then judges a finished mesh by whether
 * the objects that must be reachable can be walked to from the PlayerStart. Geometry and Settings
 * feed the builder, either through Build or separately when a caller also needs them for a cache
 * key. CheckReachability expects a mesh built from the same level and appends its findings to the
 * caller's error list.
 */
#include "game/levels/LevelNavigation.h"

#include <cmath>

#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshReachability.h"
#include "game/levels/LevelKinds.h"

namespace game {

namespace {

// How far from a spot the walkable mesh may end and still count as reaching it: an item inside
// a cupboard is reached from in front of the cupboard.
constexpr glm::vec3 kReachHalfExtents{1.25f, 0.4f, 1.25f};  ///< [m]

// 0 degrees faces +z and 90 degrees faces +x; the result is a unit vector with no height.
glm::vec3 PlanForward(float facingDegrees) {
    const float radians = glm::radians(facingDegrees);
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

}  // namespace

engine::NavMeshBuildSettings LevelNavigation::Settings() {
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    // Must stay below LevelLayout::kDoorHeight (2.2 m), or the lintels would leave too little
    // headroom and close the doorways.
    settings.agentHeight = 1.8f;
    settings.agentMaxClimb = 0.3f;
    settings.agentMaxSlope = 40.0f;
    settings.cellSize = 0.1f;
    settings.cellHeight = 0.1f;
    return settings;
}

engine::NavMeshGeometry LevelNavigation::Geometry(const LevelData& level,
                                                  const LevelLayout& layout) {
    engine::NavMeshGeometry geometry;
    for (const LevelBox& box : layout.boxes) {
        // Ceilings count too: headroom on a staircase is the ceiling's to give.
        if (box.surface == Surface::Wall || box.surface == Surface::Slab ||
            box.surface == Surface::Lintel || box.surface == Surface::Ceiling ||
            box.surface == Surface::Banister)
            geometry.AddBox(box.min, box.max);
    }
    // Step boxes are left out above because the ramp of the same flight stands in for them.
    for (const LevelRamp& ramp : layout.ramps)
        geometry.AddRamp(ramp.bottom, ramp.top, ramp.width);
    for (const LevelObject& object : level.objects) {
        const LevelKind* kind = LevelKinds::Find(object.kind);
        if (!kind || !kind->blocksNavigation ||
            object.floor >= static_cast<int>(level.storeys.size()))
            continue;
        // The footprint turned by its facing, as an upright box around it.
        const glm::vec3 centre = level.WorldPosition(object);
        const glm::vec3 forward = PlanForward(object.facing);
        const glm::vec3 right{forward.z, 0.0f, -forward.x};
        // A 2 x 1 m footprint facing 90 degrees has forward (1, 0, 0) and right (0, 0, -1), so
        // half is (0.5, 0, 1): 1 m along x and 2 m along z. At 45 degrees the box grows to about
        // 2.12 m each way, more than the object itself covers.
        const glm::vec3 half = glm::abs(right) * (kind->colliderSize.x * 0.5f) +
                               glm::abs(forward) * (kind->colliderSize.z * 0.5f);
        geometry.AddBox({centre.x - half.x, centre.y, centre.z - half.z},
                        {centre.x + half.x, centre.y + kind->colliderSize.y, centre.z + half.z});
    }
    return geometry;
}

engine::NavMeshBuildResult LevelNavigation::Build(const LevelData& level,
                                                  const LevelLayout& layout) {
    return engine::NavMeshBuilder(Settings()).Build(Geometry(level, layout));
}

glm::vec3 LevelNavigation::ReachPoint(const LevelData& level, const LevelObject& object) {
    glm::vec3 point = level.WorldPosition(object);
    // Reach is measured at floor level, so an item on a high shelf counts by the floor beneath it.
    // The object's floor must be a valid storey index.
    point.y = level.storeys[object.floor].elevation;
    if (object.kind == "ExitDoor")
        point += PlanForward(object.facing) * level.cellSize;
    else if (object.kind == "Portal")
        point += PlanForward(object.facing) * object.GetFloat("reach", 0.6f);
    return point;
}

void LevelNavigation::CheckReachability(const LevelData& level, const engine::NavMeshData& mesh,
                                        LevelErrors& errors) {
    if (!mesh)
        return;
    const LevelObject* start = nullptr;
    for (const LevelObject& object : level.objects) {
        // The loop runs on after a match, so with several PlayerStarts the last one counts.
        if (object.kind == "PlayerStart")
            start = &object;
    }
    if (!start)
        return;
    const engine::NavMeshReachability reach(*mesh.mesh(), ReachPoint(level, *start),
                                            kReachHalfExtents);
    if (!reach.startOnMesh()) {
        errors.push_back({level.file, start->where.line, start->where.column,
                          "the PlayerStart is not on the navmesh"});
        // Reachability is measured from the start, so without one on the mesh the other objects
        // cannot be judged.
        return;
    }
    for (const LevelObject& object : level.objects) {
        const LevelKind* kind = LevelKinds::Find(object.kind);
        if (!kind || !kind->mustBeReachable)
            continue;
        switch (reach.Of(ReachPoint(level, object))) {
            case engine::NavMeshReach::OffMesh:
                errors.push_back({level.file, object.where.line, object.where.column,
                                  object.kind + " is not on the navmesh"});
                break;
            case engine::NavMeshReach::Unreachable:
                errors.push_back({level.file, object.where.line, object.where.column,
                                  object.kind + " cannot be reached from the PlayerStart"});
                break;
            case engine::NavMeshReach::Reachable:
                break;
        }
    }
}

}  // namespace game
