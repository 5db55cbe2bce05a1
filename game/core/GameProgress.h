#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The cloud save record of the unlocked content: a JSON object whose members keep this order.
// The coins are carried for the record's shape only; a restore never pays them out.
struct GameProgress {
    bool hospital = false;
    bool charlie = false;
    bool trickOrTreat = false;
    bool endless = false;
    bool dog = false;
    bool doubleTrouble = false;
    bool school = false;
    int coins = 0;
    bool charlieHospital = false;  ///< "charlie_hospital"
    bool goodBoySchool = false;    ///< "good_boy_school"
    bool immersive = false;
    bool witch = false;

    // From the secure unlock keys (1 = unlocked), with coins 0.
    static GameProgress FromStore();

    std::string ToJson() const;
    // A record that is not a JSON object, has a member of the wrong type or a member this
    // record does not know is refused with the reason; a missing member stays false.
    static std::optional<GameProgress> FromJson(std::string_view bytes,
                                                std::string* error = nullptr);
};

}  // namespace game
