/*
 * Reads the potion table from JSON and checks it before any of it is used. Load guards the file's
 * size and hands the text to Parse, which fills a copy of the given table and replaces the
 * original only when every entry has passed. A key that is absent keeps the value already there,
 * so a file may hold just the entries it changes. One bad entry refuses the whole text, with the
 * reason in `error`.
 */
#include "game/abilities/PotionEffectTable.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

constexpr int kLongestEffect = 600;              ///< [s]
constexpr std::uintmax_t kLargestTable = 65536;  ///< a table is a few lines [bytes]

using nlohmann::json;

// Reads a list of exactly `count` effect names. An absent key is no error and leaves `out` as it
// was; names may repeat.
bool ReadNames(const json& document, const char* key, std::size_t count,
               std::vector<std::string>& out, std::string& error) {
    const auto found = document.find(key);
    if (found == document.end())
        return true;
    if (!found->is_array() || found->size() != count) {
        error = std::string(key) + " must list " + std::to_string(count) + " effect names";
        return false;
    }
    std::vector<std::string> names;
    const auto& known = PotionEffectTable::EffectNames();
    for (const json& name : *found) {
        // The type is tested first because get<std::string>() throws on anything but a string.
        if (!name.is_string() ||
            std::find(known.begin(), known.end(), name.get<std::string>()) == known.end()) {
            error = std::string(key) + ": " + name.dump() + " is no effect";
            return false;
        }
        names.push_back(name.get<std::string>());
    }
    // Handed over only now, so a bad name halfway through leaves `out` untouched.
    out = std::move(names);
    return true;
}

bool ReadColour(const json& document, const char* key, glm::vec4& out, std::string& error) {
    const auto found = document.find(key);
    if (found == document.end())
        return true;
    // The size and each element's type are tested before a value is read, so the conversions below
    // meet numbers only. Both ends, 0 and 1, are allowed.
    if (!found->is_array() || found->size() != 3 ||
        !std::all_of(found->begin(), found->end(), [](const json& c) {
            return c.is_number() && c.get<double>() >= 0.0 && c.get<double>() <= 1.0;
        })) {
        error = std::string(key) + " must be three numbers from 0 to 1 (red, green, blue)";
        return false;
    }
    // The file gives no alpha; the colour is made opaque: [0.12, 0.7, 0.2] becomes (0.12, 0.7,
    // 0.2, 1).
    out = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), 1.0f};
    return true;
}

}  // namespace

// The names a table may use, built once at the first call. BuildEffects in PotionsBuilder.cpp keys
// its map by the same spellings, so a new effect has to be added in both places.
const std::vector<std::string>& PotionEffectTable::EffectNames() {
    static const std::vector<std::string> names{"Cloak",         "Drunk",           "ExtraEyes",
                                                "LimitedVision", "MoneyBagsVision", "Sprint"};
    return names;
}

// An effect without an entry lasts 1 second, so the caller needs no check.
int PotionEffectTable::DurationOf(const std::string& effect) const {
    const auto found = durations.find(effect);
    return found == durations.end() ? 1 : found->second;
}

bool PotionEffectTable::Parse(const std::string& text, PotionEffectTable& table,
                              std::string& error) {
    json document;
    try {
        // Only syntax errors are caught here; the type checks below keep the reads from throwing
        // on a value of the wrong kind.
        document = json::parse(text);
    } catch (const json::parse_error& failure) {
        error = failure.what();
        return false;
    }
    if (!document.is_object()) {
        error = "the table must be a JSON object";
        return false;
    }
    // Work goes on in a copy, which starts from the caller's values; each early return below
    // therefore leaves `table` unchanged.
    PotionEffectTable read = table;
    // The chain stops at the first failure, so `error` names that entry. With 2 kinds there must
    // be 2 basic effects and 2 * 2 = 4 combinations.
    if (!ReadNames(document, "basicEffects", kKinds, read.basicEffects, error) ||
        !ReadNames(document, "compoundEffects", kKinds * kKinds, read.compoundEffects, error) ||
        !ReadColour(document, "cloakFalloffColor", read.cloakFalloffColor, error) ||
        !ReadColour(document, "redColor", read.redColor, error) ||
        !ReadColour(document, "greenColor", read.greenColor, error))
        return false;
    if (const auto found = document.find("durations"); found != document.end()) {
        if (!found->is_object()) {
            error = "durations must map effect names to seconds";
            return false;
        }
        const auto& known = EffectNames();
        for (const auto& [name, seconds] : found->items()) {
            if (std::find(known.begin(), known.end(), name) == known.end()) {
                error = "durations: \"" + name + "\" is no effect";
                return false;
            }
            // Whole numbers only: 20 passes, while 20.0 is a floating-point value in JSON and is
            // refused, as are 0 and 601.
            if (!seconds.is_number_integer() || seconds.get<int>() < 1 ||
                seconds.get<int>() > kLongestEffect) {
                error = "durations: " + name + " must last a whole number of seconds from 1 to " +
                        std::to_string(kLongestEffect);
                return false;
            }
            // Entries are merged: {"Drunk": 10} changes that one duration and the others stay.
            read.durations[name] = seconds.get<int>();
        }
    }
    if (const auto found = document.find("limitedFallOffValue"); found != document.end()) {
        // There is a lower bound only; 0 is accepted.
        if (!found->is_number() || found->get<double>() < 0.0) {
            error = "limitedFallOffValue must be a number of at least 0 [1/m]";
            return false;
        }
        read.limitedFallOffValue = found->get<float>();
    }
    table = std::move(read);
    return true;
}

PotionEffectTable PotionEffectTable::Load(const std::filesystem::path& file) {
    PotionEffectTable table;
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    // When the size cannot be found, as for a missing file, the check is skipped and the failed
    // open below reports it.
    if (!sizeError && size > kLargestTable) {
        spdlog::error("{}: {} bytes is too large for the potion table; the built-in one is used",
                      file.string(), size);
        return table;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        spdlog::error("{}: cannot be read; the built-in potion effects are used", file.string());
        return table;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The table passed in holds the built-in values, which are what absent keys fall back to.
    if (!Parse(text.str(), table, error)) {
        spdlog::error("{}: {}; the built-in potion effects are used", file.string(), error);
        return PotionEffectTable{};
    }
    return table;
}

}  // namespace game
