/*
 * Turns a colour name into a material and keeps it, so that everything asking one palette for the
 * same name shares one object. A name is looked for in the fixed paint table first, then among the
 * building surfaces, whose tint and picture depend on the level name; whatever is left becomes
 * magenta. Materials are kept per palette, while pictures sit in a cache that outlives the
 * palettes and is shared between them.
 */
#include "game/levels/LevelPalette.h"

#include <filesystem>
#include <map>

#include <spdlog/spdlog.h>
#include <glm/glm.hpp>

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/levels/LevelKinds.h"

namespace game {

namespace {

// One row of the paint table. The colour is red, green, blue and alpha from 0 to 1, and the rows
// with an alpha below 1 all name Unlit/Transparent.
struct Paint {
    const char* name;
    glm::vec4 colour;
    // Used by the rows that give only a name and a colour, such as wood.
    const char* shader = "Standard";
};

// clang-format off
const Paint kPaints[] = {
    {"wood", {0.45f, 0.3f, 0.18f, 1}},      {"darkwood", {0.25f, 0.15f, 0.08f, 1}},
    {"metal", {0.6f, 0.62f, 0.65f, 1}},     {"iron", {0.22f, 0.23f, 0.25f, 1}},
    {"white", {0.9f, 0.9f, 0.88f, 1}},      {"black", {0.04f, 0.04f, 0.05f, 1}},
    {"gold", {0.8f, 0.65f, 0.2f, 1}},       {"brass", {0.7f, 0.55f, 0.25f, 1}},
    {"paper", {0.92f, 0.88f, 0.75f, 1}},    {"canvas", {0.35f, 0.3f, 0.25f, 1}},
    {"skin", {0.85f, 0.7f, 0.6f, 1}},       {"pale", {0.8f, 0.82f, 0.78f, 1}},
    {"bone", {0.93f, 0.9f, 0.82f, 1}},      {"iris", {0.2f, 0.45f, 0.3f, 1}},
    {"sack", {0.55f, 0.42f, 0.25f, 1}},     {"rope", {0.7f, 0.6f, 0.4f, 1}},
    {"meat", {0.6f, 0.15f, 0.15f, 1}},      {"blood", {0.45f, 0.02f, 0.03f, 1}},
    {"cork", {0.6f, 0.45f, 0.3f, 1}},       {"stone", {0.4f, 0.4f, 0.38f, 1}},
    {"pumpkin", {0.95f, 0.5f, 0.05f, 1}},   {"stem", {0.2f, 0.35f, 0.1f, 1}},
    {"wax", {0.95f, 0.92f, 0.8f, 1}},       {"cloth", {0.5f, 0.15f, 0.15f, 1}},
    {"fabric", {0.3f, 0.2f, 0.35f, 1}},     {"books", {0.35f, 0.2f, 0.15f, 1}},
    {"crate", {0.55f, 0.4f, 0.22f, 1}},     {"plastic", {0.8f, 0.8f, 0.78f, 1}},
    {"porcelain", {0.85f, 0.9f, 0.95f, 1}}, {"globe", {0.2f, 0.4f, 0.7f, 1}},
    {"charcoal", {0.15f, 0.15f, 0.15f, 1}}, {"chalkboard", {0.1f, 0.25f, 0.15f, 1}},
    {"lampshade", {0.85f, 0.8f, 0.6f, 1}},  {"hair", {0.02f, 0.02f, 0.02f, 1}},
    {"robe", {0.12f, 0.08f, 0.15f, 1}},     {"fur", {0.3f, 0.22f, 0.15f, 1}},
    {"teeth", {0.95f, 0.95f, 0.85f, 1}},    {"tile", {0.75f, 0.8f, 0.78f, 1}},
    {"leather", {0.32f, 0.18f, 0.1f, 1}},
    {"glow", {1.0f, 0.85f, 0.3f, 1}, "Unlit/Color"},
    {"flame", {1.0f, 0.6f, 0.1f, 1}, "Unlit/Color"},
    {"bulb", {1.0f, 0.95f, 0.8f, 1}, "Unlit/Color"},
    {"screen", {0.1f, 0.2f, 0.8f, 1}, "Unlit/Color"},
    {"static", {0.7f, 0.7f, 0.7f, 1}, "Unlit/Color"},
    {"xray", {0.8f, 0.9f, 1.0f, 1}, "Unlit/Color"},
    {"eyeglow", {1.0f, 0.1f, 0.05f, 1}, "Unlit/Color"},
    {"void", {0.02f, 0.0f, 0.05f, 1}, "Unlit/Color"},
    {"glass", {0.7f, 0.85f, 0.9f, 0.6f}, "Unlit/Transparent"},
    {"portal", {0.5f, 0.1f, 0.9f, 0.7f}, "Unlit/Transparent"},
    {"witchglow", {0.3f, 1.0f, 0.4f, 0.35f}, "Unlit/Transparent"},
    {"charlie", {0.75f, 0.8f, 0.85f, 1}, "Transparent/Faded"},  // faded by Charlie's opacity
    {"shadow", {0.0f, 0.0f, 0.0f, 0.85f}, "Unlit/Transparent"},
    {"map", {0.85f, 0.8f, 0.65f, 1}, "Unlit/Color"},
};

// Walls, floors and ceilings per level: a dark old house, a green-tiled hospital, a school. The
// pictures are content/textures (tools/textures draws them); the colour tints them.
struct Building {
    const char* level;
    glm::vec4 wall, floor, ceiling;
    const char* wallTexture;
    const char* floorTexture;
    const char* ceilingTexture;
};
const Building kBuildings[] = {
    {"Mansion", {0.8f, 0.8f, 0.8f, 1}, {0.8f, 0.8f, 0.8f, 1}, {0.75f, 0.75f, 0.75f, 1},
     "mansion-wall.png", "mansion-floor.png", "mansion-ceiling.png"},
    {"Hospital", {0.85f, 0.85f, 0.85f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.85f, 0.85f, 0.85f, 1},
     "hospital-wall.png", "hospital-floor.png", "hospital-ceiling.png"},
    {"School", {0.85f, 0.85f, 0.85f, 1}, {0.85f, 0.85f, 0.85f, 1}, {0.85f, 0.85f, 0.85f, 1},
     "school-wall.png", "school-floor.png", "school-ceiling.png"},
};
constexpr float kWallPictureHeight = 3.0f;  ///< a wall picture covers this from the floor up [m]
constexpr float kTileMetres = 1.0f;         ///< every surface picture is a metre across [m]
// clang-format on

std::shared_ptr<engine::Material> Make(const std::string& name, const glm::vec4& colour,
                                       const char* shader) {
    auto material = std::make_shared<engine::Material>(std::string(shader));
    material->SetName(name);
    material->SetColor(colour);
    return material;
}

// One loaded copy of each surface picture; a missing one is logged once and the surface stays
// plain.
std::shared_ptr<engine::Texture2D> Picture(const std::string& file) {
    // Lives until the program ends, so a second level build reuses the textures of the first. The
    // key is the full path, so the same file name under another textures folder counts as another
    // picture.
    static std::map<std::filesystem::path, std::shared_ptr<engine::Texture2D>> loaded;
    const std::filesystem::path path = LevelKinds::TexturesFolder() / file;
    auto found = loaded.find(path);
    if (found == loaded.end()) {
        engine::Texture2D::LoadResult load = engine::Texture2D::LoadFromFile(path);
        if (!load.texture)
            spdlog::error("{}", load.error);
        // A failed load is stored too, as a null pointer. Later calls find that entry and return
        // null without trying the disk again.
        found = loaded.emplace(path, load.texture).first;
    }
    return found->second;
}

// Without a picture neither the texture nor the tiling is set, and the tint alone colours the
// surface.
std::shared_ptr<engine::Material> Surface(const std::string& name, const glm::vec4& colour,
                                          const char* picture, float pictureHeight) {
    std::shared_ptr<engine::Material> material = Make(name, colour, "Standard");
    if (std::shared_ptr<engine::Texture2D> texture = Picture(picture)) {
        material->SetMainTexture(texture);
        // Metres across go in x and metres of height in z: a wall gets {1, 0, 3, 0}, a floor or
        // ceiling {1, 0, 1, 0}. SetColor carries these as plain numbers, not as a colour.
        material->SetColor(engine::Material::kWorldTile, {kTileMetres, 0.0f, pictureHeight, 0.0f});
    }
    return material;
}

}  // namespace

// Must accept the same names that Get has a branch for. A surface added to Get alone would be
// refused by the catalogue check, and one added here alone would come out magenta.
bool LevelPalette::Knows(const std::string& name) {
    if (name == "wall" || name == "floor" || name == "ceiling" || name == "stairs")
        return true;
    for (const Paint& paint : kPaints) {
        if (name == paint.name)
            return true;
    }
    return false;
}

LevelPalette::LevelPalette(const std::string& levelName) : levelName_(levelName) {}

// Because the material is shared, a change made to the returned one shows on everything that uses
// the name. Floor and stairs look alike but are two materials, since the cache goes by name.
std::shared_ptr<engine::Material> LevelPalette::Get(const std::string& name) {
    if (auto found = materials_.find(name); found != materials_.end())
        return found->second;
    std::shared_ptr<engine::Material> made;
    // The table comes before the surfaces, so a paint named wall would replace the wall of every
    // building.
    for (const Paint& paint : kPaints) {
        if (name == paint.name)
            made = Make(name, paint.colour, paint.shader);
    }
    if (!made) {
        // A level name that matches no row keeps this first one, the Mansion look.
        const Building* building = &kBuildings[0];
        for (const Building& each : kBuildings) {
            if (levelName_ == each.level)
                building = &each;
        }
        if (name == "wall")
            made = Surface(name, building->wall, building->wallTexture, kWallPictureHeight);
        else if (name == "floor" || name == "stairs")
            made = Surface(name, building->floor, building->floorTexture, 1.0f);
        else if (name == "ceiling")
            made = Surface(name, building->ceiling, building->ceilingTexture, 1.0f);
        else
            made = Make(name, {1.0f, 0.0f, 1.0f, 1.0f}, "Standard");
    }
    materials_[name] = made;
    return made;
}

}  // namespace game
