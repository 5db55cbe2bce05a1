#pragma once

namespace engine {

// How a navmesh is voxelised and which agent it is made for. The defaults suit a person-sized
// monster in a house: doors of 0.9 m stay open, stairs and ramps are walkable.
struct NavMeshBuildSettings {
    // agent
    float agentRadius = 0.3f;     ///< clearance kept from walls [m]
    float agentHeight = 1.8f;     ///< headroom needed under ceilings [m]
    float agentMaxClimb = 0.45f;  ///< highest step walked up without a ramp [m]
    float agentMaxSlope = 45.0f;  ///< steepest walkable ground [degrees, below 90]

    // voxels
    float cellSize = 0.1f;     ///< horizontal voxel size; a door must span several [m]
    float cellHeight = 0.05f;  ///< vertical voxel size; the mesh may float this high [m]
    int tileSize = 64;         ///< tile edge, in cells; the mesh is built tile by tile [cells]
    int buildThreads = 0;      ///< tiles built side by side; 0 picks from the machine, up to 8

    // regions and polygons
    float minRegionArea = 0.64f;        ///< isolated islands smaller than this are dropped [m²]
    float mergeRegionArea = 4.0f;       ///< regions smaller than this merge into neighbours [m²]
    float maxEdgeLength = 12.0f;        ///< longest polygon border edge [m]
    float maxEdgeError = 1.3f;          ///< how far a border may stray from the voxels [cells]
    float detailSampleDistance = 0.6f;  ///< spacing of height samples on polygons [m]
    float detailMaxError = 0.1f;        ///< how far polygon surfaces may stray in height [m]
};

}  // namespace engine
