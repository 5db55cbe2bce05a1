#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/SavedGamesService.h"

namespace game {

// The saved games kept on this machine: one JSON file per saved game in a folder of the data
// directory, each replaced atomically (temporary file, flush, rename, folder flush). They are
// there only while the local game-services profile is signed in. A file that cannot be read as a
// saved game is moved aside as
// "<name>.json.damaged" and reported, never overwritten.
class LocalSavedGames : public SavedGamesService {
public:
    static constexpr const char* kFolderName = "saved_games";

    // Keeps its files in `dataDirectory`/saved_games.
    explicit LocalSavedGames(
        const std::filesystem::path& dataDirectory,
        std::function<bool()> signedIn = [] { return true; });

    bool IsSignedIn() const override { return signedIn_(); }
    void Open(const std::string& fileName, OpenCallback onOpened) override;
    void Read(const SavedGameSnapshot& snapshot, ReadCallback onRead) override;
    void Commit(const SavedGameSnapshot& snapshot, const std::string& description,
                const std::string& bytes, CommitCallback onCommitted) override;
    void ShowSelection(const SavedGameSelectionRequest& request,
                       SelectCallback onSelected) override;

    // Newest first; damaged files are moved aside on the way.
    std::vector<SavedGameSnapshot> List();
    bool Delete(const std::string& fileName);

    // Letters, digits, '-' and '_' only, so a name can never leave the folder.
    static bool IsValidName(const std::string& fileName);
    const std::filesystem::path& folder() const { return folder_; }

private:
    struct StoredGame {
        SavedGameSnapshot snapshot;
        std::string bytes;
    };
    std::filesystem::path PathOf(const std::string& fileName) const;
    // Null when there is no file; a damaged file is moved aside and also gives null.
    std::optional<StoredGame> Load(const std::string& fileName);

    std::filesystem::path folder_;
    std::function<bool()> signedIn_;
};

}  // namespace game
