/*
 * Moves the player's unlocks to and from the platform's saved games through chains of callbacks.
 * Saving goes from SaveNewScreenshot to OnSaveOpened, which commits the current progress as JSON;
 * loading goes from ShowSelectUI through OnLoadSelected, OnLoadOpened and OnLoadRead to Restore.
 * Answers arrive in later frames, so the callbacks hold a Ref to the component instead of a bare
 * pointer, and a step that needs the service looks it up again. A failed step ends its chain with
 * a message.
 */
#include "game/core/SavedGames.h"

#include <ctime>

#include <fmt/chrono.h>
#include <spdlog/spdlog.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"

namespace game {

namespace {

constexpr glm::vec4 kConnectedColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kDisconnectedColor{0.5f, 0.5f, 0.5f, 1.0f};

// Folds "no service" and "signed out" into null, so callers test one pointer. The result is good
// for the current step only: the player may sign out before the next callback.
SavedGamesService* SignedInService() {
    SavedGamesService* service = SavedGamesService::Find();
    return service && service->IsSignedIn() ? service : nullptr;
}

// The time is the device's local time, and localtime_r fills the caller's own buffer rather than a
// shared one.
std::string SavedAtDescription() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("Saved game at {:%Y-%m-%d %H:%M:%S}", local);
}

}  // namespace

// The Ref is captured by value and resolved when the answer comes, so a menu destroyed in between
// gets a log line instead of a call. Args come from the handler's signature: for OnLoadRead they
// are the status and a const string reference, so the wrapper itself does not copy the bytes.
template <typename... Args>
std::function<void(Args...)> SavedGames::WhileAlive(void (SavedGames::*handler)(Args...)) {
    engine::Ref<SavedGames> self(this);
    return [self, handler](Args... args) {
        if (SavedGames* alive = self.Get())
            (alive->*handler)(args...);
        else
            spdlog::info("saved games: the menu closed before the service answered");
    };
}

// Carries outcomes only. The wait notices and the selection error call the toast directly and so
// bypass the showMessage hook.
void SavedGames::ShowMessage(const std::string& text) {
    if (showMessage)
        showMessage(text);
    else
        Bibloteka::Utils::ShowToast(text);
}

// Only registers: the buttons keep their state until a status message arrives or
// CheckConnectionStatus is called. OnDestroy must remove the same message, object and method.
void SavedGames::Awake() {
    Messenger::addObserver(Messages::SOCIAL_CONNECTION_STATUS, this,
                           &SavedGames::OnConnectionStatus);
}

void SavedGames::OnDestroy() {
    Messenger::removeObserver(Messages::SOCIAL_CONNECTION_STATUS, this,
                              &SavedGames::OnConnectionStatus);
}

// Asks the service itself rather than using the flag in the message, so it can be called at any
// time. Unset buttons and labels are skipped.
void SavedGames::CheckConnectionStatus() {
    const bool connected = SignedInService() != nullptr;
    for (engine::Button* button : {loadSnapshot.Get(), saveSnapshot.Get()}) {
        if (button)
            button->SetInteractable(connected);
    }
    for (engine::Text* label : {loadSnapshotLabel.Get(), saveSnapshotLabel.Get()}) {
        if (label)
            label->color = connected ? kConnectedColor : kDisconnectedColor;
    }
}

void SavedGames::SaveNewScreenshot() {
    Bibloteka::Utils::ShowToast(kWait);
    SavedGamesService* service = SignedInService();
    if (!service) {
        ShowMessage(kError);
        return;
    }
    // The name is the same for every save, so a later save commits to the saved game an earlier
    // one opened.
    service->Open(kSaveName, WhileAlive(&SavedGames::OnSaveOpened));
}

void SavedGames::OnSaveOpened(SavedGameStatus status, const SavedGameSnapshot& snapshot) {
    SavedGamesService* service = SignedInService();
    if (status != SavedGameStatus::Success || !service) {
        ShowMessage(kError);
        return;
    }
    // Gathered after the opening, so unlocks made during the wait are saved too.
    const std::string bytes = GameProgress::FromStore().ToJson();
    engine::Ref<SavedGames> self(this);
    service->Commit(
        snapshot, SavedAtDescription(), bytes,
        [self](SavedGameStatus written, const SavedGameSnapshot&) {
            if (SavedGames* alive = self.Get())
                alive->ShowMessage(written == SavedGameStatus::Success ? kSaved : kError);
        });
}

void SavedGames::ShowSelectUI() {
    SavedGamesService* service = SignedInService();
    if (!service) {
        ShowMessage(kError);
        return;
    }
    // The two flags allow creating and deleting, in that order.
    service->ShowSelection({kSelectTitle, kMaxEntries, true, true},
                           WhileAlive(&SavedGames::OnLoadSelected));
}

void SavedGames::OnLoadSelected(SavedGameSelection selection, const SavedGameSnapshot& snapshot) {
    // Closing the screen is the player's choice, not an error, so it ends without a message.
    if (selection == SavedGameSelection::Closed)
        return;
    SavedGamesService* service = SignedInService();
    // "New" also arrives as Selected, but with an empty file name; there is nothing to load from
    // it, so it is reported as a selection error.
    if (selection != SavedGameSelection::Selected || snapshot.fileName.empty() || !service) {
        Bibloteka::Utils::ShowToast(kSelectionError);
        return;
    }
    service->Open(snapshot.fileName, WhileAlive(&SavedGames::OnLoadOpened));
    Bibloteka::Utils::ShowToast(kWait);
}

void SavedGames::OnLoadOpened(SavedGameStatus status, const SavedGameSnapshot& snapshot) {
    SavedGamesService* service = SignedInService();
    if (status != SavedGameStatus::Success || !service) {
        ShowMessage(kError);
        return;
    }
    service->Read(snapshot, WhileAlive(&SavedGames::OnLoadRead));
}

void SavedGames::OnLoadRead(SavedGameStatus status, const std::string& bytes) {
    if (status != SavedGameStatus::Success) {
        ShowMessage(kError);
        return;
    }
    std::string why;
    // Restore runs only once a whole record has been parsed, so a parse failure unlocks nothing.
    // The reason goes to the log; the player sees just the general error.
    const std::optional<GameProgress> progress = GameProgress::FromJson(bytes, &why);
    if (!progress) {
        spdlog::error("saved games: cannot restore: {}", why);
        ShowMessage(kError);
        return;
    }
    Restore(*progress);
    ShowMessage(kRestored);
}

void SavedGames::Restore(const GameProgress& progress) {
    using Products = EncryptedValuesManager;
    EncryptedValuesManager& unlocks = EncryptedValuesManager::Instance();
    struct Step {
        bool owned;
        const char* product;
        const char* pack;  ///< null when the item belongs to no pack
    };
    // A row unlocks its item and then its pack: with only dog set, kDog and then kGoodBoySchool
    // are unlocked. Rows overlap, so a record with both charlie and charlieHospital unlocks the
    // same two keys twice; the manager has to accept repeats.
    const Step order[] = {
        {progress.charlie, Products::kCharlie, Products::kCharlieHospital},
        {progress.dog, Products::kDog, Products::kGoodBoySchool},
        {progress.hospital, Products::kHospital, Products::kCharlieHospital},
        {progress.trickOrTreat, Products::kTrickOrTreat, nullptr},
        {progress.endless, Products::kEndless, nullptr},
        {progress.doubleTrouble, Products::kDoubleEnemy, nullptr},
        {progress.school, Products::kSchool, Products::kGoodBoySchool},
        {progress.charlieHospital, Products::kCharlie, Products::kCharlieHospital},
        {progress.goodBoySchool, Products::kSchool, Products::kGoodBoySchool},
        {progress.witch, Products::kWitch, nullptr},
        {progress.immersive, Products::kImmersive, nullptr},
    };
    for (const Step& step : order) {
        // A false field is skipped, not locked, so content the player already has survives an
        // older save.
        if (!step.owned)
            continue;
        unlocks.UnlockProductWithCoins(step.product);
        if (step.pack)
            unlocks.UnlockProductWithCoins(step.pack);
    }
}

}  // namespace game
