// Converts the furniture of the object catalogue from Debian's sweethome3d-furniture package
// (OBJ models in zip archives) into the game's compact model files, and writes content/CREDITS
// with each model's title, author and licence:
//   convert_models tools/models/models.txt /usr/share/sweethome3d/furniture content
// Only models under CC0 (public domain) or Creative Commons Attribution 3.0 are taken; any other
// licence stops the run. Each model is turned to face +Z, laid in a 1 m box on its origin, its
// materials merged into a few coloured parts (a texture counts as its average colour) and
// simplified to the triangle budget of its line.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <meshoptimizer.h>
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#include <tiny_obj_loader.h>

#include "engine/render/MeshFile.h"

namespace fs = std::filesystem;

namespace {

// Once this many parts exist, a further colour joins the nearest one, however far off it is.
constexpr std::size_t kMaxParts = 6;     ///< coloured parts kept per model
constexpr float kSameColour = 0.08f;     ///< colours closer than this merge [0..1 RGB]
constexpr float kSimplifyError = 0.02f;  ///< of the model's size
constexpr float kSeeThrough = 0.25f;     ///< materials fainter than this are left out (glass)

// One line of the model list. The archive name comes without its .sh3f ending, and obj is spelled
// as in the catalogue, with a first character that Convert drops to get the path inside the
// archive.
struct Entry {
    std::string file;
    std::string archive;
    std::string obj;
    std::size_t triangles = 0;
};

struct CatalogueModel {
    std::string name;
    std::string creator;
    std::string rotation;  ///< nine numbers, row by row, when the model must be turned
    std::string size;      ///< width x depth x height [cm]
};

// The licence covers the whole archive and applies unless a model's own note names another.
// Records are keyed by OBJ path, which must equal Entry::obj exactly.
struct Catalogue {
    std::string licence;
    std::map<std::string, CatalogueModel> byModel;
};

// Blocks until the shell command ends; any status but 0 counts as failure. The shell sees the text
// as it stands, so paths go through Quoted first.
bool Run(const std::string& command) {
    return std::system(command.c_str()) == 0;
}

// Inside single quotes the shell treats only the quote itself as special. Each one closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The catalogues are Latin-1 text; the credits are UTF-8.
std::string FromLatin1(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            // Latin-1 codes equal Unicode code points, so a byte from 0x80 up becomes two UTF-8
            // bytes: 0xE9 (e acute) gives 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (byte >> 6));
            out += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return out;
}

// Gathers key=value lines by the number after the hash, so name#12 and creator#12 fill one record
// in whatever order they come. Other lines are skipped, except the archive's licence. A file that
// cannot be opened gives an empty catalogue, and the lookup in Convert then fails.
Catalogue ReadCatalogue(const fs::path& properties) {
    Catalogue catalogue;
    std::map<int, CatalogueModel> byIndex;
    std::map<int, std::string> models;
    std::ifstream in(properties);
    for (std::string line; std::getline(in, line);) {
        // getline keeps the carriage return of a CRLF line, which would otherwise end up in the
        // value.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = FromLatin1(line.substr(equals + 1));
        if (key == "license") {
            catalogue.licence = value;
            continue;
        }
        const std::size_t hash = key.find('#');
        if (hash == std::string::npos)
            continue;
        const std::string field = key.substr(0, hash);
        const int index = std::atoi(key.c_str() + hash + 1);
        CatalogueModel& model = byIndex[index];
        if (field == "name")
            model.name = value;
        else if (field == "creator")
            model.creator = value;
        else if (field == "modelRotation")
            model.rotation = value;
        else if (field == "model")
            models[index] = value;
        else if (field == "width" || field == "depth" || field == "height")
            model.size += (model.size.empty() ? "" : " x ") + value;
    }
    // Done after the whole file is read, since a model's other fields may follow its path. When
    // two indexes name the same path, the higher one wins.
    for (const auto& [index, path] : models)
        catalogue.byModel[path] = byIndex[index];
    return catalogue;
}

// The title and licence a model's own licence note gives, when it has one.
void ReadModelNote(const fs::path& folder, std::string& title, std::string& licence) {
    // Looks at the folder's direct entries only. Where no note gives a title or licence, the
    // caller's values stay as they were.
    for (const auto& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        if (name.find("LICENSE") == std::string::npos && name.find("license") == std::string::npos)
            continue;
        std::ifstream in(file.path());
        std::string previous;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // The 13 skipped below is the length of the searched text, opening quote included, so
            // the title is what stands between the quotes.
            const std::size_t open = line.find("downloading \"");
            if (open != std::string::npos) {
                const std::size_t close = line.find('"', open + 13);
                if (close != std::string::npos)
                    title = line.substr(open + 13, close - open - 13);
            }
            // The licence stands on the line after the one that reads exactly "Released under".
            if (previous == "Released under" && !line.empty())
                licence = line;
            previous = line;
        }
    }
}

// Matches case-sensitive wording anywhere in the text. Attribution passes only in version 3.0 and
// without a NonCommercial, ShareAlike or NoDerivs clause; an empty or unknown text is refused.
bool FreeToUse(const std::string& licence) {
    const bool publicDomain = licence.find("Public domain") != std::string::npos ||
                              licence.find("Public Domain") != std::string::npos ||
                              licence.find("CC0") != std::string::npos ||
                              licence.find("CC-0") != std::string::npos;
    const bool attribution = licence.find("Attribution 3.0") != std::string::npos &&
                             licence.find("NonCommercial") == std::string::npos &&
                             licence.find("ShareAlike") == std::string::npos &&
                             licence.find("NoDerivs") == std::string::npos;
    return publicDomain || attribution;
}

// The mean of all pixels, scaled to 0..1. An image that cannot be loaded counts as white, which
// leaves the material's diffuse colour unchanged when the caller multiplies by it.
glm::vec3 AverageColour(const fs::path& image) {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 3 asks for RGB whatever the file holds, so pixels lie three bytes apart.
    unsigned char* pixels = stbi_load(image.c_str(), &width, &height, &channels, 3);
    if (!pixels)
        return glm::vec3(1.0f);
    glm::dvec3 sum(0.0);
    const std::size_t count = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < count; ++i)
        sum += glm::dvec3(pixels[i * 3], pixels[i * 3 + 1], pixels[i * 3 + 2]);
    stbi_image_free(pixels);
    return glm::vec3(sum / (255.0 * double(std::max<std::size_t>(count, 1))));
}

// Must stay free of padding: meshoptimizer compares these as raw bytes when it welds corners, and
// stray bytes would keep equal ones apart.
struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
};

struct Part {
    glm::vec4 colour;
    std::vector<Vertex> vertices;  ///< three a triangle
};

// Three corners a triangle, each with the average normal of the faces round its position that
// turn less than a hard edge from its own face.
std::vector<Vertex> SmoothedCorners(const std::vector<glm::vec3>& positions,
                                    const std::vector<unsigned int>& indices) {
    constexpr float kHardEdge = 0.7f;  ///< cosine of 45 degrees
    const std::size_t triangles = indices.size() / 3;
    std::vector<glm::vec3> faces(triangles);
    std::vector<std::vector<std::size_t>> around(positions.size());
    for (std::size_t t = 0; t < triangles; ++t) {
        const glm::vec3& a = positions[indices[t * 3]];
        const glm::vec3& b = positions[indices[t * 3 + 1]];
        const glm::vec3& c = positions[indices[t * 3 + 2]];
        const glm::vec3 normal = glm::cross(c - a, b - a);  // clockwise fronts
        const float length = glm::length(normal);
        // A face without area gets a zero normal. Its dot product with any face is 0, below
        // kHardEdge, so it adds nothing to its neighbours' corners.
        faces[t] = length > 0.0f ? normal / length : glm::vec3(0.0f);
        for (int k = 0; k < 3; ++k)
            around[indices[t * 3 + k]].push_back(t);
    }
    std::vector<Vertex> corners;
    corners.reserve(indices.size());
    for (std::size_t t = 0; t < triangles; ++t) {
        for (int k = 0; k < 3; ++k) {
            const unsigned int index = indices[t * 3 + k];
            glm::vec3 sum(0.0f);
            for (std::size_t other : around[index]) {
                // At a cube's corner the three faces have dot products of 0, so each keeps its
                // flat normal; faces 30 degrees apart give 0.87 and blend.
                if (glm::dot(faces[other], faces[t]) >= kHardEdge)
                    sum += faces[other];
            }
            const float length = glm::length(sum);
            corners.push_back({positions[index], length > 0.0f ? sum / length : faces[t]});
        }
    }
    return corners;
}

// Takes one entry from archive to model file: unpack, check the licence, parse, group by colour,
// fit to the box, simplify, write. The first failure is reported on stderr and returns false
// before the model file or its credits line is written.
bool Convert(const Entry& entry, const fs::path& furniture, const fs::path& content,
             const fs::path& scratch, std::string& credits) {
    const fs::path archive = furniture / (entry.archive + ".sh3f");
    const fs::path unpacked = scratch / entry.archive;
    const std::string objInArchive = entry.obj.substr(1);
    const std::string folderInArchive = fs::path(objInArchive).parent_path().string();
    // Entries from the same archive share one unpacked folder, so a catalogue already there is
    // reused.
    if (!fs::exists(unpacked / "PluginFurnitureCatalog.properties") &&
        !Run("unzip -o -q " + Quoted(archive.string()) + " PluginFurnitureCatalog.properties -d " +
             Quoted(unpacked.string()))) {
        std::fprintf(stderr, "%s: cannot be opened\n", archive.c_str());
        return false;
    }
    // The quotes keep the star from the shell; unzip matches it itself, across slashes too, so
    // textures in subfolders come along.
    if (!Run("unzip -o -q " + Quoted(archive.string()) + " " + Quoted(folderInArchive + "/*") +
             " -d " + Quoted(unpacked.string()))) {
        std::fprintf(stderr, "%s: no %s in it\n", archive.c_str(), folderInArchive.c_str());
        return false;
    }
    const Catalogue catalogue = ReadCatalogue(unpacked / "PluginFurnitureCatalog.properties");
    const auto described = catalogue.byModel.find(entry.obj);
    if (described == catalogue.byModel.end()) {
        std::fprintf(stderr, "%s: %s is not in its catalogue\n", archive.c_str(),
                     entry.obj.c_str());
        return false;
    }
    const CatalogueModel& model = described->second;
    std::string title = model.name;
    std::string licence = catalogue.licence;
    // Has to come before the licence check, because the note may replace the archive's licence.
    ReadModelNote(unpacked / folderInArchive, title, licence);
    if (!FreeToUse(licence)) {
        std::fprintf(stderr, "%s: licence '%s' is neither CC0 nor CC-BY\n", entry.obj.c_str(),
                     licence.c_str());
        return false;
    }

    tinyobj::ObjReaderConfig config;
    // The face loop below takes mesh.indices three at a time and relies on this.
    config.triangulate = true;
    config.vertex_color = false;
    config.mtl_search_path = (unpacked / folderInArchive).string();
    tinyobj::ObjReader reader;
    if (!reader.ParseFromFile((unpacked / objInArchive).string(), config)) {
        std::fprintf(stderr, "%s: %s\n", entry.obj.c_str(), reader.Error().c_str());
        return false;
    }
    const tinyobj::attrib_t& attrib = reader.GetAttrib();
    const auto& materials = reader.GetMaterials();

    // The catalogue lists the matrix row by row while glm indexes by column first, hence
    // turn[column][row]. Without a rotation it stays the identity.
    glm::mat3 turn(1.0f);
    if (!model.rotation.empty()) {
        std::istringstream numbers(model.rotation);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column)
                numbers >> turn[column][row];
        }
    }
    // Our axes are left-handed with the front along +Z: mirroring X turns a right-handed model
    // that faces +Z into ours, and its counter-clockwise fronts into our clockwise ones.
    auto place = [&](const glm::vec3& p) {
        glm::vec3 turned = turn * p;
        turned.x = -turned.x;
        return turned;
    };

    // Materials by colour, the most used first.
    std::vector<glm::vec4> colourOf(materials.size() + 1, glm::vec4(0.7f, 0.7f, 0.7f, 1.0f));
    // The slot past the last material keeps its grey, for faces whose material id is missing or
    // out of range.
    for (std::size_t m = 0; m < materials.size(); ++m) {
        glm::vec3 colour(materials[m].diffuse[0], materials[m].diffuse[1], materials[m].diffuse[2]);
        if (!materials[m].diffuse_texname.empty())
            colour *= AverageColour(unpacked / folderInArchive / materials[m].diffuse_texname);
        colourOf[m] = glm::vec4(colour, materials[m].dissolve);
    }
    std::map<int, std::vector<Vertex>> byMaterial;
    for (const tinyobj::shape_t& shape : reader.GetShapes()) {
        const auto& mesh = shape.mesh;
        for (std::size_t face = 0; face < mesh.num_face_vertices.size(); ++face) {
            int material = mesh.material_ids.empty() ? -1 : mesh.material_ids[face];
            if (material < 0 || material >= static_cast<int>(materials.size()))
                material = static_cast<int>(materials.size());
            std::array<Vertex, 3> corner;
            bool haveNormals = true;
            for (int k = 0; k < 3; ++k) {
                const tinyobj::index_t index = mesh.indices[face * 3 + k];
                corner[k].position = place({attrib.vertices[3 * index.vertex_index],
                                            attrib.vertices[3 * index.vertex_index + 1],
                                            attrib.vertices[3 * index.vertex_index + 2]});
                if (index.normal_index >= 0)
                    corner[k].normal = place({attrib.normals[3 * index.normal_index],
                                              attrib.normals[3 * index.normal_index + 1],
                                              attrib.normals[3 * index.normal_index + 2]});
                else
                    haveNormals = false;
            }
            if (!haveNormals) {
                const glm::vec3 flat = glm::cross(corner[2].position - corner[0].position,
                                                  corner[1].position - corner[0].position);
                for (Vertex& each : corner)
                    each.normal = flat;
            }
            auto& list = byMaterial[material];
            list.insert(list.end(), corner.begin(), corner.end());
        }
    }

    // The parts: materials of one colour together, the faint ones (glass) left out.
    std::vector<std::pair<int, std::size_t>> order;
    for (const auto& [material, vertices] : byMaterial) {
        // Dropped before the box is measured, so a faint pane neither shows nor affects the
        // model's extent.
        if (colourOf[material].a >= kSeeThrough)
            order.push_back({material, vertices.size()});
    }
    // The largest materials go first and so set the part colours; small ones tend to come when the
    // parts are full and have to join.
    std::sort(order.begin(), order.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<Part> parts;
    for (const auto& [material, count] : order) {
        const glm::vec4 colour{glm::vec3(colourOf[material]), 1.0f};
        Part* joined = nullptr;
        float nearest = 1e9f;
        for (Part& part : parts) {
            const float distance = glm::length(glm::vec3(part.colour - colour));
            if (distance < nearest) {
                nearest = distance;
                joined = &part;
            }
        }
        // A part keeps the colour of its first material. Beside a white part, a grey of 0.97 lies
        // 0.05 away and joins it, while 0.7 lies 0.52 away and opens a new part if there is room.
        if (!joined || (nearest > kSameColour && parts.size() < kMaxParts)) {
            parts.push_back({colour, {}});
            // Taken afresh, since push_back may have moved the parts and left older pointers
            // dangling.
            joined = &parts.back();
        }
        const auto& vertices = byMaterial[material];
        joined->vertices.insert(joined->vertices.end(), vertices.begin(), vertices.end());
    }
    if (parts.empty()) {
        std::fprintf(stderr, "%s: no solid faces\n", entry.obj.c_str());
        return false;
    }

    // Into the 1 m box standing on the origin.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    std::size_t sourceTriangles = 0;
    for (const Part& part : parts) {
        sourceTriangles += part.vertices.size() / 3;
        for (const Vertex& vertex : part.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // Keeps the division below from meeting zero when a model is flat along an axis.
    const glm::vec3 extent = glm::max(high - low, glm::vec3(1e-6f));
    // Middle in x and z but bottom in y, so x and z end up in -0.5..0.5 and y in 0..1. With x from
    // 1 to 3, the centre is 2 and the edge at 3 lands on 0.5. Each axis is scaled on its own, so
    // proportions are not kept.
    const glm::vec3 centre{(low.x + high.x) * 0.5f, low.y, (low.z + high.z) * 0.5f};
    for (Part& part : parts) {
        for (Vertex& vertex : part.vertices) {
            vertex.position = (vertex.position - centre) / extent;
            const glm::vec3 normal = vertex.normal * extent;  // the inverse transpose of the scale
            const float length = glm::length(normal);
            vertex.normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
        }
    }

    engine::Mesh mesh;
    std::vector<glm::vec4> colours;
    for (const Part& part : parts) {
        // Welded by position alone, so the simplifier may collapse across the old seams; the
        // normals are made afresh after, split where faces meet at a hard edge.
        std::vector<glm::vec3> corners;
        corners.reserve(part.vertices.size());
        for (const Vertex& vertex : part.vertices)
            corners.push_back(vertex.position);
        std::vector<unsigned int> remap(corners.size());
        // Without an index buffer each corner counts as its own index, so remap, which gives each
        // corner its distinct position, serves directly as the index buffer below.
        const std::size_t unique =
            meshopt_generateVertexRemap(remap.data(), nullptr, corners.size(), corners.data(),
                                        corners.size(), sizeof(glm::vec3));
        std::vector<glm::vec3> positions(unique);
        meshopt_remapVertexBuffer(positions.data(), corners.data(), corners.size(),
                                  sizeof(glm::vec3), remap.data());
        std::vector<unsigned int> indices(remap.begin(), remap.end());
        // The part's share of the triangle budget by its share of the source, but at least 12.
        // With a budget of 1000 and 6000 source triangles, a part of 1500 gets 250. The minimum
        // can lift the total above the budget.
        const std::size_t share =
            std::max<std::size_t>(12, entry.triangles * part.vertices.size() / 3 /
                                          std::max<std::size_t>(sourceTriangles, 1));
        if (indices.size() / 3 > share) {
            std::vector<unsigned int> simplified(indices.size());
            // The output needs room for the full index count and is then cut to the count
            // returned. The error limit can stop this above the target.
            simplified.resize(meshopt_simplify(simplified.data(), indices.data(), indices.size(),
                                               &positions[0].x, positions.size(), sizeof(glm::vec3),
                                               share * 3, kSimplifyError, 0, nullptr));
            // More than half over its share, the part is simplified again from the full indices by
            // the sloppy variant, which does not preserve topology. For a share of 250 that starts
            // at 376 triangles.
            if (simplified.size() / 3 > share * 3 / 2) {
                // Grown back first, because the earlier result cut the buffer that this call needs
                // in full.
                simplified.resize(indices.size());
                simplified.resize(meshopt_simplifySloppy(
                    simplified.data(), indices.data(), indices.size(), &positions[0].x,
                    positions.size(), sizeof(glm::vec3), share * 3, 1.0f, nullptr));
            }
            // If simplifying left nothing, the part keeps its full triangles.
            if (!simplified.empty())
                indices.swap(simplified);
        }
        std::vector<Vertex> flat = SmoothedCorners(positions, indices);
        std::vector<unsigned int> welded(flat.size());
        // This time position and normal must both match, so corners at a hard edge stay separate.
        const std::size_t kept = meshopt_generateVertexRemap(
            welded.data(), nullptr, flat.size(), flat.data(), flat.size(), sizeof(Vertex));
        std::vector<Vertex> vertices(kept);
        meshopt_remapVertexBuffer(vertices.data(), flat.data(), flat.size(), sizeof(Vertex),
                                  welded.data());
        indices.assign(welded.begin(), welded.end());
        meshopt_optimizeVertexCache(indices.data(), indices.data(), indices.size(),
                                    vertices.size());
        std::vector<Vertex> fetched(vertices.size());
        // Renumbers vertices by first use in the index order, so it has to follow the cache
        // optimisation; it rewrites indices to match.
        fetched.resize(meshopt_optimizeVertexFetch(fetched.data(), indices.data(), indices.size(),
                                                   vertices.data(), vertices.size(),
                                                   sizeof(Vertex)));
        // Read before this part is appended. Its indices count from 0, so after 500 earlier
        // vertices its index 3 becomes 503.
        const auto base = static_cast<std::uint32_t>(mesh.positions.size());
        const auto start = static_cast<std::uint32_t>(mesh.indices.size());
        for (const Vertex& vertex : fetched) {
            mesh.positions.push_back(vertex.position);
            mesh.normals.push_back(vertex.normal);
        }
        for (unsigned int index : indices)
            mesh.indices.push_back(base + index);
        // One range and one colour are pushed per part, so both lists keep the same order.
        mesh.subMeshes.push_back({start, static_cast<std::uint32_t>(indices.size())});
        colours.push_back(part.colour);
    }
    const fs::path out = content / "models" / entry.file;
    fs::create_directories(out.parent_path());
    std::ofstream(out, std::ios::binary) << engine::MeshFile::Serialize(mesh, colours);
    std::printf("%-18s %6zu -> %5zu triangles, %zu parts, %s cm\n", entry.file.c_str(),
                sourceTriangles, mesh.indices.size() / 3, colours.size(), model.size.c_str());
    credits += "models/" + entry.file + ": \"" + title + "\" by " + model.creator + ", " + licence +
               ". From the " + entry.archive + " archive of Debian's " +
               "sweethome3d-furniture package (" + entry.obj + "); converted for this game: " +
               "turned, rescaled, simplified, its materials merged into plain colours.\n";
    return true;
}

}  // namespace

// Reads the whole list before converting, so a malformed line ends the run with 2 and no output. A
// failed conversion gives 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: convert_models LIST FURNITURE_DIR CONTENT_DIR\n");
        return 2;
    }
    std::ifstream list(argv[1]);
    if (!list) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    std::vector<Entry> entries;
    int lineNumber = 0;
    for (std::string line; std::getline(list, line);) {
        ++lineNumber;
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        Entry entry;
        if (!(words >> entry.file >> entry.archive >> entry.obj >> entry.triangles)) {
            std::fprintf(stderr, "%s:%d: expected FILE ARCHIVE OBJ TRIANGLES\n", argv[1],
                         lineNumber);
            return 2;
        }
        entries.push_back(entry);
    }
    const fs::path scratch = fs::temp_directory_path() / "nokthar-convert-models";
    // The name is fixed, so an interrupted run may have left an old catalogue that Convert would
    // reuse. Runs must not overlap.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    std::string credits =
        "Models in content/models, each under its own licence below. CC-BY 3.0: "
        "creativecommons.org/licenses/by/3.0; CC0: creativecommons.org/publicdomain/zero/1.0\n\n";
    bool ok = true;
    // &= does not short-circuit, so the remaining entries are still converted after a failure and
    // each reports its own.
    for (const Entry& entry : entries)
        ok &= Convert(entry, argv[2], argv[3], scratch, credits);
    fs::remove_all(scratch);
    if (!ok)
        return 1;
    // Reached only when each entry succeeded; after a failure the old CREDITS stays, though the
    // good models are already written.
    std::ofstream(fs::path(argv[3]) / "CREDITS") << credits;
    return 0;
}
