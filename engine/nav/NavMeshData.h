#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/nav/NavMeshBuildSettings.h"

class dtNavMesh;

namespace engine {

// A built Detour navmesh and the settings it was built with. Move-only; the mesh is freed with it.
class NavMeshData {
public:
    NavMeshData() = default;
    NavMeshData(dtNavMesh* mesh, const NavMeshBuildSettings& settings);
    NavMeshData(NavMeshData&&) noexcept;
    NavMeshData& operator=(NavMeshData&&) noexcept;
    ~NavMeshData();

    explicit operator bool() const { return mesh_ != nullptr; }
    dtNavMesh* mesh() const { return mesh_.get(); }
    const NavMeshBuildSettings& settings() const { return settings_; }

    int tileCount() const;
    int polygonCount() const;

private:
    struct Free {
        void operator()(dtNavMesh* mesh) const;
    };
    std::unique_ptr<dtNavMesh, Free> mesh_;
    NavMeshBuildSettings settings_;
};

}  // namespace engine
