#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace game {

// What each potion kind and each combination does, and for how long: the designer's table in
// content/potions/effects.json. Effect names are those of the effect classes without "Effect".
struct PotionEffectTable {
    static constexpr int kKinds = 2;  ///< potion kinds, ids 0 and 1

    std::vector<std::string> basicEffects{"LimitedVision", "Cloak"};
    std::vector<std::string> compoundEffects{"Drunk", "MoneyBagsVision", "Sprint", "ExtraEyes"};
    std::map<std::string, int> durations{{"Cloak", 20},           {"Drunk", 15},
                                         {"ExtraEyes", 3},        {"LimitedVision", 25},
                                         {"MoneyBagsVision", 20}, {"Sprint", 5}};  ///< [s]
    glm::vec4 cloakFalloffColor{0.12f, 0.22f, 0.5f, 1.0f};
    float limitedFallOffValue = 0.45f;  ///< the fog's thickness while vision is limited [1/m]
    glm::vec4 redColor{0.75f, 0.08f, 0.1f, 1.0f};
    glm::vec4 greenColor{0.12f, 0.7f, 0.2f, 1.0f};

    static const std::vector<std::string>& EffectNames();
    int DurationOf(const std::string& effect) const;

    // Reads the table; a missing or broken file is logged (file, place, what is wrong) and the
    // built-in table above is used.
    static PotionEffectTable Load(const std::filesystem::path& file);
    // The same from text; false with `error` set when the text is refused.
    static bool Parse(const std::string& text, PotionEffectTable& table, std::string& error);
};

}  // namespace game
