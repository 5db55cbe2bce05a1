/*
 * Reads text files that each describe one kind of level object and gathers them into a catalogue.
 * LoadFolder finds and sorts the files and passes each text to Parse, which runs a KindReader over
 * it line by line: split into words, dispatch on the first word, store in the LevelKind. Mistakes
 * do not stop the reading; they are appended to a shared error list with file, line and column, so
 * one load reports as many as it can. A kind that comes back may therefore be incomplete, and the
 * error list tells whether it is.
 */
#include "game/levels/KindCatalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/BoundedFile.h"
#include "engine/render/MeshFile.h"
#include "game/levels/LevelLayers.h"
#include "game/levels/LevelPalette.h"

namespace game {

namespace {

// A kind is a screenful of text; anything far larger is the wrong file.
constexpr std::uintmax_t kMaxKindFileBytes = 256u << 10;  ///< [bytes]

// The column travels with the text so that an error can point at the word itself.
struct Word {
    std::string text;
    int column = 0;  ///< 1-based
};

// Cuts a line at spaces and tabs. An empty line or one with only a comment gives no words, and
// Read then skips it while still counting it.
std::vector<Word> Split(std::string_view line) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        // Tested only where a word begins: in "part cube // seat" the rest is dropped, while
        // "a//b" stays one word.
        if (line.compare(at, 2, "//") == 0)
            break;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        words.push_back({std::string(line.substr(start, at - start)), static_cast<int>(start) + 1});
    }
    return words;
}

// The whole text must be one finite number. "1.5m" fails because parsing stops before the end, and
// "inf" and "nan" parse but fail the finite test. An empty text fails too.
std::optional<float> ToNumber(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Like ToNumber, but "2.0" is refused, since parsing stops at the point, and so is a value too
// large for an int.
std::optional<int> ToInteger(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Takes exactly three numbers with two commas and no spaces, since Split would already have cut
// the word at a space.
std::optional<glm::vec3> ToVector(std::string_view text) {
    glm::vec3 value{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = text.find(',');
        const bool last = axis == 2;
        // A comma must follow the first two numbers and none the third. "1,2" fails at the second
        // number, which has no comma after it, and "1,2,3,4" at the third, which has one.
        if (last != (comma == std::string_view::npos))
            return std::nullopt;
        const std::optional<float> number = ToNumber(text.substr(0, comma));
        if (!number)
            return std::nullopt;
        value[axis] = *number;
        if (!last)
            text.remove_prefix(comma + 1);
    }
    return value;
}

std::optional<engine::PrimitiveType> ShapeNamed(const std::string& word) {
    if (word == "cube")
        return engine::PrimitiveType::Cube;
    if (word == "sphere")
        return engine::PrimitiveType::Sphere;
    if (word == "cylinder")
        return engine::PrimitiveType::Cylinder;
    if (word == "capsule")
        return engine::PrimitiveType::Capsule;
    return std::nullopt;
}

std::optional<ColliderRole> RoleNamed(const std::string& word) {
    if (word == "none")
        return ColliderRole::None;
    if (word == "tap")
        return ColliderRole::Tap;
    if (word == "solid")
        return ColliderRole::Solid;
    if (word == "trigger")
        return ColliderRole::Trigger;
    if (word == "custom")
        return ColliderRole::Custom;
    return std::nullopt;
}

// Names match exactly, capitals included. A new builder needs a row here before a kind file can
// name it.
std::optional<KindBuilder> BuilderNamed(const std::string& word) {
    static const std::pair<const char*, KindBuilder> kBuilders[] = {
        {"Parts", KindBuilder::Parts},         {"PlayerStart", KindBuilder::PlayerStart},
        {"Furniture", KindBuilder::Furniture}, {"Door", KindBuilder::Door},
        {"ExitDoor", KindBuilder::ExitDoor},   {"Light", KindBuilder::Light},
        {"Volume", KindBuilder::Volume},       {"MapFragment", KindBuilder::MapFragment},
        {"FloorMap", KindBuilder::FloorMap},
    };
    for (const auto& [name, builder] : kBuilders) {
        if (word == name)
            return builder;
    }
    return std::nullopt;
}

std::optional<SettingType> SettingTypeNamed(const std::string& word) {
    if (word == "text")
        return SettingType::Text;
    if (word == "number")
        return SettingType::Number;
    if (word == "integer")
        return SettingType::Integer;
    if (word == "flag")
        return SettingType::Flag;
    return std::nullopt;
}

bool IsLevelLayer(const std::string& name) {
    return std::find(LevelLayers::kNames.begin(), LevelLayers::kNames.end(), name) !=
           LevelLayers::kNames.end();
}

// Holds the state of reading one file: the kind so far, the open children and the line number. It
// serves for one Read only, because Read moves the kind out.
class KindReader {
public:
    KindReader(const std::string& file, LevelErrors& errors) : file_(file), errors_(errors) {}

    LevelKind Read(std::string_view text) {
        kind_.file = file_;
        std::size_t start = 0;
        // The test is <= so that an empty last line is still met and handled below. For "a\n" the
        // second pass starts at 2, the text's size, finds an empty line and leaves without
        // counting it.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            // Files with Windows line ends would otherwise carry a carriage return in each line's
            // last word.
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            if (line.empty() && end == text.size())
                break;  // the newline that ends the last line
            ++line_;
            const std::vector<Word> words = Split(line);
            if (!words.empty())
                ReadLine(words);
            if (end == text.size())
                break;
            start = end + 1;
        }
        // Only the innermost open child is named, at the last line read, however many lack their
        // 'end'.
        if (!open_.empty())
            errors_.push_back(
                {file_, line_, 0,
                 "the file ends inside child '" + open_.back()->name + "': 'end' is missing"});
        if (kind_.name.empty())
            errors_.push_back({file_, 0, 0, "the file names no kind: 'kind Name' is missing"});
        // The name check applies only when the given file name ends in .kind, so text parsed under
        // another label skips it. Column 6 is where the name stands after "kind " at the margin.
        const std::string stem = std::filesystem::path(file_).stem().string();
        if (!kind_.name.empty() && std::filesystem::path(file_).extension() == ".kind" &&
            stem != kind_.name)
            errors_.push_back({file_, kindLine_, 6,
                               "kind " + kind_.name + " belongs in " + kind_.name + ".kind, not " +
                                   stem + ".kind"});
        return std::move(kind_);
    }

private:
    // Uses the line being read, so it suits only errors found while that line is handled; Read
    // builds its end-of-file errors itself.
    void Error(const Word& at, std::string message) {
        errors_.push_back({file_, line_, at.column, std::move(message)});
    }

    // The part, box and child lists that the next line adds to: the open child's, or the kind's.
    std::vector<ModelPart>& Parts() { return open_.empty() ? kind_.parts : open_.back()->parts; }
    std::vector<ModelBox>& Boxes() { return open_.empty() ? kind_.boxes : open_.back()->boxes; }
    std::vector<ModelChild>& Children() {
        return open_.empty() ? kind_.children : open_.back()->children;
    }

    // The count includes the line's first word, so 2 means one value. Too many words are refused
    // just like too few.
    bool Expect(const std::vector<Word>& words, std::size_t count, const char* usage) {
        if (words.size() == count)
            return true;
        Error(words[0], std::string("'") + words[0].text + "' takes " + usage);
        return false;
    }

    std::optional<float> Number(const Word& word, const std::string& what) {
        std::optional<float> value = ToNumber(word.text);
        if (!value)
            Error(word, "bad number '" + word.text + "' for " + what);
        return value;
    }

    // key=value words from `first` on; bare words are flags. Unknown keys are refused.
    struct Options {
        // Each value is the text after '=', but its column is that of the whole word, so errors
        // point at the key.
        std::map<std::string, Word> values;
        std::set<std::string> flags;
    };
    // Accepts the words in any order and keeps going after a bad one. words[0] must be the line's
    // own keyword, as the messages name it.
    Options ReadOptions(const std::vector<Word>& words, std::size_t first,
                        std::initializer_list<const char*> keys,
                        std::initializer_list<const char*> flags) {
        Options options;
        for (std::size_t i = first; i < words.size(); ++i) {
            const Word& word = words[i];
            const std::size_t equals = word.text.find('=');
            const std::string key =
                equals == std::string::npos ? word.text : word.text.substr(0, equals);
            const bool isKey = std::any_of(keys.begin(), keys.end(),
                                           [&](const char* each) { return key == each; });
            const bool isFlag = std::any_of(flags.begin(), flags.end(),
                                            [&](const char* each) { return key == each; });
            // Three conditions sort the words: "size=1,1,1" is stored, "size" and "size=" are told
            // they need a value, and "hidden=1" counts as unknown because a flag takes none.
            if (equals != std::string::npos && isKey && equals + 1 < word.text.size()) {
                // On a repeated key emplace changes nothing, so the first value stands.
                if (!options.values.emplace(key, Word{word.text.substr(equals + 1), word.column})
                         .second)
                    Error(word, "'" + key + "' given twice");
            } else if (equals == std::string::npos && isFlag) {
                options.flags.insert(key);
            } else if (isKey) {
                Error(word, "'" + key + "' needs a value: " + key + "=...");
            } else {
                Error(word, "unknown word '" + word.text + "' for " + words[0].text);
            }
        }
        return options;
    }

    // Returns nothing both for a missing key and for a malformed value, but only the second is
    // reported. A caller that must tell them apart has to look in the options, as ReadBox does.
    std::optional<glm::vec3> VectorOption(const Options& options, const char* key) {
        const auto found = options.values.find(key);
        if (found == options.values.end())
            return std::nullopt;
        std::optional<glm::vec3> value = ToVector(found->second.text);
        if (!value)
            Error(found->second,
                  std::string("bad ") + key + " '" + found->second.text + "': three numbers x,y,z");
        return value;
    }

    // An unknown colour is reported but still returned, so the rest of the line can be read.
    std::string Colour(const Word& word) {
        if (!LevelPalette::Knows(word.text))
            Error(word, "unknown colour '" + word.text + "'");
        return word.text;
    }

    // Part, box and child lines mean the same at any depth and are tested first; what remains
    // depends on whether a child is open. 'end' is handled before the check for the kind's name.
    void ReadLine(const std::vector<Word>& words) {
        const std::string& head = words[0].text;
        if (head == "end") {
            if (open_.empty())
                Error(words[0], "'end' with no child open");
            else
                open_.pop_back();
            return;
        }
        if (kind_.name.empty() && head != "kind") {
            Error(words[0], "a kind file starts with 'kind Name'");
            // A placeholder, so that the lines after this one do not each repeat the error.
            kind_.name = "?";
        }
        if (head == "part")
            ReadPart(words);
        else if (head == "box")
            ReadBox(words);
        else if (head == "child")
            OpenChild(words);
        else if (!open_.empty())
            ReadChildLine(words);
        else
            ReadKindLine(words);
    }

    // Handles the lines that describe the kind itself, reached only with no child open. For lines
    // with a single value, such as tag or height, a later one replaces an earlier one.
    void ReadKindLine(const std::vector<Word>& words) {
        const std::string& head = words[0].text;
        if (head == "kind") {
            if (Expect(words, 2, "the kind's name")) {
                if (!kind_.name.empty())
                    Error(words[0], "one kind to a file");
                kind_.name = words[1].text;
                kindLine_ = line_;
            }
        } else if (head == "tag") {
            if (Expect(words, 2, "one tag"))
                kind_.tag = words[1].text;
        } else if (head == "layer") {
            kind_.layer = Layer(words);
        } else if (head == "builder") {
            if (Expect(words, 2, "one builder name")) {
                // An unknown name leaves the builder as it was.
                if (auto builder = BuilderNamed(words[1].text))
                    kind_.builder = *builder;
                else
                    Error(words[1], "unknown builder '" + words[1].text + "'");
            }
        } else if (head == "collider") {
            ReadCollider(words);
        } else if (head == "height") {
            if (Expect(words, 2, "one height [m]")) {
                if (auto value = Number(words[1], "height"))
                    kind_.defaultHeight = *value;
            }
        } else if (head == "flags") {
            ReadFlags(words);
        } else if (head == "setting") {
            ReadSetting(words);
        } else if (head == "colour") {
            if (Expect(words, 3, "a surface and a colour: colour body darkwood"))
                kind_.colours[words[1].text] = Colour(words[2]);
        } else if (head == "opens") {
            if (Expect(words, 2, "door, drawer or lid")) {
                if (words[1].text != "door" && words[1].text != "drawer" && words[1].text != "lid")
                    Error(words[1],
                          "furniture opens a door, a drawer or a lid, not '" + words[1].text + "'");
                kind_.opens = words[1].text;
            }
        } else if (head == "leaves") {
            if (Expect(words, 2, "1 or 2")) {
                // A number that fails to parse and one out of range share one message, and the
                // stored count is then left alone.
                const std::optional<int> leaves = ToInteger(words[1].text);
                if (!leaves || (*leaves != 1 && *leaves != 2))
                    Error(words[1], "a door has 1 or 2 leaves, not '" + words[1].text + "'");
                else
                    kind_.leaves = *leaves;
            }
        } else if (head == "light") {
            const Options options =
                ReadOptions(words, 1, {"at", "range", "intensity", "colour"}, {"emergency"});
            // Set by the line's mere presence: a bare "light" is enough, and options not given
            // keep the values LevelKind already holds.
            kind_.hasLight = true;
            if (auto at = VectorOption(options, "at"))
                kind_.lightOffset = *at;
            // A light's colour is three numbers, unlike the palette names that parts and surfaces
            // take.
            if (auto colour = VectorOption(options, "colour"))
                kind_.lightColour = *colour;
            if (auto range = options.values.find("range"); range != options.values.end()) {
                if (auto value = Number(range->second, "range"))
                    kind_.lightRange = *value;
            }
            if (auto intensity = options.values.find("intensity");
                intensity != options.values.end()) {
                if (auto value = Number(intensity->second, "intensity"))
                    kind_.lightIntensity = *value;
            }
            kind_.lightInBlackout = options.flags.contains("emergency");
        } else {
            Error(words[0], "unknown line '" + head + "'");
        }
    }

    // Layer names may contain spaces, so the words are joined again with one space each: "layer
    // Big  Door" gives "Big Door". An unknown name is reported at its first word and still
    // returned.
    std::string Layer(const std::vector<Word>& words) {
        if (words.size() < 2) {
            Error(words[0], "'layer' takes a layer name");
            return "Default";
        }
        std::string name = words[1].text;
        for (std::size_t i = 2; i < words.size(); ++i)
            name += " " + words[i].text;
        if (!IsLevelLayer(name))
            Error(words[1], "unknown layer '" + name + "'");
        return name;
    }

    void ReadCollider(const std::vector<Word>& words) {
        if (words.size() < 2) {
            Error(words[0], "'collider' takes a role: none, tap, solid, trigger or custom");
            return;
        }
        if (auto role = RoleNamed(words[1].text))
            kind_.collider = *role;
        else
            Error(words[1], "unknown collider role '" + words[1].text + "'");
        // Read even after an unknown role, so that a bad size on the same line is reported as
        // well.
        const Options options = ReadOptions(words, 2, {"size"}, {});
        if (auto size = VectorOption(options, "size"))
            kind_.colliderSize = *size;
    }

    // Flags can only be switched on, so their order does not matter and a repeat changes nothing.
    // Several lines add up.
    void ReadFlags(const std::vector<Word>& words) {
        for (std::size_t i = 1; i < words.size(); ++i) {
            const std::string& flag = words[i].text;
            if (flag == "reachable")
                kind_.mustBeReachable = true;
            else if (flag == "blocksNavigation")
                kind_.blocksNavigation = true;
            else if (flag == "onCeiling")
                kind_.onCeiling = true;
            else if (flag == "doorway")
                kind_.doorway = true;
            else if (flag == "leftOutOfScenes")
                kind_.leftOutOfScenes = true;
            else if (flag == "bodyFromParts")
                kind_.bodyFromParts = true;
            else
                Error(words[i], "unknown flag '" + flag + "'");
        }
    }

    // setting KEY TYPE [MIN MAX] [required]
    void ReadSetting(const std::vector<Word>& words) {
        if (words.size() < 3) {
            Error(words[0], "'setting' takes a key and a type: text, number, integer or flag");
            return;
        }
        SettingRule rule;
        rule.key = words[1].text;
        if (auto type = SettingTypeNamed(words[2].text))
            rule.type = *type;
        else
            Error(words[2], "unknown setting type '" + words[2].text + "'");
        std::size_t next = 3;
        // "setting floor integer 0 3 required" has six words: the range comes from words 3 and 4,
        // and the loop below starts at "required". A lone bound is not taken as a range and ends
        // up there as an unknown word.
        if (rule.type == SettingType::Integer && words.size() >= 5 && words[3].text != "required") {
            const std::optional<int> low = ToInteger(words[3].text);
            const std::optional<int> high = ToInteger(words[4].text);
            // Equal bounds are refused too: the range must hold at least two values.
            if (!low || !high || *high <= *low)
                Error(words[3], "an integer's range is two whole numbers, low then high");
            else {
                rule.minimum = *low;
                rule.maximum = *high;
            }
            // Skips both words even when the range was bad, so they are not reported a second
            // time.
            next = 5;
        }
        for (; next < words.size(); ++next) {
            if (words[next].text == "required")
                rule.required = true;
            else
                Error(words[next], "unknown word '" + words[next].text + "' for setting");
        }
        // Must come before the push, or the new rule would find itself.
        if (kind_.FindSetting(rule.key))
            Error(words[1], "setting '" + rule.key + "' given twice");
        kind_.settings.push_back(std::move(rule));
    }

    // part SHAPE at=x,y,z size=x,y,z colour=NAME [name=N] [turn=x,y,z] [hidden] [tappable]
    void ReadPart(const std::vector<Word>& words) {
        if (words.size() < 2) {
            Error(words[0], "'part' takes a shape: cube, sphere, cylinder, capsule or mesh=FILE");
            return;
        }
        ModelPart part;
        std::size_t first = 2;
        // rfind with position 0 looks only at the start of the word, which makes it a prefix test;
        // the 5 below is the length of "mesh=".
        if (words[1].text.rfind("mesh=", 0) == 0) {
            part.mesh = words[1].text.substr(5);
            if (part.mesh.empty())
                Error(words[1], "'mesh' needs a model file: mesh=bed.mesh");
        } else if (auto shape = ShapeNamed(words[1].text)) {
            part.shape = *shape;
        } else {
            Error(words[1], "unknown shape '" + words[1].text + "'");
            // If the shape was left out, words[1] may already be an option, as in "part at=0,1,0",
            // so the options are read from there.
            first = 1;
        }
        const Options options = ReadOptions(words, first, {"at", "size", "colour", "name", "turn"},
                                            {"hidden", "tappable"});
        part.offset = VectorOption(options, "at").value_or(glm::vec3(0.0f));
        part.size = VectorOption(options, "size").value_or(glm::vec3(1.0f));
        part.euler = VectorOption(options, "turn").value_or(glm::vec3(0.0f));
        // Only a primitive shape must name its colour; a part with a model file may go without.
        if (auto colour = options.values.find("colour"); colour != options.values.end())
            part.colour = Colour(colour->second);
        else if (part.mesh.empty())
            Error(words[0], "a part needs colour=");
        if (!part.mesh.empty())
            CheckMesh(words[1], part.mesh);
        if (auto name = options.values.find("name"); name != options.values.end())
            part.name = name->second.text;
        // Parts are active unless marked, so the flag is turned round here.
        part.active = !options.flags.contains("hidden");
        part.tappable = options.flags.contains("tappable");
        // Added even if something on the line was wrong; the values that failed have their
        // defaults.
        Parts().push_back(std::move(part));
    }

    // A model file of the content's models folder, beside the kinds folder, that loads.
    void CheckMesh(const Word& at, const std::string& mesh) {
        // For content/kinds/Bed.kind this gives content/kinds, whose parent leads to
        // content/models/bed.mesh.
        const std::filesystem::path folder = std::filesystem::path(file_).parent_path();
        if (folder.empty())
            return;  // a text without a home: nothing to look beside
        const std::filesystem::path path = folder.parent_path() / "models" / mesh;
        // The model is read only to prove that it loads; the result is dropped at the end of the
        // method.
        const engine::MeshFile::Load load = engine::MeshFile::Read(path);
        if (!load.mesh)
            Error(at, "model " + mesh + ": " + load.error);
    }

    // box size=x,y,z [at=x,y,z] [trigger] [shield]
    void ReadBox(const std::vector<Word>& words) {
        const Options options = ReadOptions(words, 1, {"at", "size"}, {"trigger", "shield"});
        ModelBox box;
        // Three cases: a good size is stored, a malformed one has already been reported by
        // VectorOption, and only a missing one needs the message below.
        if (auto size = VectorOption(options, "size"))
            box.size = *size;
        else if (!options.values.contains("size"))
            Error(words[0], "a box needs size=");
        box.centre = VectorOption(options, "at").value_or(glm::vec3(0.0f));
        box.trigger = options.flags.contains("trigger");
        box.shield = options.flags.contains("shield");
        if (box.trigger && box.shield)
            Error(words[0], "a trigger stops nothing: it takes no shield");
        Boxes().push_back(box);
    }

    // child NAME [at=x,y,z] [yaw=DEG] [turn=x,y,z] [hidden] ... end
    void OpenChild(const std::vector<Word>& words) {
        if (words.size() < 2) {
            Error(words[0], "'child' takes a name");
            return;
        }
        ModelChild child;
        child.name = words[1].text;
        const Options options = ReadOptions(words, 2, {"at", "yaw", "turn"}, {"hidden"});
        child.offset = VectorOption(options, "at").value_or(glm::vec3(0.0f));
        child.euler = VectorOption(options, "turn").value_or(glm::vec3(0.0f));
        if (auto yaw = options.values.find("yaw"); yaw != options.values.end())
            child.yaw = Number(yaw->second, "yaw").value_or(0.0f);
        child.active = !options.flags.contains("hidden");
        // Fetched before the new child is opened; after that, Children() would return the child's
        // own list.
        std::vector<ModelChild>& siblings = Children();
        siblings.push_back(std::move(child));
        // From here on, parts, boxes and further children go into this child until its 'end' pops
        // it. The pointer is taken after the push, since it must refer to the stored element and
        // not to the moved-from local.
        open_.push_back(&siblings.back());
    }

    // Needs an open child, which ReadLine makes sure of. Layer is shared with the kind's own
    // lines, but the result goes to the child.
    void ReadChildLine(const std::vector<Word>& words) {
        ModelChild& child = *open_.back();
        const std::string& head = words[0].text;
        if (head == "layer") {
            child.layer = Layer(words);
        } else if (head == "from") {
            // from AXIS SETTING: an object's setting moves the child along that axis
            if (!Expect(words, 3, "an axis and a setting: from z reach"))
                return;
            const std::string& axis = words[1].text;
            if (axis != "x" && axis != "y" && axis != "z") {
                Error(words[1], "an axis is x, y or z, not '" + axis + "'");
                return;
            }
            // The check above leaves a single letter x, y or z, so the difference is 0, 1 or 2:
            // "from z reach" stores "reach" at index 2.
            child.offsetSettings[static_cast<std::size_t>(axis[0] - 'x')] = words[2].text;
        } else if (head == "behaviour") {
            if (Expect(words, 2, "the kind name its behaviour answers to"))
                child.behaviourKind = words[1].text;
        } else {
            Error(words[0], "unknown line '" + head + "' in child '" + child.name + "'");
        }
    }

    // References, so the caller's file name and error list must outlive the reader; Parse uses it
    // within one expression.
    const std::string& file_;
    LevelErrors& errors_;
    LevelKind kind_;
    // Children being read, innermost last. Their holders' vectors are not grown while a child of
    // theirs is open (a sibling is added only after its 'end'), so the pointers stay good.
    std::vector<ModelChild*> open_;
    // Raised before a line is handled, so the first line is 1.
    int line_ = 0;
    // Kept because the file name is compared with the kind's name only after the last line.
    int kindLine_ = 0;
};

}  // namespace

// Searches in order for an exact match and returns null if there is none. The pointer leads into
// kinds, so it must not be kept across a change to that list.
const LevelKind* KindCatalogue::Find(std::string_view name) const {
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [name](const LevelKind& kind) { return kind.name == name; });
    return found == kinds.end() ? nullptr : &*found;
}

// The file name serves three ends: it labels the errors, is compared with the kind's name, and
// locates the models folder. Errors are appended, so one list can collect those of many files.
LevelKind KindCatalogue::Parse(std::string_view text, const std::string& file,
                               LevelErrors& errors) {
    return KindReader(file, errors).Read(text);
}

// Returns a catalogue in any case; a folder that cannot be opened or holds no kinds leaves it
// empty with one error.
KindCatalogue KindCatalogue::LoadFolder(const std::filesystem::path& folder) {
    KindCatalogue catalogue;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() == ".kind")
            files.push_back(entry.path());
    }
    // Checked after the loop because a folder that fails to open gives an end iterator, and the
    // loop then runs no times.
    if (error) {
        catalogue.errors.push_back(
            {folder.string(), 0, 0, "the kinds folder cannot be read: " + error.message()});
        return catalogue;
    }
    if (files.empty()) {
        catalogue.errors.push_back({folder.string(), 0, 0, "the kinds folder holds no .kind file"});
        return catalogue;
    }
    // Directory order is unspecified; sorting gives the same order of kinds and errors each time,
    // and settles which of two kinds with one name is kept.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& path : files) {
        const engine::BoundedFile::Read read =
            engine::BoundedFile::ReadAll(path, kMaxKindFileBytes);
        if (!read.contents) {
            catalogue.errors.push_back({path.string(), 0, 0, read.error});
            // One unreadable or oversized file costs only its own kind; the others still load.
            continue;
        }
        LevelKind kind = Parse(*read.contents, path.string(), catalogue.errors);
        // The first file in sorted order wins and the later one is dropped, so a name found in the
        // catalogue stands for one kind.
        if (catalogue.Find(kind.name)) {
            catalogue.errors.push_back({path.string(), 0, 0, "kind " + kind.name + " twice"});
            continue;
        }
        catalogue.kinds.push_back(std::move(kind));
    }
    return catalogue;
}

}  // namespace game
