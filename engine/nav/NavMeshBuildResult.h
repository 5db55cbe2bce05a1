#pragma once

#include <string>

#include "engine/nav/NavMeshData.h"

namespace engine {

enum class NavMeshBuildStatus {
    Ok,
    EmptyGeometry,      ///< no triangles were given
    InvalidGeometry,    ///< an index out of range or a coordinate that is not finite
    InvalidSettings,    ///< a size or limit out of its range
    NoWalkableSurface,  ///< the geometry has no ground an agent fits on
    OutOfMemory,
    RecastFailed,  ///< voxelising or polygon building failed; see the message
    DetourFailed,  ///< the runtime mesh could not be assembled; see the message
};

const char* ToString(NavMeshBuildStatus status);

struct NavMeshBuildResult {
    NavMeshBuildStatus status = NavMeshBuildStatus::Ok;
    std::string message;  ///< what went wrong, for the log; empty when Ok
    NavMeshData data;
    double buildMilliseconds = 0.0;  ///< wall time of the build [ms]

    bool ok() const { return status == NavMeshBuildStatus::Ok; }
};

}  // namespace engine
