/*
 * Checks the reading of kind files, from a single text up to the folder the game ships. One sample
 * text, kChest, is first parsed whole and compared field by field, then parsed again with a single
 * edit for each mistake, where the reported line, column and wording must match. Folder loading is
 * tried on temporary directories filled by the test, including a missing model and an empty
 * folder. The last test loads the real catalogue and asks for kinds by name. Since the expected
 * positions are counted in kChest, a line added or moved there shifts the numbers in the table of
 * mistakes.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "game/levels/KindCatalogue.h"
#include "game/levels/LevelKinds.h"
#include "tests/support/TemporaryDataDirectory.h"

namespace game {
namespace {

// A kind with a bit of everything: parts, a shielded box, a child inside a child, a setting
// that moves a child, and a child that answers to a behaviour of its own.
// Line numbers of the cases below count from the first line of this text.
const std::string kChest = R"(kind Chest
tag Loot
layer Interactable
builder Furniture
collider custom size=1,0.8,0.6
height 0.5
flags reachable blocksNavigation
setting reach number
setting id integer 0 3 required
opens lid
colour body darkwood
part cube at=0,0.4,0 size=1,0.8,0.6 colour=wood name=body
part sphere at=0.1,0.2,0.3 size=0.1,0.1,0.1 colour=brass turn=90,0,0 hidden tappable
box size=1,0.8,0.6 at=0,0.4,0 shield
child lidHinge at=0,0.8,-0.3 yaw=15
  layer Doors
  from z reach
  child key at=0,0.1,0 hidden
    behaviour BasementKey
    part cube at=0,0,0 size=0.02,0.02,0.1 colour=brass
  end
end
)";

// Works on its own copy, so kChest stays whole for the next case, and replaces the first match
// only. A pattern that is not in the text fails the test, so a case cannot go stale unnoticed
// after kChest has been changed.
std::string Edit(std::string text, const std::string& find, const std::string& replace) {
    const std::size_t at = text.find(find);
    EXPECT_NE(at, std::string::npos) << find;
    if (at != std::string::npos)
        text.replace(at, find.size(), replace);
    return text;
}

TEST(KindCatalogue, AKindFileGivesTheKindItDescribes) {
    LevelErrors errors;
    // Parse() hands back a kind even when it finds mistakes, and these arrive through the errors
    // argument. Printing each one tells the reader why the comparisons below fail.
    const LevelKind kind = KindCatalogue::Parse(kChest, "Chest.kind", errors);
    for (const LevelError& error : errors)
        ADD_FAILURE() << error.ToString();
    EXPECT_EQ(kind.name, "Chest");
    EXPECT_EQ(kind.tag, "Loot");
    EXPECT_EQ(kind.layer, "Interactable");
    EXPECT_EQ(kind.builder, KindBuilder::Furniture);
    EXPECT_EQ(kind.collider, ColliderRole::Custom);
    EXPECT_EQ(kind.colliderSize, glm::vec3(1.0f, 0.8f, 0.6f));
    EXPECT_FLOAT_EQ(kind.defaultHeight, 0.5f);
    EXPECT_TRUE(kind.mustBeReachable);
    EXPECT_TRUE(kind.blocksNavigation);
    EXPECT_FALSE(kind.onCeiling);
    ASSERT_NE(kind.FindSetting("id"), nullptr);
    EXPECT_EQ(kind.FindSetting("id")->type, SettingType::Integer);
    EXPECT_TRUE(kind.FindSetting("id")->required);
    EXPECT_EQ(kind.FindSetting("id")->maximum, 3);
    EXPECT_EQ(kind.opens, "lid");
    EXPECT_EQ(kind.Colour("body", "wood"), "darkwood");
    EXPECT_EQ(kind.Colour("front", "wood"), "wood") << "an unnamed surface takes the fallback";

    // The sizes are asserted, not just expected, because the lines after them index into the lists
    // and must not run on a list that is too short.
    ASSERT_EQ(kind.parts.size(), 2u);
    EXPECT_EQ(kind.parts[0].name, "body");
    EXPECT_EQ(kind.parts[1].shape, engine::PrimitiveType::Sphere);
    EXPECT_EQ(kind.parts[1].euler, glm::vec3(90.0f, 0.0f, 0.0f));
    // The word hidden is stored the other way round, as active being false.
    EXPECT_FALSE(kind.parts[1].active);
    EXPECT_TRUE(kind.parts[1].tappable);
    ASSERT_EQ(kind.boxes.size(), 1u);
    EXPECT_TRUE(kind.boxes[0].shield);

    ASSERT_EQ(kind.children.size(), 1u);
    const ModelChild& hinge = kind.children[0];
    EXPECT_EQ(hinge.name, "lidHinge");
    EXPECT_EQ(hinge.layer, "Doors");
    EXPECT_FLOAT_EQ(hinge.yaw, 15.0f);
    // The slots follow the axes x, y, z, so "from z reach" lands in slot 2. What is kept is the
    // name of the setting, not a value.
    EXPECT_EQ(hinge.offsetSettings[2], "reach");
    // The key belongs to the hinge because the hinge's own end has not come yet; that is why the
    // kind itself has one child and not two.
    ASSERT_EQ(hinge.children.size(), 1u);
    EXPECT_EQ(hinge.children[0].behaviourKind, "BasementKey");
    EXPECT_FALSE(hinge.children[0].active);
    EXPECT_EQ(hinge.children[0].parts.size(), 1u);
}

struct BadKind {
    const char* name;
    std::string find;
    std::string replace;
    // Begins with line and column, both counted from 1. In ":12:37:" the 37 is where "colour="
    // starts: "part cube " takes 10 characters, "at=0,0.4,0 " 11 and "size=1,0.8,0.6 " 15, 36 in
    // all.
    std::string error;  ///< as printed, after the file name
};

TEST(KindCatalogue, EveryMistakeIsReportedWhereItIs) {
    // The column points at the start of the word at fault. It is 1 where a line as a whole is
    // wrong, such as a part without a colour, and it is absent where the file ends too early, as
    // there is no word to point at.
    const std::vector<BadKind> cases = {
        {"unknown colour", "colour=wood name=body", "colour=wod name=body",
         ":12:37: unknown colour 'wod'"},
        {"unknown shape", "part sphere", "part ball", ":13:6: unknown shape 'ball'"},
        {"a vector short of an axis", "at=0.1,0.2,0.3", "at=0.1,0.2",
         ":13:13: bad at '0.1,0.2': three numbers x,y,z"},
        {"a part without colour", " colour=brass turn", " turn", ":13:1: a part needs colour="},
        {"an unknown part word", "hidden tappable", "hidden glowing",
         ":13:77: unknown word 'glowing' for part"},
        {"unknown layer", "layer Doors", "layer Doorz", ":16:9: unknown layer 'Doorz'"},
        {"unknown builder", "builder Furniture", "builder Furnace",
         ":4:9: unknown builder 'Furnace'"},
        {"unknown collider role", "collider custom", "collider bouncy",
         ":5:10: unknown collider role 'bouncy'"},
        {"unknown flag", "flags reachable", "flags reachabel", ":7:7: unknown flag 'reachabel'"},
        {"upside-down range", "integer 0 3", "integer 3 0",
         ":9:20: an integer's range is two whole numbers, low then high"},
        {"unknown setting type", "reach number", "reach numeral",
         ":8:15: unknown setting type 'numeral'"},
        {"furniture that opens a window", "opens lid", "opens window",
         ":10:7: furniture opens a door, a drawer or a lid, not 'window'"},
        {"a bad axis", "from z reach", "from w reach", ":17:8: an axis is x, y or z, not 'w'"},
        {"a kind line inside a child", "  from z reach", "  tag Key",
         ":17:3: unknown line 'tag' in child 'lidHinge'"},
        {"a trigger with a shield", "at=0,0.4,0 shield", "at=0,0.4,0 trigger shield",
         ":14:1: a trigger stops nothing: it takes no shield"},
        {"a child left open", "  end\nend\n", "  end\n",
         ":21: the file ends inside child "
         "'lidHinge': 'end' is missing"},
        {"an end too many", "  end\nend\n", "  end\nend\nend\n", ":23:1: 'end' with no child open"},
        {"a name that is not the file's", "kind Chest", "kind Chest2",
         ":1:6: kind Chest2 belongs in Chest2.kind, not Chest.kind"},
        {"no kind line first", "kind Chest\n", "", ":1:1: a kind file starts with 'kind Name'"},
    };
    for (const BadKind& bad : cases) {
        SCOPED_TRACE(bad.name);
        // A fresh list for each case, so no report of an earlier mistake can satisfy a later one.
        LevelErrors errors;
        KindCatalogue::Parse(Edit(kChest, bad.find, bad.replace), "Chest.kind", errors);
        std::string all;
        for (const LevelError& error : errors)
            all += error.ToString() + "\n";
        // The expected report may stand among others, since one mistake can lead to more than one.
        // The line break at the end makes the message match to its last character, so a longer one
        // with the same beginning does not pass.
        EXPECT_NE(all.find("Chest.kind" + bad.error + "\n"), std::string::npos) << all;
    }
}

void Write(const std::filesystem::path& file, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the folder is loaded.
    std::ofstream(file) << text;
}

TEST(KindCatalogue, AFolderOfKindsIsTheCatalogue) {
    testsupport::TemporaryDataDirectory folder("kinds");
    Write(folder.path() / "Chest.kind", kChest);
    Write(folder.path() / "Node.kind", "kind Node\ntag node\nflags reachable\n");
    // The content would be refused as a kind, so a loader that read this file would report an
    // error.
    Write(folder.path() / "notes.txt", "not a kind\n");
    const KindCatalogue catalogue = KindCatalogue::LoadFolder(folder.path());
    EXPECT_TRUE(catalogue.ok());
    ASSERT_EQ(catalogue.kinds.size(), 2u) << "only .kind files count";
    // Chest is expected ahead of Node, so the loader has to give the kinds in a fixed order.
    EXPECT_EQ(catalogue.kinds[0].name, "Chest");
    ASSERT_NE(catalogue.Find("Node"), nullptr);
    EXPECT_TRUE(catalogue.Find("Node")->mustBeReachable);
    EXPECT_EQ(catalogue.Find("Node")->file, (folder.path() / "Node.kind").string());

    // A model the catalogue names must be in the models folder beside it, and load.
    Write(folder.path() / "Bed.kind", "kind Bed\npart mesh=bed.mesh size=1,1,2\n");
    const KindCatalogue missingModel = KindCatalogue::LoadFolder(folder.path());
    // Exactly one error also shows that the two good kinds in the folder are not blamed for the
    // bad one.
    ASSERT_EQ(missingModel.errors.size(), 1u);
    EXPECT_EQ(missingModel.errors[0].line, 2);
    // Column 6 is where "mesh=bed.mesh" starts, right after "part ".
    EXPECT_EQ(missingModel.errors[0].column, 6);
    // Only the beginning is compared; the reason that follows the colon is left open.
    EXPECT_NE(missingModel.errors[0].message.find("model bed.mesh: "), std::string::npos);

    testsupport::TemporaryDataDirectory empty("nokinds");
    const KindCatalogue none = KindCatalogue::LoadFolder(empty.path());
    // A folder without kinds is reported as an error and does not pass for a catalogue that merely
    // has no entries.
    ASSERT_EQ(none.errors.size(), 1u);
    EXPECT_EQ(none.errors[0].message, "the kinds folder holds no .kind file");
}

TEST(KindCatalogue, TheShippedCatalogueIsSoundAndNamesOnlyKnownColours) {
    const KindCatalogue shipped =
        KindCatalogue::LoadFolder(LevelKinds::Folder(NOKTHAR_CONTENT_DIR));
    for (const LevelError& error : shipped.errors)
        ADD_FAILURE() << error.ToString();
    // What the level files and the game's builders ask for by name.
    for (const char* name : {"PlayerStart", "MoneyBag", "Eye", "Meat", "Safe", "SafeFragment",
                             "Saw", "ExitDoor", "Door", "Cupboard", "Toilet", "CeilingLight"})
        EXPECT_NE(shipped.Find(name), nullptr) << name;
    // The loop above only records a missing name and goes on, so Safe is asserted again before its
    // pointer is used.
    ASSERT_NE(shipped.Find("Safe"), nullptr);
    EXPECT_NE(shipped.Find("Safe")->FindChild("BasementKey"), nullptr)
        << "the pick-up animation flies the key from the safe";
}

}  // namespace
}  // namespace game
