/*
 * Runs cloud saving from the menu component down to the files on disk. SavedGames turns the secure
 * unlock keys into a GameProgress record and hands it to LocalSavedGames, which keeps one JSON
 * file per saved game; loading goes through the selection screen, reads the chosen file and
 * unlocks what its record lists. The service answers in a later frame, so a test has to step the
 * runtime before it checks messages, flags or files. The closing tests cover running without the
 * service and the names it accepts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "engine/storage/PreferencesDatabase.h"
#include "engine/storage/SecureKeyFile.h"
#include "engine/storage/SecurePreferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/GameProgress.h"
#include "game/core/GameState.h"
#include "game/core/LocalSavedGames.h"
#include "game/core/SavedGameSelectionScreen.h"
#include "game/core/SavedGames.h"
#include "tests/game/progress/ProgressFixture.h"

namespace {

using game::GameState;
using game::LocalSavedGames;
using game::SavedGames;
using game::SavedGameSelectionScreen;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The menu's two cloud buttons over the local saved games of the data directory.
class CloudSave : public nokthar_test::ProgressFixture {
protected:
    CloudSave() {
        // The runtime takes ownership of the service, so the pointer kept here is valid only while
        // the runtime lives.
        service = &runtime->AddSystem(std::make_unique<LocalSavedGames>(dataDir));
        engine::GameObject& menu = engine::GameObject::Create("SavedGames");
        saved = &menu.AddComponent<SavedGames>();
        // Messages land in shown instead of on a screen. The list keeps growing during a test, so
        // tests either clear it or look at its last entry.
        saved->showMessage = [this](const std::string& text) { shown.push_back(text); };
        // Each pass builds a button with a child label, and the name decides which pair of
        // SavedGames fields receives them. Any name other than "Load" would go to the save pair.
        for (const char* name : {"Load", "Save"}) {
            engine::GameObject& button = engine::GameObject::Create(name, &menu);
            button.AddComponent<engine::RectTransform>();
            engine::GameObject& label = engine::GameObject::Create("Label", &button);
            label.AddComponent<engine::RectTransform>();
            (std::string(name) == "Load" ? saved->loadSnapshot : saved->saveSnapshot) =
                &button.AddComponent<engine::Button>();
            (std::string(name) == "Load" ? saved->loadSnapshotLabel : saved->saveSnapshotLabel) =
                &label.AddComponent<engine::Text>();
        }
        // The components start in this frame. The load after it gives the flags a value, so tests
        // can compare with false instead of meeting an empty optional.
        runtime->StepFrames(1);
        game::EncryptedValuesManager::LoadUnlockFlags();
    }

    // Gives the service's deferred answers time to arrive; checks made straight after a request
    // would still see the old state.
    void Settle() { runtime->StepFrames(4); }

    // The unlock load of a fresh start over what the stores hold now.
    static void LoadAtStart() {
        game::GameState::ResetToFreshLaunch();
        game::EncryptedValuesManager::LoadUnlockFlags();
    }

    // Looks the screen up anew on each call and gives null when none is open. The screen can take
    // itself down, so don't keep the pointer across Settle.
    SavedGameSelectionScreen* Selection() {
        return engine::FindObjectOfType<SavedGameSelectionScreen>();
    }

    // A saved game file as another device's copy would have left it.
    void PlaceSavedGame(const std::string& name, const std::string& data, std::int64_t at = 1000) {
        std::filesystem::create_directories(service->folder());
        // Writes the file directly, bypassing the service, so data can be something a real save
        // would never hold. The record is a string inside the outer JSON, which lets a sound file
        // carry a bad record. The temporary stream closes at the end of the statement, so the file
        // is complete on return.
        std::ofstream(service->folder() / (name + ".json")) << nlohmann::json{
            {"fileName", name},
            {"description", "from elsewhere " + name},
            {"lastSaved", at},
            {"data", data}}.dump();
    }

    // Opens the selection screen and picks the entry with that name.
    void LoadFromSelection(const std::string& name) {
        saved->ShowSelectUI();
        SavedGameSelectionScreen* screen = Selection();
        // A failed ASSERT leaves only this helper; the calling test runs on and fails again at its
        // own checks.
        ASSERT_NE(screen, nullptr);
        const auto& entries = screen->entries();
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const auto& entry) { return entry.fileName == name; });
        ASSERT_NE(found, entries.end()) << name;
        // Choose takes a position in entries, not a name, hence the distance from the beginning.
        screen->Choose(static_cast<std::size_t>(found - entries.begin()));
        Settle();
    }

    LocalSavedGames* service = nullptr;
    SavedGames* saved = nullptr;
    std::vector<std::string> shown;
};

TEST_F(CloudSave, SaveWritesTheUnlockKeysAsARecordUnderTest) {
    engine::SecurePreferences::SetInt("ENEMY_CHARLIE", 1);
    engine::SecurePreferences::SetInt("WITCH", 1);
    engine::SecurePreferences::SetInt("COINS", 777);
    // Needed before saving: with ENEMY_CHARLIE stored, this load writes CHARLIE_HOSPITAL, and the
    // save then picks up that key for the record.
    LoadAtStart();
    saved->SaveNewScreenshot();
    EXPECT_EQ(Bibloteka::Utils::LastToast(), "Wait...");
    EXPECT_TRUE(shown.empty()) << "the service answers in a later frame";
    Settle();
    EXPECT_THAT(shown, ElementsAre("Game saved - snapshot created"));

    std::ifstream file(dataDir / "saved_games" / "test.json");
    const nlohmann::json stored = nlohmann::json::parse(file);
    EXPECT_THAT(stored["description"].get<std::string>(), ::testing::StartsWith("Saved game at "));
    // The record is parsed a second time because the outer file holds it as a string.
    const auto record = game::GameProgress::FromJson(stored["data"].get<std::string>());
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->charlie);
    EXPECT_TRUE(record->charlieHospital) << "the pack key the start-up load wrote";
    EXPECT_TRUE(record->witch);
    EXPECT_FALSE(record->hospital);
    EXPECT_EQ(record->coins, 0) << "coins never travel";
    for (const auto& entry : std::filesystem::directory_iterator(dataDir / "saved_games"))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "temporary left behind: " << entry.path();
}

// The keys are set after the fixture's load and no other load follows, so the record holds dog and
// endless but no pack. Restoring dog brings goodboyschool, and that pack brings school. A plain
// start with only the DOG key would leave school locked.
TEST_F(CloudSave, ASavedGameRestoresOnAnotherInstall) {
    engine::SecurePreferences::SetInt("DOG", 1);
    engine::SecurePreferences::SetInt("MODE_ENDLESS", 1);
    saved->SaveNewScreenshot();
    Settle();

    // A new install: the stores are wiped, the saved games stay with the account.
    engine::Preferences::Close();
    // Removed while the store is closed, so that Relaunch opens the same directory with neither
    // file in it. The runtime, the service and the menu carry on; only the stores are new.
    std::filesystem::remove(dataDir / engine::PreferencesDatabase::FileName());
    std::filesystem::remove(dataDir / engine::SecureKeyFile::FileName());
    Relaunch();
    // Relaunch leaves the flags empty, so they are loaded again to show dog as locked before the
    // restore.
    game::EncryptedValuesManager::LoadUnlockFlags();
    ASSERT_EQ(GameState::dogUnlocked, false);

    LoadFromSelection("test");
    EXPECT_EQ(shown.back(), "Last game save was restored");
    EXPECT_EQ(GameState::dogUnlocked, true);
    EXPECT_EQ(GameState::goodBoySchoolUnlocked, true);
    EXPECT_EQ(GameState::schoolUnlocked, true) << "through the pack the dog brought";
    EXPECT_EQ(GameState::endlessUnlocked, true);
    EXPECT_EQ(engine::SecurePreferences::GetInt("MODE_ENDLESS"), 1);
}

TEST_F(CloudSave, RestoreUnlocksInItsOrderAndOnlyAdds) {
    struct Case {
        const char* record;
        std::vector<std::string> unlocks;
    };
    // The order of messages comes from the restoring code, not from the record: the second row
    // names school first, yet charlie is announced first. A member is followed by its pack, so
    // goodboyschool appears twice there, once for dog and once for school. In the full record
    // eleven true members give 17 messages, since six of them announce two products each.
    const Case cases[] = {
        {R"({"charlie": true})", {"charlie", "charliehospital"}},
        {R"({"school": true, "charlie": true, "dog": true})",
         {"charlie", "charliehospital", "dog", "goodboyschool", "school", "goodboyschool"}},
        {R"({"hospital":true,"charlie":true,"trickOrTreat":true,"endless":true,"dog":true,)"
         R"("doubleTrouble":true,"school":true,"coins":5000,"charlie_hospital":true,)"
         R"("good_boy_school":true,"immersive":true,"witch":true})",
         {"charlie", "charliehospital", "dog", "goodboyschool", "hospital", "charliehospital",
          "trickortreat", "endless", "doubleenemy", "school", "goodboyschool", "charlie",
          "charliehospital", "school", "goodboyschool", "witch", "immersive"}},
        {R"({"charlie": false, "witch": false})", {}},
    };
    // Set up once for all the cases, so unlocks pile up from one to the next. A product that is
    // already unlocked is still announced again, which is why the later lists are complete.
    engine::SecurePreferences::SetInt("PIXEL", 1);  // owned here, absent from every record
    engine::SecurePreferences::SetInt("COINS", 250);
    LoadAtStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        PlaceSavedGame("restore", c.record);
        messages->unlocked.clear();
        LoadFromSelection("restore");
        EXPECT_EQ(shown.back(), "Last game save was restored");
        EXPECT_THAT(messages->unlocked, ElementsAreArray(c.unlocks));
        EXPECT_EQ(GameState::pixelUnlocked, true);
        EXPECT_EQ(engine::SecurePreferences::GetInt("PIXEL"), 1);
        // The full record carries 5000 coins, yet the balance stays at 250: a restore leaves coins
        // alone.
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 250);
    }
    EXPECT_EQ(GameState::hospitalUnlocked, true) << "only charlie: the pack brings the hospital";
}

TEST_F(CloudSave, ABadRecordUnlocksNothingAndShowsError) {
    engine::SecurePreferences::SetInt("COINS", 90);
    // The saved game files themselves are sound, so they are listed and can be chosen; only the
    // record inside is bad. In the third one charlie is valid, but the unknown member refuses the
    // whole record before anything is unlocked.
    for (const char* record : {"not a record", R"({"charlie": "yes"})",
                               R"({"charlie": true, "coins": 99999, "everything": true})",
                               R"([{"charlie": true}])", ""}) {
        SCOPED_TRACE(record);
        PlaceSavedGame("bad", record);
        shown.clear();
        messages->unlocked.clear();
        LoadFromSelection("bad");
        EXPECT_THAT(shown, ElementsAre("Error"));
        EXPECT_TRUE(messages->unlocked.empty());
        EXPECT_EQ(GameState::charlieUnlocked, false);
        EXPECT_EQ(engine::SecurePreferences::GetInt("COINS"), 90);
    }
}

TEST_F(CloudSave, ADamagedSavedGameFileIsKeptAsideAndShowsError) {
    PlaceSavedGame("broken", R"({"charlie": true})");
    LoadFromSelection("broken");  // listed while it was sound
    shown.clear();

    // Cuts the file off in the middle of a value. Unlike a bad record in a sound file, this keeps
    // the entry out of the list, and the file is renamed with a .damaged suffix.
    std::ofstream(service->folder() / "broken.json", std::ios::trunc) << "{\"data\": tru";
    saved->ShowSelectUI();
    EXPECT_TRUE(Selection()->entries().empty()) << "a damaged file is not offered";
    Selection()->Close();
    runtime->StepFrames(1);
    EXPECT_TRUE(std::filesystem::exists(service->folder() / "broken.json.damaged"));
    EXPECT_FALSE(std::filesystem::exists(service->folder() / "broken.json"));

    // Asked for by name, the same damage answers Error and keeps the copy aside.
    std::filesystem::copy_file(service->folder() / "broken.json.damaged",
                               service->folder() / "again.json");
    // Without this flag a callback that never ran would skip the check inside it and the test
    // would pass. The lambda refers to locals, so the answer has to arrive before the test
    // returns.
    bool answered = false;
    service->Read({"again", "", {}}, [&](game::SavedGameStatus status, const std::string&) {
        answered = true;
        EXPECT_EQ(status, game::SavedGameStatus::Failed);
    });
    Settle();
    EXPECT_TRUE(answered);
    EXPECT_TRUE(std::filesystem::exists(service->folder() / "again.json.damaged"));
}

TEST_F(CloudSave, SelectionWithoutAFileIsAnErrorToastAndClosingDoesNothing) {
    saved->ShowSelectUI();
    ASSERT_NE(Selection(), nullptr);
    EXPECT_EQ(Selection()->title(), "Select saved game");
    // Asking for a new game gives only a toast; nothing goes through showMessage.
    Selection()->ChooseNew();
    Settle();
    EXPECT_EQ(Bibloteka::Utils::LastToast(), "Error...");
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Selection(), nullptr) << "the screen takes itself down";

    // LastToast would still return "Error..." from the first half, so it is overwritten to show
    // that closing raises no toast of its own.
    Bibloteka::Utils::ShowToast("");
    saved->ShowSelectUI();
    Selection()->Close();
    Settle();
    EXPECT_EQ(Bibloteka::Utils::LastToast(), "");
    EXPECT_TRUE(shown.empty());
}

TEST_F(CloudSave, SelectionOffersTheFiveNewestAndDeletes) {
    // The times run from 1000 to 1006, so slot6 is the newest, and slot1 and slot0 fall outside
    // the five offered.
    for (int i = 0; i < 7; ++i)
        PlaceSavedGame("slot" + std::to_string(i), "{}", 1000 + i);
    saved->ShowSelectUI();
    SavedGameSelectionScreen* screen = Selection();
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> names;
    for (const auto& entry : screen->entries())
        names.push_back(entry.fileName);
    EXPECT_THAT(names, ElementsAre("slot6", "slot5", "slot4", "slot3", "slot2"));

    // Through the delete button of the first row, as the player would.
    engine::GameObject* remove = screen->gameObject().FindChild("Delete0");
    ASSERT_NE(remove, nullptr);
    // Deleting keeps the screen open and fills the list up again: with slot6 gone, slot1 moves in
    // as the fifth entry.
    remove->GetComponent<engine::Button>()->onClick.Invoke();
    runtime->StepFrames(1);
    EXPECT_FALSE(std::filesystem::exists(service->folder() / "slot6.json"));
    names.clear();
    for (const auto& entry : screen->entries())
        names.push_back(entry.fileName);
    EXPECT_THAT(names, ElementsAre("slot5", "slot4", "slot3", "slot2", "slot1"));
}

// The connection here is the LocalSavedGames system added by the fixture; CloudSaveOffline covers
// a runtime without it.
TEST_F(CloudSave, ButtonsFollowTheConnection) {
    saved->CheckConnectionStatus();
    EXPECT_TRUE(saved->loadSnapshot->interactable());
    EXPECT_TRUE(saved->saveSnapshot->interactable());
    EXPECT_EQ(saved->loadSnapshotLabel->color, glm::vec4(1.0f));
}

// The bare runtime has no saved game service. Only the load button and its label are wired up, so
// CheckConnectionStatus also has to cope without the save pair.
TEST(CloudSaveOffline, WithoutTheGameServicesNothingIsSavedOrLoaded) {
    engine::Runtime bare;
    bare.scenes().Register({"Menu", [](engine::Scene&) {}});
    bare.scenes().LoadSceneNow("Menu");
    auto& offline = engine::GameObject::Create("SavedGames").AddComponent<SavedGames>();
    std::vector<std::string> offlineShown;
    offline.showMessage = [&](const std::string& text) { offlineShown.push_back(text); };
    engine::GameObject& button = engine::GameObject::Create("Load");
    offline.loadSnapshot = &button.AddComponent<engine::Button>();
    offline.loadSnapshotLabel = &engine::GameObject::Create("Label").AddComponent<engine::Text>();
    offline.CheckConnectionStatus();
    EXPECT_FALSE(offline.loadSnapshot->interactable());
    EXPECT_EQ(offline.loadSnapshotLabel->color, glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // Both calls report Error at once, with no frame stepped, unlike the answers that come through
    // the service.
    offline.SaveNewScreenshot();
    offline.ShowSelectUI();
    EXPECT_THAT(offlineShown, ElementsAre("Error", "Error"));
}

TEST(LocalSavedGameNames, OnlyPlainNamesReachTheDisk) {
    for (const char* name : {"test", "slot_2", "A-b9"})
        EXPECT_TRUE(LocalSavedGames::IsValidName(name)) << name;
    // A name becomes a file name with .json added, so separators and dots are refused, and so are
    // spaces, non-ASCII letters and the long run of digits.
    for (const char* name :
         {"", "../test", "a/b", "..", "test.json", "with space", "\xc3\xa9t\xc3\xa9",
          "0123456789012345678901234567890123456789012345678901234567890123456"})
        EXPECT_FALSE(LocalSavedGames::IsValidName(name)) << name;
}

class LocalSavedGamesStore : public nokthar_test::ProgressFixture {};

// A refused name still gets exactly one answer per request, Failed, for Open as well as for
// Commit. Callers can therefore rely on their callback running.
TEST_F(LocalSavedGamesStore, RefusesANameThatWouldLeaveItsFolder) {
    LocalSavedGames& store = runtime->AddSystem(std::make_unique<LocalSavedGames>(dataDir));
    std::vector<game::SavedGameStatus> answers;
    store.Open("../escape", [&](game::SavedGameStatus status, const game::SavedGameSnapshot&) {
        answers.push_back(status);
    });
    store.Commit({"../escape", "", {}}, "d", "{}",
                 [&](game::SavedGameStatus status, const game::SavedGameSnapshot&) {
                     answers.push_back(status);
                 });
    runtime->StepFrames(2);
    EXPECT_THAT(answers, ElementsAre(game::SavedGameStatus::Failed, game::SavedGameStatus::Failed));
    // From the saved_games folder, "../escape" would end up as escape.json directly in the data
    // directory, so that is the path checked.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "escape.json"));
}

}  // namespace
