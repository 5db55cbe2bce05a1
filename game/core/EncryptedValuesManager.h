#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/core/CustomSingleton.h"
#include "game/core/StoreItems.h"

namespace game {

// Keeps the unlocked content: loads the secure unlock keys into GameState's unlock cache when
// it starts (once per process, since a loaded flag is not read again) and records new unlocks.
// Owning either member of a pack makes the pack owned; owning the pack owns both members.
class EncryptedValuesManager : public CustomSingleton<EncryptedValuesManager> {
public:
    // product ids, as the store names them
    static constexpr const char* kCharlie = "charlie";
    static constexpr const char* kHospital = "hospital";
    static constexpr const char* kSchool = "school";
    static constexpr const char* kDog = "dog";
    static constexpr const char* kEndless = "endless";
    static constexpr const char* kTrickOrTreat = "trickortreat";
    static constexpr const char* kDoubleEnemy = "doubleenemy";
    static constexpr const char* kPixel = "pixel";
    static constexpr const char* kWitch = "witch";
    static constexpr const char* kImmersive = "immersive";
    static constexpr const char* kCharlieHospital = "charliehospital";  ///< Charlie and Hospital
    static constexpr const char* kGoodBoySchool = "goodboyschool";      ///< Dog and School

    // Fills every unlock flag GameState does not hold yet, then sets GameState::firstRun.
    static void LoadUnlockFlags();

    // The cached flag of the product; an unknown id or a flag not loaded yet is locked.
    static bool IsProductUnlocked(std::string_view productId);
    // By store chapter; the Mansion chapter is always open, chapters not sold are locked.
    static bool IsProductUnlocked(StoreItems storeItem);

    // Records an unlock already paid for (the caller took the coins) and picks the new content
    // for the next round. Unknown ids do nothing.
    void UnlockProductWithCoins(std::string_view productId);
    // When the next free-coins video may be offered.
    void SetNextVideoDate(std::string_view text);

protected:
    void Start() override;
};

}  // namespace game
