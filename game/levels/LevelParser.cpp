/*
 * Reads a level's text into LevelData and appends the problems it finds to the error list,
 * carrying on after an error so that one run can report many. Read cuts the text into lines,
 * ReadLine hands each to the method for the current section, and Finish checks the whole and turns
 * plan cells into objects. These steps share the section, the line number and the growing data.
 * The legend may follow the plans, because symbols are looked up only after the last line. Data
 * comes back even when there were errors, so the caller must look at the list.
 */
#include "game/levels/LevelParser.h"
#include "game/core/JournalEntryId.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "game/levels/LevelKinds.h"

namespace game {

namespace {

// A word with the place where it starts, kept so that a later check can still point at it. In the
// key lists the text is the key alone, while the column is that of the whole key=value word.
struct Token {
    std::string text;
    int column = 0;  ///< 1-based
};

// A line's words, with `//` comments dropped.
std::vector<Token> Tokenize(std::string_view line) {
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        // Tested only where a word starts, so //note ends the line but a//b stays one word.
        if (line.compare(at, 2, "//") == 0)
            break;
        const std::size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        tokens.push_back(
            {std::string(line.substr(start, at - start)), static_cast<int>(start) + 1});
    }
    return tokens;
}

// The whole text must be a number: 1.5 passes, while 1.5m leaves a character over and is refused,
// as is an empty text. from_chars also accepts inf and nan, which the last test turns away. It
// ignores the locale, so the decimal sign is always a point.
std::optional<float> ToNumber(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Whole numbers only: 2.0 stops at the point and is refused, and a value too large for int comes
// back as an error rather than wrapped.
std::optional<int> ToInteger(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsFlag(const std::string& text) {
    return text == "true" || text == "false" || text == "yes" || text == "no" || text == "1" ||
           text == "0";
}

std::optional<Terrain> TerrainNamed(const std::string& word) {
    if (word == "wall")
        return Terrain::Wall;
    if (word == "floor")
        return Terrain::Floor;
    if (word == "void")
        return Terrain::Void;
    if (word == "door")
        return Terrain::Door;
    if (word == "stairs")
        return Terrain::Stairs;
    if (word == "exit")
        return Terrain::Exit;
    return std::nullopt;
}

// Holds the state of one parse. Use a new Reader for each file: Read moves the data out at the
// end, and the section and line number are not reset.
class Reader {
public:
    Reader(const std::string& file, LevelErrors& errors) : file_(file), errors_(errors) {
        data_.file = file;
    }

    LevelData Read(std::string_view text) {
        std::size_t start = 0;
        // The test is <= so that empty text, or text ending in a newline, still gives a last empty
        // line. When the last line has no newline, the search fails, end becomes the size and the
        // loop stops after reading it.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            ++lineNumber_;
            ReadLine(line);
            if (end == text.size())
                break;
            start = end + 1;
        }
        Finish();
        return std::move(data_);
    }

private:
    enum class Section { Top, Legend, Plan, Objects };

    void Error(int column, std::string message) {
        errors_.push_back({file_, lineNumber_, column, std::move(message)});
    }

    void ReadLine(std::string_view line) {
        // Plan rows skip the tokenizer, because in them a space is an empty cell and its position
        // matters. It also means that // in a plan is two symbols, not a comment.
        if (section_ == Section::Plan) {
            ReadPlanRow(line);
            return;
        }
        const std::vector<Token> tokens = Tokenize(line);
        if (tokens.empty())
            return;
        // At the top level there is nothing to close, so end goes on to ReadHeader and is reported
        // as an unknown section.
        if (section_ != Section::Top && tokens[0].text == "end") {
            section_ = Section::Top;
            return;
        }
        switch (section_) {
            case Section::Top:
                ReadHeader(tokens);
                break;
            case Section::Legend:
                ReadLegend(tokens);
                break;
            case Section::Objects:
                ReadObject(tokens);
                break;
            case Section::Plan:
                break;
        }
    }

    std::optional<float> NumberAt(const Token& token, const std::string& what) {
        std::optional<float> value = ToNumber(token.text);
        if (!value)
            Error(token.column, "bad number '" + token.text + "' for " + what);
        return value;
    }

    // Empty when the word count or the number is wrong. The error is already recorded by then, and
    // the caller leaves the value it had.
    std::optional<float> HeaderNumber(const std::vector<Token>& tokens) {
        if (tokens.size() != 2) {
            Error(tokens[0].column, "'" + tokens[0].text + "' takes one number");
            return std::nullopt;
        }
        return NumberAt(tokens[1], tokens[0].text);
    }

    void ReadHeader(const std::vector<Token>& tokens) {
        const std::string& word = tokens[0].text;
        if (word == "level") {
            if (tokens.size() != 2)
                Error(tokens[0].column, "'level' takes one name");
            else
                data_.name = tokens[1].text;
            // Set even when the line was malformed, so Finish does not add a second error about a
            // missing name. The floor1 and floor2 marks work the same way.
            sawLevel_ = true;
        } else if (word == "cell") {
            if (auto value = HeaderNumber(tokens)) {
                if (*value <= 0.0f)
                    Error(tokens[1].column, "cell size must be above 0");
                else
                    data_.cellSize = *value;
            }
        } else if (word == "floor1") {
            if (auto value = HeaderNumber(tokens))
                data_.floor1 = *value;
            sawFloor1_ = true;
        } else if (word == "floor2") {
            if (auto value = HeaderNumber(tokens))
                data_.floor2 = *value;
            sawFloor2_ = true;
        } else if (word == "setting") {
            LevelSettings settings;
            std::vector<Token> keys;
            ReadSettings(tokens, 1, settings, &keys);
            CheckLevelSettings(settings, keys);
            // ReadSettings catches a key repeated on one line; emplace catches one repeated on a
            // later setting line. The first value stays.
            for (const auto& [key, value] : settings) {
                if (!data_.settings.emplace(key, value).second)
                    Error(tokens[0].column, "level setting '" + key + "' given twice");
            }
        } else if (word == "legend") {
            section_ = Section::Legend;
        } else if (word == "objects") {
            section_ = Section::Objects;
        } else if (word == "floor") {
            StartPlan(tokens);
        } else {
            Error(tokens[0].column, "unknown section '" + word + "'");
        }
    }

    // key=value words from `first` on. False when a word is not of that form.
    bool ReadSettings(const std::vector<Token>& tokens, std::size_t first, LevelSettings& out,
                      std::vector<Token>* keyTokens = nullptr) {
        bool ok = true;
        for (std::size_t i = first; i < tokens.size(); ++i) {
            const std::string& text = tokens[i].text;
            // Splits at the first equals sign, so a=b=c has the key a and the value b=c. Both
            // sides must have text: =b and a= are refused.
            const std::size_t equals = text.find('=');
            if (equals == std::string::npos || equals == 0 || equals + 1 == text.size()) {
                Error(tokens[i].column, "expected key=value, found '" + text + "'");
                ok = false;
                continue;
            }
            const std::string key = text.substr(0, equals);
            // The first value wins here too. Only accepted keys reach keyTokens, which is why the
            // checks can call settings.at for each of them.
            if (out.contains(key)) {
                Error(tokens[i].column, "setting '" + key + "' given twice");
                ok = false;
                continue;
            }
            out[key] = text.substr(equals + 1);
            if (keyTokens)
                keyTokens->push_back({key, tokens[i].column});
        }
        return ok;
    }

    // One value against the type and range its rule declares.
    void CheckValue(const SettingRule& rule, const Token& key, const std::string& value) {
        switch (rule.type) {
            case SettingType::Number:
                if (!ToNumber(value))
                    Error(key.column, "bad number '" + value + "' for " + key.text);
                break;
            case SettingType::Integer: {
                // The range counts only when the maximum is above the minimum, so a rule with both
                // equal leaves the number free. With a range of 1 to 5, 0 and 6 are refused and 5
                // is allowed.
                const std::optional<int> number = ToInteger(value);
                if (!number)
                    Error(key.column, "bad whole number '" + value + "' for " + key.text);
                else if (rule.maximum > rule.minimum &&
                         (*number < rule.minimum || *number > rule.maximum))
                    Error(key.column, key.text + " must be from " + std::to_string(rule.minimum) +
                                          " to " + std::to_string(rule.maximum) + ", found " +
                                          value);
                break;
            }
            case SettingType::Flag:
                if (!IsFlag(value))
                    Error(key.column, key.text + " must be true or false, found '" + value + "'");
                break;
            case SettingType::Text:
                break;
        }
    }

    // The level-wide values: the game reads exactly these, so the file may give no others.
    void CheckLevelSettings(const LevelSettings& settings, const std::vector<Token>& keys) {
        for (const Token& key : keys) {
            if (const SettingRule* rule = LevelKinds::FindLevelSetting(key.text))
                CheckValue(*rule, key, settings.at(key.text));
            else
                Error(key.column, "unknown level setting '" + key.text + "'");
        }
    }

    // Checks the placement words (h, facing) and the kind's declared settings.
    void CheckSettings(const LevelKind* kind, const LevelSettings& settings,
                       const std::vector<Token>& keys) {
        // h must be a number, and facing a number or auto; a word tested as a number skips the
        // kind's own rules. Other keys, facing=auto among them, are checked against a rule if the
        // kind has one and kept as written if not.
        for (const Token& key : keys) {
            const std::string& value = settings.at(key.text);
            if (key.text == "h" || (key.text == "facing" && value != "auto")) {
                if (!ToNumber(value))
                    Error(key.column, "bad number '" + value + "' for " + key.text);
                continue;
            }
            if (key.text == "journal" && !JournalEntryIdFromName(value))
                Error(key.column, "no journal entry is named '" + value + "'");
            if (const SettingRule* rule = kind ? kind->FindSetting(key.text) : nullptr)
                CheckValue(*rule, key, value);
        }
        if (!kind)
            return;
        // A missing setting has no word to point at, so its error gets column 0. ReadLegend and
        // ReadObject then replace that 0 with the column of the word that named the kind.
        for (const SettingRule& rule : kind->settings) {
            if (rule.required && !settings.contains(rule.key))
                Error(0, kind->name + " needs the setting '" + rule.key + "'");
        }
    }

    // Returning early stores nothing: a repeated symbol keeps its first meaning, and one with an
    // unknown kind can be reported again at each cell drawn with it. Problems in the settings do
    // not return, so that symbol is stored and its cells raise no further errors.
    void ReadLegend(const std::vector<Token>& tokens) {
        const Token& symbolToken = tokens[0];
        if (symbolToken.text.size() != 1) {
            Error(symbolToken.column,
                  "a legend symbol is one character, found '" + symbolToken.text + "'");
            return;
        }
        const char symbol = symbolToken.text[0];
        if (tokens.size() < 2) {
            Error(symbolToken.column, "legend symbol '" + symbolToken.text + "' has no meaning");
            return;
        }
        if (data_.legend.contains(symbol)) {
            Error(symbolToken.column, "legend symbol '" + symbolToken.text + "' given twice");
            return;
        }
        LegendEntry entry;
        entry.symbol = symbol;
        entry.where = {lineNumber_, symbolToken.column};
        const Token& meaning = tokens[1];
        std::vector<Token> keys;
        ReadSettings(tokens, 2, entry.settings, &keys);
        const LevelKind* kind = nullptr;
        if (const std::optional<Terrain> terrain = TerrainNamed(meaning.text)) {
            entry.terrain = *terrain;
            if (*terrain == Terrain::Door) {
                // The type setting picks the door kind, with Door as the default. ExitDoor is
                // refused because exits have their own terrain word.
                entry.kind = entry.settings.contains("type") ? entry.settings["type"] : "Door";
                kind = LevelKinds::Find(entry.kind);
                if (!kind || !kind->doorway || kind->name == "ExitDoor")
                    Error(meaning.column, "unknown door type '" + entry.kind + "'");
            } else if (*terrain == Terrain::Exit) {
                entry.kind = "ExitDoor";
                kind = LevelKinds::Find(entry.kind);
            } else if (*terrain == Terrain::Stairs) {
                const auto dir = entry.settings.find("dir");
                if (dir == entry.settings.end())
                    Error(meaning.column, "stairs need dir=north, east, south or west");
                else if (dir->second != "north" && dir->second != "east" &&
                         dir->second != "south" && dir->second != "west")
                    Error(meaning.column,
                          "stairs climb north, east, south or west, not '" + dir->second + "'");
            }
        } else {
            kind = LevelKinds::Find(meaning.text);
            if (!kind) {
                Error(meaning.column, "unknown kind '" + meaning.text + "'");
                return;
            }
            if (kind->doorway) {
                Error(meaning.column, meaning.text + " is drawn with 'door' or 'exit'");
                return;
            }
            entry.terrain = Terrain::Floor;
            entry.kind = kind->name;
        }
        // Marks where this entry's check errors begin, so that the loop below fills in only their
        // columns and leaves the file's earlier errors alone.
        const int errorsBefore = static_cast<int>(errors_.size());
        CheckSettings(kind, entry.settings, keys);
        for (std::size_t i = errorsBefore; i < errors_.size(); ++i) {
            if (errors_[i].column == 0)
                errors_[i].column = meaning.column;
        }
        data_.legend[symbol] = std::move(entry);
    }

    // Opens a floor and adds a storey even after an error. ReadPlanRow writes to the last storey,
    // so without a new one the rows that follow would land on the floor before, or have no storey
    // at all.
    void StartPlan(const std::vector<Token>& tokens) {
        LevelStorey storey;
        storey.where = {lineNumber_, tokens[0].column};
        if (tokens.size() < 2) {
            Error(tokens[0].column, "'floor' needs its number");
        } else if (const std::optional<int> index = ToInteger(tokens[1].text)) {
            storey.index = *index;
            // Floors must be listed in order from 0: with two storeys already read, the next has
            // to be floor 2.
            if (*index != static_cast<int>(data_.storeys.size()))
                Error(tokens[1].column, "expected floor " + std::to_string(data_.storeys.size()) +
                                            ", found floor " + tokens[1].text);
        } else {
            Error(tokens[1].column, "bad floor number '" + tokens[1].text + "'");
        }
        LevelSettings settings;
        std::vector<Token> keys;
        ReadSettings(tokens, 2, settings, &keys);
        bool sawElevation = false;
        for (const Token& key : keys) {
            const std::string& value = settings[key.text];
            const std::optional<float> number = ToNumber(value);
            if (key.text != "elevation" && key.text != "height") {
                Error(key.column, "a floor takes elevation= and height=, not '" + key.text + "'");
            } else if (!number) {
                Error(key.column, "bad number '" + value + "' for " + key.text);
            } else if (key.text == "elevation") {
                storey.elevation = *number;
                sawElevation = true;
            } else if (*number <= 2.3f) {
                Error(key.column, "a floor must be higher than its doors (2.3 m)");
            } else {
                // Reached only above 2.3, so 2.3 itself is refused. A refused or absent height
                // leaves the storey's default.
                storey.height = *number;
            }
        }
        if (!sawElevation)
            Error(tokens[0].column, "floor needs elevation=");
        if (data_.storeys.size() >= 3)
            Error(tokens[0].column, "a level has at most three floors");
        data_.storeys.push_back(std::move(storey));
        section_ = Section::Plan;
    }

    void ReadPlanRow(std::string_view line) {
        // Trimmed only to recognise end, which may be indented. Those three letters alone on a row
        // close the plan, so they cannot be drawn as three cells.
        std::string_view trimmed = line;
        while (!trimmed.empty() && trimmed.front() == ' ')
            trimmed.remove_prefix(1);
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.remove_suffix(1);
        if (trimmed == "end") {
            section_ = Section::Top;
            return;
        }
        LevelStorey& storey = data_.storeys.back();
        // Leading spaces stay, since the index in the row is the plan column. Trailing ones go, so
        // they do not widen the level. An empty line is kept as an empty row and moves the later
        // rows down by one.
        std::string row(line);
        while (!row.empty() && row.back() == ' ')
            row.pop_back();
        const std::size_t tab = row.find('\t');
        if (tab != std::string::npos) {
            Error(static_cast<int>(tab) + 1, "tab in a plan: draw empty cells with spaces");
            row[tab] = ' ';
        }
        storey.rows.push_back(std::move(row));
        // Runs parallel to rows, so a bad symbol can later be reported at its line in the file.
        storey.rowLines.push_back(lineNumber_);
    }

    // Unlike a legend symbol, an object with an error is dropped. Once the kind and the word count
    // are right, the checks still go on after a first problem so that the others are reported too.
    void ReadObject(const std::vector<Token>& tokens) {
        LevelObject object;
        object.where = {lineNumber_, tokens[0].column};
        const LevelKind* kind = LevelKinds::Find(tokens[0].text);
        if (!kind) {
            Error(tokens[0].column, "unknown kind '" + tokens[0].text + "'");
            return;
        }
        if (kind->doorway) {
            Error(tokens[0].column, tokens[0].text + " is drawn in the plan with 'door' or 'exit'");
            return;
        }
        if (tokens.size() < 4) {
            Error(tokens[0].column, "an object needs: kind floor column row");
            return;
        }
        object.kind = kind->name;
        bool ok = true;
        if (const std::optional<int> floor = ToInteger(tokens[1].text)) {
            object.floor = *floor;
        } else {
            Error(tokens[1].column, "bad floor number '" + tokens[1].text + "'");
            ok = false;
        }
        // Plan coordinates in cells, with fractions allowed: 5.5 and 3.5 give the centre of the
        // sixth cell in the fourth row.
        const std::optional<float> column = NumberAt(tokens[2], "column");
        const std::optional<float> row = NumberAt(tokens[3], "row");
        if (!column || !row)
            ok = false;
        std::vector<Token> keys;
        // ReadSettings stands first so that it runs even when ok is already false; the other way
        // round, && would skip it and its errors.
        ok = ReadSettings(tokens, 4, object.settings, &keys) && ok;
        const int errorsBefore = static_cast<int>(errors_.size());
        CheckSettings(kind, object.settings, keys);
        for (std::size_t i = errorsBefore; i < errors_.size(); ++i) {
            if (errors_[i].column == 0)
                errors_[i].column = tokens[0].column;
        }
        if (!ok || static_cast<int>(errors_.size()) != errorsBefore)
            return;
        object.cell = {*column, *row};
        Place(*kind, object);
        data_.objects.push_back(std::move(object));
    }

    // Moves the placement words out of the settings. A legend symbol with a bad number was
    // reported where it was defined but is still drawn, so a bad number is skipped here.
    static void Place(const LevelKind& kind, LevelObject& object) {
        object.height = kind.defaultHeight;
        if (auto h = object.settings.find("h"); h != object.settings.end()) {
            object.height = ToNumber(h->second).value_or(kind.defaultHeight);
            object.settings.erase(h);
        }
        if (auto facing = object.settings.find("facing"); facing != object.settings.end()) {
            // With auto the flag is set and the angle left as it was; facing=90 stores 90 and
            // clears the flag, which PlaceLegendObjects may have set beforehand.
            object.faceAwayFromWall = facing->second == "auto";
            if (!object.faceAwayFromWall)
                object.facing = ToNumber(facing->second).value_or(object.facing);
            object.settings.erase(facing);
        }
        if (auto name = object.settings.find("name"); name != object.settings.end()) {
            object.name = name->second;
            object.settings.erase(name);
        }
    }

    void Finish() {
        if (section_ != Section::Top)
            errors_.push_back(
                {file_, lineNumber_, 0, "the file ends inside a section: 'end' is missing"});
        if (!sawLevel_)
            errors_.push_back({file_, 0, 0, "the level has no 'level' name"});
        if (!sawFloor1_ || !sawFloor2_)
            errors_.push_back({file_, 0, 0, "the level needs floor1 and floor2 heights"});
        else if (data_.floor2 <= data_.floor1)
            errors_.push_back({file_, 0, 0, "floor2 must be above floor1"});
        if (data_.storeys.empty())
            errors_.push_back({file_, 0, 0, "the level has no floor plan"});
        for (const LevelStorey& storey : data_.storeys) {
            // The size covers the largest storey in each direction. Rows keep their own lengths,
            // so code that indexes one must check its length first.
            data_.rows = std::max(data_.rows, static_cast<int>(storey.rows.size()));
            for (const std::string& row : storey.rows)
                data_.columns = std::max(data_.columns, static_cast<int>(row.size()));
        }
        PlaceLegendObjects();
    }

    // Every cell drawn with an object symbol (or a door) becomes an object at the cell's centre.
    void PlaceLegendObjects() {
        for (const LevelStorey& storey : data_.storeys) {
            for (std::size_t row = 0; row < storey.rows.size(); ++row) {
                const std::string& line = storey.rows[row];
                for (std::size_t column = 0; column < line.size(); ++column) {
                    const char symbol = line[column];
                    if (symbol == ' ')
                        continue;
                    const auto entry = data_.legend.find(symbol);
                    const SourceSpot where{storey.rowLines[row], static_cast<int>(column) + 1};
                    if (entry == data_.legend.end()) {
                        errors_.push_back({file_, where.line, where.column,
                                           std::string("unknown symbol '") + symbol + "'"});
                        continue;
                    }
                    const LevelKind* kind = LevelKinds::Find(entry->second.kind);
                    if (!kind)
                        continue;
                    LevelObject object;
                    object.kind = kind->name;
                    object.floor = storey.index;
                    // Half a cell moves the point from the corner to the centre: column 5 in row 3
                    // gives 5.5 and 3.5. The error place counts from 1, so the same cell is column
                    // 6 in the file.
                    object.cell = {column + 0.5f, row + 0.5f};
                    object.settings = entry->second.settings;
                    object.where = where;
                    object.fromLegend = true;
                    // Set before Place runs, so that a facing given in the legend can override it.
                    object.faceAwayFromWall = !kind->doorway;
                    object.settings.erase("type");
                    // Stairs stay terrain and never become objects.
                    if (entry->second.terrain == Terrain::Stairs)
                        continue;
                    Place(*kind, object);
                    data_.objects.push_back(std::move(object));
                }
            }
        }
    }

    const std::string& file_;
    LevelErrors& errors_;
    LevelData data_;
    Section section_ = Section::Top;
    int lineNumber_ = 0;
    bool sawLevel_ = false;
    bool sawFloor1_ = false;
    bool sawFloor2_ = false;
};

}  // namespace

// Adds to errors without clearing it, so a caller that shares one list between files must compare
// its size before and after to tell whether this one failed.
LevelData LevelParser::Parse(std::string_view text, const std::string& file, LevelErrors& errors) {
    Reader reader(file, errors);
    return reader.Read(text);
}

}  // namespace game
