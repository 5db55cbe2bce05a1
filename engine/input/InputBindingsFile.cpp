/*
 * Reads input bindings from JSON and checks them strictly, so that a caller gets either a complete
 * set or the built-in defaults with an error, never a half-read mix. Load fetches the text with a
 * size limit, Parse turns it into JSON, and Read validates it and builds the InputBindings. Read
 * and its helpers report faults by throwing BindingsError, which Parse catches and hands to
 * Refuse. The built-in defaults go through the same Read, so they obey the same rules as a file.
 */
#include "engine/input/InputBindingsFile.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedFile.h"
#include "engine/input/InputCodes.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Thrown inside the reader only; becomes one error line with the file and the JSON path.
struct BindingsError : std::runtime_error {
    // The message reads like: at /actions/3/type: expected "button" or "axis". Refuse later puts
    // the source name in front.
    BindingsError(const std::string& path, const std::string& what)
        : std::runtime_error("at " + path + ": " + what) {}
};

// Refuses members outside the list, so a misspelt optional one such as "postive" is an error
// instead of a silently missing binding. A new member must be added to the caller's list as well
// as read.
void OnlyMembers(const Json& object, const std::string& path,
                 std::initializer_list<std::string_view> allowed) {
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (std::string_view name : allowed)
            known = known || key == name;
        if (!known)
            throw BindingsError(path, "unknown member \"" + key + "\"");
    }
}

// For required members only; optional ones use find directly. The reference points into the JSON
// object and lives no longer than it does.
const Json& Member(const Json& object, const std::string& path, const char* name) {
    auto found = object.find(name);
    if (found == object.end())
        throw BindingsError(path, std::string("missing member \"") + name + "\"");
    return *found;
}

// Splits the text at the first colon: "key:W" gives device "key" and name "W". axisList says which
// kind of list is being read, so a source that exists but sits in the wrong list gets its own
// message rather than "unknown".
InputSource ParseSource(const Json& value, const std::string& path, bool axisList) {
    if (!value.is_string())
        throw BindingsError(path, "expected a source such as \"key:W\", got " + value.dump());
    const std::string text = value.get<std::string>();
    const auto colon = text.find(':');
    // Without a colon, find gives npos and substr takes the whole text as the device, so a bare
    // "W" ends at the final throw.
    const std::string device = text.substr(0, colon);
    const std::string name = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (device == "key") {
        if (axisList)
            throw BindingsError(path, "\"" + text +
                                          "\" is a key; axis lists take sticks, "
                                          "triggers or mouse motion");
        if (auto key = KeyFromName(name))
            return {InputSource::Kind::Key, static_cast<int>(*key)};
        throw BindingsError(path, "unknown key \"" + name + "\"");
    }
    if (device == "mouse") {
        if (auto axis = MouseAxisFromName(name)) {
            if (!axisList)
                throw BindingsError(path, "mouse motion \"" + text +
                                              "\" belongs in \"axis\", not in a button list");
            return {InputSource::Kind::MouseAxis, static_cast<int>(*axis)};
        }
        if (auto button = MouseButtonFromName(name)) {
            if (axisList)
                throw BindingsError(path, "\"" + text + "\" is a button, not an axis");
            return {InputSource::Kind::MouseButton, static_cast<int>(*button)};
        }
        throw BindingsError(path, "unknown mouse input \"" + name + "\"");
    }
    if (device == "pad") {
        // No axisList test here: a stick or trigger is accepted in a button list too, where it
        // acts as a button. Mouse motion has no such use and is refused above.
        if (auto axis = GamepadAxisFromName(name))
            return {InputSource::Kind::GamepadAxis, static_cast<int>(*axis)};
        if (auto button = GamepadButtonFromName(name)) {
            if (axisList)
                throw BindingsError(path, "\"" + text + "\" is a button, not an axis");
            return {InputSource::Kind::GamepadButton, static_cast<int>(*button)};
        }
        throw BindingsError(path, "unknown gamepad input \"" + name + "\"");
    }
    throw BindingsError(path, "\"" + text + "\" must start with key:, mouse: or pad:");
}

// A missing member gives an empty list, so an action may leave out any of its three lists. The
// index goes into the path, so a bad second entry is reported at /actions/0/positive/1.
std::vector<InputSource> ParseSources(const Json& action, const std::string& path,
                                      const char* member, bool axisList) {
    std::vector<InputSource> sources;
    auto found = action.find(member);
    if (found == action.end())
        return sources;
    const std::string listPath = path + "/" + member;
    if (!found->is_array())
        throw BindingsError(listPath, "expected a list of sources");
    for (std::size_t i = 0; i < found->size(); ++i)
        sources.push_back(ParseSource((*found)[i], listPath + "/" + std::to_string(i), axisList));
    return sources;
}

// Builds the whole result or throws at the first fault. Actions are read before maps and
// crosshairTap because those two refer to actions by name.
InputBindings Read(const Json& root) {
    if (!root.is_object())
        throw BindingsError("/", "the file must hold one JSON object");
    OnlyMembers(root, "/", {"actions", "maps", "crosshairTap", "mouseAxisScale", "stickDeadZone"});
    InputBindings bindings;

    const Json& actions = Member(root, "/", "actions");
    if (!actions.is_array() || actions.empty())
        throw BindingsError("/actions", "expected a non-empty list of actions");
    // Ids and names must both be unique: FindAction stops at the first matching id, and idOfName
    // at the first matching name.
    std::set<int> ids;
    std::set<std::string> names;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const std::string path = "/actions/" + std::to_string(i);
        const Json& entry = actions[i];
        if (!entry.is_object())
            throw BindingsError(path, "expected an object");
        OnlyMembers(entry, path, {"id", "name", "type", "positive", "negative", "axis"});
        InputActionDefinition action;
        const Json& id = Member(entry, path, "id");
        // The range is tested as long long before the narrowing to int, so 5000000000 is refused
        // instead of being cut down to some other id.
        if (!id.is_number_integer() || id.get<long long>() < 0 || id.get<long long>() > 9999)
            throw BindingsError(path + "/id", "expected a whole number from 0 to 9999");
        action.id = id.get<int>();
        const Json& name = Member(entry, path, "name");
        if (!name.is_string() || name.get<std::string>().empty())
            throw BindingsError(path + "/name", "expected a non-empty name");
        action.name = name.get<std::string>();
        const Json& type = Member(entry, path, "type");
        // A value that is not a string compares unequal to both words and so reaches the throw as
        // well.
        if (type == "button")
            action.type = ActionType::Button;
        else if (type == "axis")
            action.type = ActionType::Axis;
        else
            throw BindingsError(path + "/type", "expected \"button\" or \"axis\"");
        // insert returns false in second when the value was already there, which does the check
        // and the recording in one step.
        if (!ids.insert(action.id).second)
            throw BindingsError(path + "/id",
                                "action id " + std::to_string(action.id) + " is used twice");
        if (!names.insert(action.name).second)
            throw BindingsError(path + "/name", "action \"" + action.name + "\" is named twice");
        action.positive = ParseSources(entry, path, "positive", false);
        action.negative = ParseSources(entry, path, "negative", false);
        action.axes = ParseSources(entry, path, "axis", true);
        bindings.actions.push_back(std::move(action));
    }

    // Files name actions, while the bindings store ids. The lambda reads bindings.actions by
    // reference, so it finds only what has been added by the time it is called. A value that is
    // not a string fails like an unknown name.
    auto idOfName = [&](const Json& value, const std::string& path) {
        if (value.is_string()) {
            for (const auto& action : bindings.actions) {
                if (action.name == value.get<std::string>())
                    return action.id;
            }
        }
        throw BindingsError(path, "no action named " + value.dump());
    };

    const Json& maps = Member(root, "/", "maps");
    if (!maps.is_array())
        throw BindingsError("/maps", "expected a list of maps");
    // The list may be empty, and maps may share a name or a category; unlike for actions, no
    // uniqueness is enforced.
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string path = "/maps/" + std::to_string(i);
        const Json& entry = maps[i];
        if (!entry.is_object())
            throw BindingsError(path, "expected an object");
        OnlyMembers(entry, path, {"name", "category", "enabled", "actions"});
        InputMapDefinition map;
        const Json& name = Member(entry, path, "name");
        if (!name.is_string())
            throw BindingsError(path + "/name", "expected a name");
        map.name = name.get<std::string>();
        const Json& category = Member(entry, path, "category");
        if (!category.is_number_integer())
            throw BindingsError(path + "/category", "expected a whole number");
        map.category = category.get<int>();
        // When absent, the map keeps enabledAtStart as true.
        if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
            if (!enabled->is_boolean())
                throw BindingsError(path + "/enabled", "expected true or false");
            map.enabledAtStart = enabled->get<bool>();
        }
        const Json& list = Member(entry, path, "actions");
        if (!list.is_array())
            throw BindingsError(path + "/actions", "expected a list of action names");
        for (std::size_t a = 0; a < list.size(); ++a)
            map.actionIds.push_back(idOfName(list[a], path + "/actions/" + std::to_string(a)));
        bindings.maps.push_back(std::move(map));
    }

    // The remaining members are optional; leaving one out keeps the struct's default of -1, 0.1 or
    // 0.2.
    if (auto tap = root.find("crosshairTap"); tap != root.end())
        bindings.crosshairTapAction = idOfName(*tap, "/crosshairTap");
    if (auto scale = root.find("mouseAxisScale"); scale != root.end()) {
        // Zero is refused because it would cancel all mouse motion, and a negative scale would
        // reverse it.
        if (!scale->is_number() || scale->get<double>() <= 0.0)
            throw BindingsError("/mouseAxisScale", "expected a number above 0");
        bindings.mouseAxisScale = scale->get<float>();
    }
    if (auto zone = root.find("stickDeadZone"); zone != root.end()) {
        // 0 is allowed and means no dead zone. 1 is not, since every value short of full
        // deflection would then read 0.
        if (!zone->is_number() || zone->get<double>() < 0.0 || zone->get<double>() >= 1.0)
            throw BindingsError("/stickDeadZone", "expected a number from 0 up to (not) 1");
        bindings.stickDeadZone = zone->get<float>();
    }
    return bindings;
}

// The single way out for every failure: the Result still holds usable bindings, and usedDefaults
// tells the caller they did not come from the source.
InputBindingsFile::Result Refuse(const std::string& sourceName, const std::string& what) {
    InputBindingsFile::Result result;
    result.errors.push_back(sourceName + ": " + what);
    spdlog::error("input bindings refused, using the built-in defaults: {}", result.errors.back());
    result.bindings = InputBindingsFile::Defaults();
    result.usedDefaults = true;
    return result;
}

// Bindings are a few kilobytes; a far larger file is the wrong one and is not read.
constexpr std::uintmax_t kMaxBindingsFileBytes = 1u << 20;  ///< [bytes]

}  // namespace

// Null for an unknown id, including the -1 of an unset crosshairTapAction when the actions came
// from Read. The pointer is into the actions vector and goes stale when that vector changes.
const InputActionDefinition* InputBindings::FindAction(int id) const {
    for (const auto& action : actions) {
        if (action.id == id)
            return &action;
    }
    return nullptr;
}

InputBindingsFile::Result InputBindingsFile::Load(const std::filesystem::path& path) {
    // The limit is 1 << 20, or 1048576 bytes. Empty contents mean the read failed, and error then
    // says why.
    const BoundedFile::Read read = BoundedFile::ReadAll(path, kMaxBindingsFileBytes);
    if (!read.contents)
        return Refuse(path.string(), read.error);
    return Parse(*read.contents, path.string());
}

// Tries the player's file, then the shipped one, then the built-in defaults, which Load supplies
// if the shipped file is refused too. Errors in the player's file are only logged; the returned
// Result speaks for the shipped file.
InputBindingsFile::Result InputBindingsFile::LoadPlayerOrShipped(
    const std::filesystem::path& playerFile, const std::filesystem::path& shippedFile) {
    std::error_code error;
    // The error_code overload does not throw, so a path that cannot be checked counts as absent
    // and the shipped file is loaded.
    if (!playerFile.empty() && std::filesystem::exists(playerFile, error)) {
        Result own = Load(playerFile);
        // Load does not report a refusal by throwing, so this flag is the test. The defaults it
        // filled in are dropped here in favour of the shipped file.
        if (!own.usedDefaults) {
            spdlog::info("input: the player's own bindings from {}", playerFile.string());
            return own;
        }
        spdlog::warn("{}: the player's bindings are refused; the shipped ones are used",
                     playerFile.string());
    }
    return Load(shippedFile);
}

InputBindingsFile::Result InputBindingsFile::Parse(std::string_view text,
                                                   const std::string& sourceName) {
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::exception& error) {
        // nlohmann's message carries the line and column of the fault.
        return Refuse(sourceName, error.what());
    }
    // Two handlers are needed because BindingsError and nlohmann's exceptions share no base below
    // std::exception.
    try {
        return Result{Read(root), {}, false};
    } catch (const BindingsError& error) {
        return Refuse(sourceName, error.what());
    } catch (const Json::exception& error) {
        return Refuse(sourceName, error.what());
    }
}

InputBindings InputBindingsFile::Defaults() {
    // Parsed once, on first use, and returned by value so that a caller may change its copy. This
    // runs outside Parse's handlers, so DefaultsText must satisfy Read: an exception here would
    // leave through Refuse to whoever is loading.
    static const InputBindings defaults = Read(Json::parse(DefaultsText()));
    return defaults;
}

}  // namespace engine
