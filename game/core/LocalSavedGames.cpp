/*
 * Keeps saved games on the local disk, one JSON file each in a single folder, behind a callback
 * interface. Open hands out a snapshot, Read the bytes behind it, and Commit replaces the file;
 * the disk work happens within the call, while the answer, failures included, is posted to the
 * main thread through Later. List and Delete answer directly. These methods check a name with
 * IsValidName before making a path of it, and Load is where a file is parsed and checked.
 */
#include "game/core/LocalSavedGames.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/net/AtomicFile.h"
#include "engine/storage/DurableFile.h"
#include "game/core/SavedGameSelectionScreen.h"

namespace game {

namespace {

constexpr const char* kExtension = ".json";
constexpr std::size_t kMaxNameLength = 64;

// Service answers arrive in a later frame, as they would from the network.
void Later(std::function<void()> work) {
    engine::Runtime::Current().mainThread().Post(std::move(work));
}

std::int64_t ToMilliseconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
}

}  // namespace

LocalSavedGames::LocalSavedGames(const std::filesystem::path& dataDirectory,
                                 std::function<bool()> signedIn)
    : folder_(dataDirectory / kFolderName), signedIn_(std::move(signedIn)) {}

// The accepted characters include no dot and no path separator, so a name can neither leave the
// folder nor change the extension: "slot_1" passes, "../slot" and "a.b" do not. PathOf relies on
// this check having been made.
bool LocalSavedGames::IsValidName(const std::string& fileName) {
    if (fileName.empty() || fileName.size() > kMaxNameLength)
        return false;
    return std::all_of(fileName.begin(), fileName.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::filesystem::path LocalSavedGames::PathOf(const std::string& fileName) const {
    return folder_ / (fileName + kExtension);
}

std::optional<LocalSavedGames::StoredGame> LocalSavedGames::Load(const std::string& fileName) {
    const std::filesystem::path path = PathOf(fileName);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::nullopt;
    const std::optional<std::string> text = engine::AtomicFile::Read(path);
    // A file that cannot be read becomes a discarded value, so it fails the same check as broken
    // JSON and takes the same path.
    const nlohmann::json file =
        text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false)
             : nlohmann::json(nlohmann::json::value_t::discarded);
    // Each contains must come before the matching operator[], because on a const json that
    // operator is undefined for a missing key. The && chain stops at the first failure.
    const bool wellFormed = file.is_object() && file.contains("description") &&
                            file["description"].is_string() && file.contains("lastSaved") &&
                            file["lastSaved"].is_number_integer() && file.contains("data") &&
                            file["data"].is_string();
    if (!wellFormed) {
        spdlog::error("{}: not a saved game", path.string());
        engine::AtomicFile::KeepAside(path);
        return std::nullopt;
    }
    StoredGame game;
    game.snapshot.fileName = fileName;
    game.snapshot.description = file["description"].get<std::string>();
    // Times are stored as whole milliseconds since the clock's epoch, so a reloaded time can be
    // slightly earlier than the one Commit handed to its callback.
    game.snapshot.lastSaved = std::chrono::system_clock::time_point(
        std::chrono::milliseconds(file["lastSaved"].get<std::int64_t>()));
    game.bytes = file["data"].get<std::string>();
    return game;
}

void LocalSavedGames::Open(const std::string& fileName, OpenCallback onOpened) {
    if (!IsValidName(fileName)) {
        spdlog::error("saved games: refused the name \"{}\"", fileName);
        Later([onOpened] { onOpened(SavedGameStatus::Failed, SavedGameSnapshot{}); });
        return;
    }
    // Only one copy lives here, so it is always the most recently saved one.
    SavedGameSnapshot snapshot;
    snapshot.fileName = fileName;
    // With nothing stored, the snapshot carries only the name and the answer is still Success, so
    // a new game can be opened under an unused name and then committed.
    if (auto stored = Load(fileName))
        snapshot = stored->snapshot;
    Later([onOpened, snapshot] { onOpened(SavedGameStatus::Success, snapshot); });
}

void LocalSavedGames::Read(const SavedGameSnapshot& snapshot, ReadCallback onRead) {
    if (!IsValidName(snapshot.fileName)) {
        Later([onRead] { onRead(SavedGameStatus::Failed, std::string()); });
        return;
    }
    std::error_code ec;
    // This has to be asked before Load, which moves a damaged file away. Afterwards a damaged game
    // and one that was never written would look the same.
    const bool existed = std::filesystem::exists(PathOf(snapshot.fileName), ec);
    auto stored = Load(snapshot.fileName);
    if (!stored && existed) {  // damaged: moved aside by Load
        Later([onRead] { onRead(SavedGameStatus::Failed, std::string()); });
        return;
    }
    // A saved game opened but never written holds no bytes yet.
    std::string bytes = stored ? std::move(stored->bytes) : std::string();
    Later([onRead, bytes = std::move(bytes)] { onRead(SavedGameStatus::Success, bytes); });
}

void LocalSavedGames::Commit(const SavedGameSnapshot& snapshot, const std::string& description,
                             const std::string& bytes, CommitCallback onCommitted) {
    auto fail = [onCommitted] {
        Later([onCommitted] { onCommitted(SavedGameStatus::Failed, SavedGameSnapshot{}); });
    };
    if (!IsValidName(snapshot.fileName)) {
        spdlog::error("saved games: refused the name \"{}\"", snapshot.fileName);
        fail();
        return;
    }
    SavedGameSnapshot saved = snapshot;
    saved.description = description;
    saved.lastSaved = std::chrono::system_clock::now();
    std::string text;
    // dump throws when a string is not valid UTF-8, and the bytes are stored as a JSON string. The
    // text is built completely before the write, so such a failure leaves an earlier file
    // untouched.
    try {
        // A braced list of pairs that start with a string becomes a JSON object. Load requires the
        // last three members and takes the name from the path, not from "fileName".
        text = nlohmann::json{{"fileName", saved.fileName},
                              {"description", saved.description},
                              {"lastSaved", ToMilliseconds(saved.lastSaved)},
                              {"data", bytes}}
                   .dump(2);
    } catch (const nlohmann::json::exception& error) {
        spdlog::error("saved games: \"{}\" not saved: {}", saved.fileName, error.what());
        fail();
        return;
    }
    std::string error;
    // The folder is flushed only after a successful write, so that the new directory entry reaches
    // the disk too. An error text left empty is how the log message tells a failed flush from a
    // failed write.
    if (!engine::AtomicFile::Write(PathOf(saved.fileName), text, &error) ||
        !engine::DurableFile::SyncDirectory(folder_)) {
        spdlog::error("saved games: \"{}\" not saved: {}", saved.fileName,
                      error.empty() ? "the folder could not be flushed" : error);
        fail();
        return;
    }
    Later([onCommitted, saved] { onCommitted(SavedGameStatus::Success, saved); });
}

std::vector<SavedGameSnapshot> LocalSavedGames::List() {
    std::vector<SavedGameSnapshot> games;
    std::error_code ec;
    // Given an error_code, the iterator starts out at its end when the folder cannot be opened, so
    // a folder that does not exist yet gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::filesystem::path& path = entry.path();
        // Only names that Open would accept are listed: "slot1.json" has the stem "slot1" and
        // passes, "a.b.json" has the stem "a.b" and is skipped.
        if (path.extension() != kExtension || !IsValidName(path.stem().string()))
            continue;
        if (auto stored = Load(path.stem().string()))
            games.push_back(stored->snapshot);
    }
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) {
        // Newest first. Equal times fall back to the name, because the order in which a directory
        // is walked is unspecified.
        return a.lastSaved != b.lastSaved ? a.lastSaved > b.lastSaved : a.fileName < b.fileName;
    });
    return games;
}

bool LocalSavedGames::Delete(const std::string& fileName) {
    if (!IsValidName(fileName))
        return false;
    std::error_code ec;
    // remove returns false and leaves ec clear when there is no such file, so deleting an unknown
    // game returns false without logging an error.
    const bool removed = std::filesystem::remove(PathOf(fileName), ec);
    if (ec)
        spdlog::error("saved games: cannot delete \"{}\": {}", fileName, ec.message());
    // True means the file was removed and the folder flushed; a failed flush returns false
    // although the file is already gone.
    return removed && engine::DurableFile::SyncDirectory(folder_);
}

void LocalSavedGames::ShowSelection(const SavedGameSelectionRequest& request,
                                    SelectCallback onSelected) {
    // Without an active scene no screen is opened and the caller gets Failed, posted through Later
    // like the other answers.
    if (!engine::Runtime::Current().scenes().GetActiveScene()) {
        Later([onSelected] { onSelected(SavedGameSelection::Failed, SavedGameSnapshot{}); });
        return;
    }
    SavedGameSelectionScreen::Open(*this, request, std::move(onSelected));
}

}  // namespace game
