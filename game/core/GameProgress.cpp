/*
 * Converts the unlock flags between integer keys in secure preferences, the GameProgress struct
 * and a JSON text. Two tables tie each flag's JSON name, struct field and preference key together,
 * and loading, writing and parsing all walk them, so a new flag needs a field and one table row.
 * FromStore and ToJson lead from the store to the text; FromJson leads back to a struct only and
 * writes nothing to the store.
 */
#include "game/core/GameProgress.h"

#include <array>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/storage/SecurePreferences.h"
#include "game/core/PreferenceKeys.h"

namespace game {

namespace {

struct FlagMember {
    const char* name;
    // A pointer to member, so one loop can read or set the matching flag on whichever GameProgress
    // it is applied to.
    bool GameProgress::*field;
    const char* key;
};

// In the record's order, around "coins" which sits between school and charlie_hospital.
constexpr std::array<FlagMember, 7> kLeadingFlags = {{
    {"hospital", &GameProgress::hospital, PreferenceKeys::kHospitalLevel},
    {"charlie", &GameProgress::charlie, PreferenceKeys::kEnemyCharlie},
    {"trickOrTreat", &GameProgress::trickOrTreat, PreferenceKeys::kModeTrickOrTreat},
    {"endless", &GameProgress::endless, PreferenceKeys::kModeEndless},
    {"dog", &GameProgress::dog, PreferenceKeys::kDog},
    {"doubleTrouble", &GameProgress::doubleTrouble, PreferenceKeys::kModeDoubleEnemy},
    {"school", &GameProgress::school, PreferenceKeys::kSchoolLevel},
}};
constexpr const char* kCoinsMember = "coins";
constexpr std::array<FlagMember, 4> kTrailingFlags = {{
    {"charlie_hospital", &GameProgress::charlieHospital, PreferenceKeys::kCharlieHospital},
    {"good_boy_school", &GameProgress::goodBoySchool, PreferenceKeys::kGoodBoySchool},
    {"immersive", &GameProgress::immersive, PreferenceKeys::kImmersive},
    {"witch", &GameProgress::witch, PreferenceKeys::kWitch},
}};

template <typename Visit>
void ForEachFlag(Visit visit) {
    for (const FlagMember& member : kLeadingFlags)
        visit(member);
    for (const FlagMember& member : kTrailingFlags)
        visit(member);
}

bool FitsInInt(const nlohmann::json& value) {
    // Unsigned values are tested first because is_number_integer is true for them too, and reading
    // a huge one as int64_t could wrap into range: 18446744073709551615 would come out as -1.
    // Fractions fail both tests, even 5.0.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer())
        return false;
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

bool Fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return false;
}

}  // namespace

GameProgress GameProgress::FromStore() {
    GameProgress progress;
    ForEachFlag([&](const FlagMember& member) {
        // An absent key reads as the default 0, so it counts as locked, like any stored value
        // other than 1.
        progress.*member.field = engine::SecurePreferences::GetInt(member.key, 0) == 1;
    });
    progress.coins = 0;
    return progress;
}

std::string GameProgress::ToJson() const {
    // ordered_json writes members in insertion order, where plain json would sort them by name.
    // The coins therefore have to be added between the two loops, which is why ForEachFlag is not
    // used here.
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    for (const FlagMember& member : kLeadingFlags)
        record[member.name] = this->*member.field;
    record[kCoinsMember] = coins;
    for (const FlagMember& member : kTrailingFlags)
        record[member.name] = this->*member.field;
    return record.dump();
}

std::optional<GameProgress> GameProgress::FromJson(std::string_view bytes, std::string* error) {
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into an error.
    nlohmann::json record = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
    if (record.is_discarded()) {
        Fail(error, "the saved game is not JSON");
        return std::nullopt;
    }
    if (!record.is_object()) {
        Fail(error, "the saved game is not a JSON object");
        return std::nullopt;
    }

    GameProgress progress;
    for (const auto& [name, value] : record.items()) {
        // Still null after the visit means the name belongs to no flag. Otherwise it points into
        // one of the static tables, so it stays valid once the visit is over.
        const FlagMember* flag = nullptr;
        // clang 14 (the fuzz build) cannot capture a structured binding
        const std::string& memberName = name;
        ForEachFlag([&](const FlagMember& member) {
            if (memberName == member.name)
                flag = &member;
        });
        if (flag) {
            if (!value.is_boolean()) {
                Fail(error, "member \"" + name + "\" is not true or false");
                return std::nullopt;
            }
            progress.*flag->field = value.get<bool>();
        } else if (name == kCoinsMember) {
            if (!FitsInInt(value)) {
                Fail(error, "member \"coins\" is not a whole number of coins");
                return std::nullopt;
            }
            progress.coins = value.get<int>();
        } else {
            // One unknown name refuses the whole record, so a text written with an additional flag
            // cannot be read until that flag has a table row here.
            Fail(error, "unknown member \"" + name + "\"");
            return std::nullopt;
        }
    }
    return progress;
}

}  // namespace game
