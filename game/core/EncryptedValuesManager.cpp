/*
 * Links store products to their cached unlock flags in GameState and to their keys in secure
 * storage. LoadUnlockFlags fills the cache from the keys, the IsProductUnlocked overloads read
 * only the cache, and UnlockProductWithCoins writes both. The flags are optional: an empty one
 * means not loaded yet, and queries treat it as locked. Loading must therefore come before any
 * query that should reflect stored purchases.
 */
#include "game/core/EncryptedValuesManager.h"

#include <array>

#include "engine/storage/SecurePreferences.h"
#include "game/core/GameState.h"
#include "game/core/Messenger.h"
#include "game/core/PreferenceKeys.h"

namespace game {

namespace {

using Flag = std::optional<bool>;
using Keys = PreferenceKeys;

// One row ties a product id to the flag that caches it and the key that stores it. The flag
// pointers aim at GameState's own variables, so writing through them changes the shared cache.
struct Product {
    std::string_view id;
    Flag* flag;
    const char* key;
    // The two members a pack also unlocks; null for a single item.
    Flag* memberFlags[2];
    // Runs parallel to memberFlags: the key at an index stores the flag at the same index, so both
    // lists must keep the same order.
    const char* memberKeys[2];
};

// The table is built on first call and lives until the program ends, so pointers to its rows stay
// valid. Empty braces leave both member slots null. A new product needs a row here, a line in
// LoadUnlockFlags and, if it is a store chapter, a case in the StoreItems overload.
const std::array<Product, 12>& Products() {
    static const std::array<Product, 12> products = {{
        {EncryptedValuesManager::kCharlie,
         &GameState::charlieUnlocked,
         Keys::kEnemyCharlie,
         {},
         {}},
        {EncryptedValuesManager::kHospital,
         &GameState::hospitalUnlocked,
         Keys::kHospitalLevel,
         {},
         {}},
        {EncryptedValuesManager::kSchool, &GameState::schoolUnlocked, Keys::kSchoolLevel, {}, {}},
        {EncryptedValuesManager::kDog, &GameState::dogUnlocked, Keys::kDog, {}, {}},
        {EncryptedValuesManager::kEndless, &GameState::endlessUnlocked, Keys::kModeEndless, {}, {}},
        {EncryptedValuesManager::kTrickOrTreat,
         &GameState::trickOrTreatUnlocked,
         Keys::kModeTrickOrTreat,
         {},
         {}},
        {EncryptedValuesManager::kDoubleEnemy,
         &GameState::doubleTroubleUnlocked,
         Keys::kModeDoubleEnemy,
         {},
         {}},
        {EncryptedValuesManager::kPixel, &GameState::pixelUnlocked, Keys::kPixel, {}, {}},
        {EncryptedValuesManager::kWitch, &GameState::witchUnlocked, Keys::kWitch, {}, {}},
        {EncryptedValuesManager::kImmersive,
         &GameState::immersiveUnlocked,
         Keys::kImmersive,
         {},
         {}},
        {EncryptedValuesManager::kCharlieHospital,
         &GameState::charlieHospitalUnlocked,
         Keys::kCharlieHospital,
         {&GameState::charlieUnlocked, &GameState::hospitalUnlocked},
         {Keys::kEnemyCharlie, Keys::kHospitalLevel}},
        {EncryptedValuesManager::kGoodBoySchool,
         &GameState::goodBoySchoolUnlocked,
         Keys::kGoodBoySchool,
         {&GameState::dogUnlocked, &GameState::schoolUnlocked},
         {Keys::kDog, Keys::kSchoolLevel}},
    }};
    return products;
}

// Compares the text of the ids exactly, including case, and gives null for an id that has no row.
const Product* FindProduct(std::string_view productId) {
    for (const Product& product : Products()) {
        if (product.id == productId)
            return &product;
    }
    return nullptr;
}

// A missing key reads as 0, so it counts as locked; only the exact value 1 unlocks.
bool StoredUnlocked(const char* key) {
    return engine::SecurePreferences::GetInt(key, 0) == 1;
}

// Loads one flag if the cache has none; true when it was loaded as unlocked, so the caller can
// spread it to the pack.
bool LoadFlag(Flag& flag, const char* key) {
    // A flag already cached returns false even when it is unlocked, so a second load neither reads
    // storage nor spreads to the pack again.
    if (flag.has_value())
        return false;
    flag = StoredUnlocked(key);
    return *flag;
}

// A member owned means its pack is owned, and the pack key is written so later starts agree.
void OwnPack(Flag& packFlag, const char* packKey) {
    // Filling the flag here also makes the later LoadFlag of the pack return false, which skips
    // the step that would unlock both members.
    packFlag = true;
    engine::SecurePreferences::SetInt(packKey, 1);
}

}  // namespace

void EncryptedValuesManager::Start() {
    LoadUnlockFlags();
}

void EncryptedValuesManager::LoadUnlockFlags() {
    // The order matters: a member loaded first fills the pack, so the pack key does not then
    // unlock the other member.
    if (LoadFlag(GameState::charlieUnlocked, Keys::kEnemyCharlie))
        OwnPack(GameState::charlieHospitalUnlocked, Keys::kCharlieHospital);
    // Suppose only Charlie's key is 1. Charlie's load marks the pack as owned, this load leaves
    // Hospital locked, and the pack's own load further down is skipped, so Hospital stays locked.
    if (LoadFlag(GameState::hospitalUnlocked, Keys::kHospitalLevel))
        OwnPack(GameState::charlieHospitalUnlocked, Keys::kCharlieHospital);
    if (LoadFlag(GameState::schoolUnlocked, Keys::kSchoolLevel))
        OwnPack(GameState::goodBoySchoolUnlocked, Keys::kGoodBoySchool);
    LoadFlag(GameState::endlessUnlocked, Keys::kModeEndless);
    LoadFlag(GameState::pixelUnlocked, Keys::kPixel);
    LoadFlag(GameState::doubleTroubleUnlocked, Keys::kModeDoubleEnemy);
    LoadFlag(GameState::trickOrTreatUnlocked, Keys::kModeTrickOrTreat);
    // The Dog is the other member of the school pack, so it too has to be loaded before that
    // pack's own flag.
    if (LoadFlag(GameState::dogUnlocked, Keys::kDog))
        OwnPack(GameState::goodBoySchoolUnlocked, Keys::kGoodBoySchool);
    // Reached with true only when the pack flag was still empty and its stored key is 1. The
    // members may just have been loaded as locked, so they are overwritten.
    if (LoadFlag(GameState::charlieHospitalUnlocked, Keys::kCharlieHospital)) {
        // Only the cache changes here. The members' keys are left alone, and on the next start the
        // pack key can unlock them again by the same path.
        GameState::charlieUnlocked = true;
        GameState::hospitalUnlocked = true;
    }
    if (LoadFlag(GameState::goodBoySchoolUnlocked, Keys::kGoodBoySchool)) {
        GameState::dogUnlocked = true;
        GameState::schoolUnlocked = true;
    }
    LoadFlag(GameState::witchUnlocked, Keys::kWitch);
    LoadFlag(GameState::immersiveUnlocked, Keys::kImmersive);

    // Unlike the unlock flags, this is read from storage on every call. An absent key falls back
    // to the default declared beside it.
    GameState::firstRun = engine::SecurePreferences::GetInt(Keys::kPlayingFirstTime,
                                                            Keys::kPlayingFirstTimeDefault) == 1;
}

bool EncryptedValuesManager::IsProductUnlocked(std::string_view productId) {
    const Product* product = FindProduct(productId);
    // The null check must come first, as an unknown id has no flag to read.
    return product && product->flag->value_or(false);
}

bool EncryptedValuesManager::IsProductUnlocked(StoreItems storeItem) {
    switch (storeItem) {
        case StoreItems::DOUBLE_TROUBLE:
            return GameState::doubleTroubleUnlocked.value_or(false);
        case StoreItems::ENDLESS:
            return GameState::endlessUnlocked.value_or(false);
        case StoreItems::TRICK_OR_TREAT:
            return GameState::trickOrTreatUnlocked.value_or(false);
        // Open without any purchase, so there is no flag to consult.
        case StoreItems::KRASUE_MANSION:
            return true;
        case StoreItems::CHARLIE_HOSPITAL:
            return GameState::charlieHospitalUnlocked.value_or(false);
        case StoreItems::GOOD_BOY_SCHOOL:
            return GameState::goodBoySchoolUnlocked.value_or(false);
        case StoreItems::PIXEL:
            return GameState::pixelUnlocked.value_or(false);
        case StoreItems::WITCH:
            return GameState::witchUnlocked.value_or(false);
        case StoreItems::IMMERSIVE:
            return GameState::immersiveUnlocked.value_or(false);
        // Items without a case above are reported as locked, so a new chapter stays closed until
        // it gets one.
        default:
            return false;
    }
}

// Makes no check of price or of earlier ownership; unlocking twice just writes the same values
// again.
void EncryptedValuesManager::UnlockProductWithCoins(std::string_view productId) {
    const Product* product = FindProduct(productId);
    if (!product)
        return;
    // Posted before the flags and keys change, so a listener that runs during the post still sees
    // the old state.
    Messenger::post(Messages::PRODUCT_UNLOCKED, std::string(productId));

    *product->flag = true;
    // Stored as 1 because StoredUnlocked accepts nothing else on the next start.
    engine::SecurePreferences::SetInt(product->key, 1);
    // A single item has two null slots and writes nothing here. The pack "charliehospital" writes
    // three keys in all: its own, Charlie's and Hospital's.
    for (int member = 0; member < 2; ++member) {
        if (!product->memberFlags[member])
            continue;
        *product->memberFlags[member] = true;
        engine::SecurePreferences::SetInt(product->memberKeys[member], 1);
    }

    // New content is what the player will want to try next.
    if (productId == kHospital)
        GameState::level = Level::Hospital;
    else if (productId == kSchool)
        GameState::level = Level::School;
    else if (productId == kCharlie)
        GameState::enemy = Enemy::Charlie;
    else if (productId == kDog)
        GameState::enemy = Enemy::Dog;
    else if (productId == kDoubleEnemy)
        GameState::enemy = Enemy::Double;
    else if (productId == kEndless)
        GameState::mode = Mode::ENDLESS;
    else if (productId == kTrickOrTreat)
        GameState::mode = Mode::HALLOWEEN;
}

// The text is stored as given, with no parsing or check of its format, so whoever reads it back
// must agree with the caller on the format.
void EncryptedValuesManager::SetNextVideoDate(std::string_view text) {
    engine::SecurePreferences::SetString(PreferenceKeys::kNextVideo, text);
}

}  // namespace game
