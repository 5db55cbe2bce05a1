// The object catalogue is the one place a kind is described: a colour or a size changed in its
// file shows in the level the game builds and in the pick-up animation alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture2D.h"
#include "game/core/GameState.h"
#include "game/house/lights/FlickeringTube.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelObjectSettings.h"
#include "game/levels/LevelPalette.h"
#include "game/round/CollectibleAnimationHandler.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/FindInLoadedScenes.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace {

namespace fs = std::filesystem;

// Goes through the stream buffer, so line breaks and blanks come back as they stand in the file. A
// file that cannot be opened gives an empty string and no error here; the edits then find nothing
// to replace, and that is where the test fails.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Changes the first occurrence alone, so the searched text has to be long enough to single out its
// line. EXPECT is used because ASSERT needs a function returning void; when the text is absent the
// test is marked as failed and the string is returned unchanged.
std::string Replace(std::string text, const std::string& find, const std::string& replace) {
    const std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos)
        text.replace(at, find.size(), replace);
    return text;
}

// The shipped content with its own copy of the catalogue, one kind file rewritten.
fs::path ContentWithKind(const fs::path& root, const std::string& kind,
                         const std::vector<std::pair<std::string, std::string>>& edits) {
    // The copy is made cheaply: entries of the shipped content are linked into the new folder, and
    // "kinds" alone is copied for real. Writing to a kind file through a link would change the
    // shipped catalogue itself, so "kinds" must stay out of the linking.
    const fs::path shipped = NOKTHAR_CONTENT_DIR;
    const fs::path content = root / "content";
    fs::create_directories(content);
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "kinds")
            fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    }
    fs::copy(shipped / "kinds", content / "kinds");
    const fs::path file = content / "kinds" / (kind + ".kind");
    std::string text = Read(file);
    // Edits apply in order, each to the result of the one before, so a later one can match text
    // that an earlier one put in.
    for (const auto& [find, replace] : edits)
        text = Replace(text, find, replace);
    // The stream is a temporary that closes at the end of this statement, so the rewritten kind is
    // on disk before the folder is handed to the game.
    std::ofstream(file, std::ios::trunc) << text;
    return content;
}

// What a model shows: each drawn part's colour and size, in building order.
struct Look {
    // Equality is the defaulted one and compares the floats exactly. That suits two models built
    // from the same catalogue entry, where even a small difference means they took their values
    // from different places.
    glm::vec4 colour;
    glm::vec3 size;
    bool operator==(const Look&) const = default;
};

// Collects the renderers of the model and its children, then drops those whose own object is
// switched off. The test looks at the part's own flag, not its parents', so a template kept
// inactive as a whole would still list its parts. The order of the result matters, because callers
// compare whole lists.
std::vector<Look> LookOf(const engine::GameObject& model) {
    std::vector<engine::MeshRenderer*> renderers;
    model.GetComponentsInChildren(renderers, true);
    std::vector<Look> looks;
    for (engine::MeshRenderer* renderer : renderers) {
        if (renderer->gameObject().activeSelf())
            looks.push_back({renderer->material().color(), renderer->transform().localScale()});
    }
    return looks;
}

class KindCatalogueSceneTest : public ::testing::Test {
protected:
    // The catalogue is reached through static functions and outlives the fixture, so the shipped
    // one is loaded again; otherwise a kind edited by one test would still be in force in the
    // next. The body runs before the members are destroyed, so the game shuts down while the
    // runtime and both directories still exist.
    ~KindCatalogueSceneTest() override {
        game::ShutdownGame();
        game::LevelKinds::Load(NOKTHAR_CONTENT_DIR);
    }

    void StartMansion(const fs::path& content) { Start(content, game::Level::Mansion); }
    // The level has to be chosen before the round starts, since the round is built from it. The 30
    // frames let the new objects start up before a test looks at them. A test that calls this in a
    // loop shuts the game down at the end of each pass, because the same runtime is used again.
    void Start(const fs::path& content, game::Level level) {
        game::InstallGame(runtime, {data.path(), content});
        game::GameState::level = level;
        game::StartRoundNow();
        runtime.StepFrames(30);
    }

    // Members are destroyed in reverse order: the runtime goes first, then the directories it was
    // given, and the environment last.
    testsupport::GameTestEnvironment environment;
    testsupport::TemporaryDataDirectory data{"catalogue"};
    testsupport::TemporaryDataDirectory root{"catalogue-content"};
    engine::Runtime runtime;
};

TEST_F(KindCatalogueSceneTest, ABagRecolouredInItsFileIsRecolouredInTheLevelAndInFlight) {
    // Size and colour are changed in one edit, so the new label differs from the shipped one in
    // both values that a Look holds.
    const fs::path content =
        ContentWithKind(root.path(), "MoneyBag",
                        {{"size=0.16,0.16,0.02 colour=gold", "size=0.2,0.2,0.03 colour=blood"}});
    StartMansion(content);

    engine::GameObject* bag = engine::GameObject::FindWithTag("MoneyBag");
    ASSERT_NE(bag, nullptr);
    auto* animations = engine::FindObjectOfType<game::CollectibleAnimationHandler>();
    ASSERT_NE(animations, nullptr);
    ASSERT_NE(animations->bagTemplate.Get(), nullptr);

    // The bag's own parts come first; behaviour may hang more on it (its Halloween sweets).
    const std::vector<Look> inFlight = LookOf(*animations->bagTemplate.Get());
    // One drawn part is expected for each part in the catalogue entry. This also gives the length
    // to which the level's bag is cut below, so that extra parts hung on it do not spoil the
    // comparison.
    ASSERT_EQ(inFlight.size(), game::LevelKinds::Find("MoneyBag")->parts.size());
    std::vector<Look> inLevel = LookOf(*bag);
    ASSERT_GE(inLevel.size(), inFlight.size());
    inLevel.resize(inFlight.size());
    EXPECT_EQ(inLevel, inFlight);
    // The expected colours are looked up by name in the Mansion's palette, so a changed shade of
    // "blood" or "gold" does not break the test.
    game::LevelPalette palette("Mansion");
    const Look label{palette.Get("blood")->color(), {0.2f, 0.2f, 0.03f}};
    EXPECT_NE(std::find(inLevel.begin(), inLevel.end(), label), inLevel.end())
        << "the edited label is on the bag";
    // Checking the template is enough here: the level bag's leading parts have just been compared
    // with it.
    const Look shippedLabel{palette.Get("gold")->color(), {0.16f, 0.16f, 0.02f}};
    EXPECT_EQ(std::find(inFlight.begin(), inFlight.end(), shippedLabel), inFlight.end())
        << "nothing of the old label is left in flight";
}

TEST_F(KindCatalogueSceneTest, TheKeyThatFliesIsTheKeyInTheSafe) {
    StartMansion(NOKTHAR_CONTENT_DIR);
    engine::GameObject* key = testsupport::FindInLoadedScenes("BasementKey");
    ASSERT_NE(key, nullptr) << "the Mansion's safe holds the key";
    auto* animations = engine::FindObjectOfType<game::CollectibleAnimationHandler>();
    ASSERT_NE(animations, nullptr);
    ASSERT_NE(animations->keyTemplate.Get(), nullptr);
    const std::vector<Look> inSafe = LookOf(*key);
    // Two empty lists would compare equal, so the key must have at least one drawn part for the
    // next check to mean something.
    EXPECT_FALSE(inSafe.empty());
    EXPECT_EQ(inSafe, LookOf(*animations->keyTemplate.Get()));
}

// The furniture a player meets, per level: each drawn by the model file its kind names.
struct Furnished {
    game::Level level;
    std::vector<std::string> kinds;
};

TEST_F(KindCatalogueSceneTest, FurnitureIsDrawnWithTheModelsItsKindsName) {
    const std::vector<Furnished> levels = {
        {game::Level::Mansion,
         {"Bed", "Wardrobe", "Cupboard", "Toilet", "StaticTv", "Sofa", "Shelf", "Table", "Safe",
          "Lamp"}},
        {game::Level::Hospital, {"HospitalBed", "Wardrobe", "Toilet", "Desk", "Sofa", "StaticTv"}},
        {game::Level::School,
         {"SchoolDesk", "Wardrobe", "Toilet", "Desk", "Shelf", "Piano", "StaticTv"}},
    };
    for (const Furnished& furnished : levels) {
        SCOPED_TRACE(game::ToString(furnished.level));
        Start(NOKTHAR_CONTENT_DIR, furnished.level);
        std::map<std::string, int> drawn;
        // Each placed object is traced back to its catalogue entry through the kind stored in its
        // settings; objects whose kind is not in the catalogue are passed over.
        for (auto* settings : engine::FindObjectsOfType<game::LevelObjectSettings>(true)) {
            const game::LevelKind* kind = game::LevelKinds::Find(settings->kind);
            if (!kind)
                continue;
            for (const game::ModelPart& part : kind->parts) {
                if (part.mesh.empty())
                    continue;
                // The model is fetched through the shared store, so the mesh pointer obtained here
                // can be compared with the one on the placed object.
                const auto& model =
                    engine::MeshFile::Shared(game::LevelKinds::ModelsFolder() / part.mesh);
                ASSERT_NE(model.mesh, nullptr) << model.error;
                std::vector<engine::MeshRenderer*> renderers;
                settings->gameObject().GetComponentsInChildren(renderers, true);
                for (engine::MeshRenderer* renderer : renderers) {
                    // A renderer counts when it holds that very mesh and has as many materials as
                    // the model has colours. With three colours in the file, a renderer with one
                    // material would not count, even with the right mesh.
                    if (renderer->mesh == model.mesh &&
                        renderer->sharedMaterials.size() == model.colours.size())
                        ++drawn[kind->name];
                }
            }
        }
        // Indexing the map creates a zero for a kind that was never counted, so furniture absent
        // from the level fails here just like furniture drawn with something else.
        for (const std::string& kind : furnished.kinds)
            EXPECT_GT(drawn[kind], 0) << kind << " is not drawn with its model";
        game::ShutdownGame();
    }
}

// Room surfaces are pictures that repeat by the metre, each storey's starting at its own floor,
// so a wainscot stands at the same height upstairs.
TEST_F(KindCatalogueSceneTest, WallsFloorsAndCeilingsArePicturesLaidByTheMetre) {
    for (game::Level level : {game::Level::Mansion, game::Level::Hospital, game::Level::School}) {
        SCOPED_TRACE(game::ToString(level));
        Start(NOKTHAR_CONTENT_DIR, level);
        auto* info = engine::FindObjectOfType<game::LevelInfo>();
        ASSERT_NE(info, nullptr);
        std::map<std::string, int> textured;
        // Keyed by the height at which a wall's picture starts. Float keys match exactly, so walls
        // of one storey have to carry the identical value or they would count as two storeys.
        std::map<float, int> wallBases;
        std::map<std::string, const engine::Texture*> pictures;
        for (auto* renderer : engine::FindObjectsOfType<engine::MeshRenderer>(true)) {
            const std::string& name = renderer->gameObject().name();
            if (name != "Wall" && name != "Floor" && name != "Ceiling" &&
                name != "CeilingUnderside")
                continue;
            const engine::Material* material = renderer->sharedMaterial();
            ASSERT_NE(material, nullptr);
            auto texture = std::dynamic_pointer_cast<engine::Texture2D>(material->mainTexture());
            ASSERT_NE(texture, nullptr) << name << " has no picture";
            EXPECT_EQ(texture->width(), 256) << "a metre of picture";
            // The tile setting is four numbers read through the colour accessor: x is checked as
            // the repeat in metres, and y is used as the height where the picture starts.
            const glm::vec4 tile = material->GetColor(engine::Material::kWorldTile);
            EXPECT_FLOAT_EQ(tile.x, 1.0f) << name << " repeats every metre";
            if (name == "Wall")
                ++wallBases[tile.y];
            // Keeps the picture of the last surface seen under each name, which is enough to tell
            // the floor's from the ceiling's.
            pictures[name] = material->mainTexture().get();
            ++textured[name];
        }
        for (const char* surface : {"Wall", "Floor", "CeilingUnderside"})
            EXPECT_GT(textured[surface], 0) << surface;
        EXPECT_NE(pictures["CeilingUnderside"], pictures["Floor"])
            << "seen from below, a floor is a ceiling";
        EXPECT_EQ(wallBases.size(), static_cast<std::size_t>(info->floorCount))
            << "one picture height per storey";
        EXPECT_EQ(wallBases.count(0.0f), 1u) << "the ground floor's starts at 0 m";
        game::ShutdownGame();
    }
}

// The Hospital and the School are dark buildings: little light reaches where no lamp shines,
// every fourth ceiling light is a failing tube that drops out and catches again, and the exit's
// sign glows through a blackout.
TEST_F(KindCatalogueSceneTest, DarkBuildingsAreLitInPoolsWithFailingTubes) {
    for (game::Level level : {game::Level::Hospital, game::Level::School}) {
        SCOPED_TRACE(game::ToString(level));
        Start(NOKTHAR_CONTENT_DIR, level);
        EXPECT_FLOAT_EQ(engine::RenderSettings::lightSet(engine::LightSetId::On).ambient.x, 0.08f);
        int ceilingLights = 0;
        for (auto* settings : engine::FindObjectsOfType<game::LevelObjectSettings>())
            ceilingLights += settings->kind == "CeilingLight" ? 1 : 0;
        const auto tubes = engine::FindObjectsOfType<game::FlickeringTube>();
        ASSERT_GT(ceilingLights, 4);
        // Adding 3 before dividing rounds up, as the first light of each group of four is a tube:
        // 5 lights give 8 / 4 = 2 tubes, 8 give 11 / 4 = 2, and 9 give 12 / 4 = 3.
        EXPECT_EQ(static_cast<int>(tubes.size()), (ceilingLights + 3) / 4);

        engine::Light* light = tubes.front()->light.Get();
        ASSERT_NE(light, nullptr);
        // Taken once the starting frames are over; both loops below measure against this value.
        const float steady = light->intensity;
        bool droppedOut = false;
        // Steps one frame at a time and stops at the first drop below half brightness, so the
        // light is still out when the second loop begins. The limit is 60 * 20 = 1200 frames.
        for (int frame = 0; frame < 60 * 20 && !droppedOut; ++frame) {
            runtime.StepFrames(1);
            droppedOut = light->intensity < steady * 0.5f;
        }
        EXPECT_TRUE(droppedOut) << "a failing tube drops out within 20 s";
        bool back = false;
        for (int frame = 0; frame < 60 * 3 && !back; ++frame) {
            runtime.StepFrames(1);
            // Exact equality is meant: the tube has to restore the stored brightness, not merely
            // come near it. The loop allows 60 * 3 = 180 frames.
            back = light->intensity == steady;
        }
        EXPECT_TRUE(back) << "and catches again at its own brightness";

        engine::GameObject* exit = engine::GameObject::FindWithTag("ExitDoor");
        ASSERT_NE(exit, nullptr);
        engine::GameObject* sign = exit->FindChild("Light");
        ASSERT_NE(sign, nullptr);
        // Belonging to both light sets is what keeps the sign lit when the building switches from
        // one set to the other.
        EXPECT_EQ(sign->GetComponent<engine::Light>()->lightSets, engine::LightSets::Both);
        game::ShutdownGame();
    }
}

}  // namespace
