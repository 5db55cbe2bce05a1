#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "engine/core/EngineSystem.h"

namespace game {

// One saved game as the service knows it. An empty fileName is a slot the player asked to
// create in the selection screen; it holds nothing yet.
struct SavedGameSnapshot {
    std::string fileName;
    std::string description;
    std::chrono::system_clock::time_point lastSaved{};
};

enum class SavedGameStatus { Success, NotSignedIn, Failed };
enum class SavedGameSelection { Selected, Closed, Failed };

// What the selection screen offers.
struct SavedGameSelectionRequest {
    std::string title;
    int maxEntries = 5;
    bool allowCreate = true;
    bool allowDelete = true;
};

// The saved games of the platform's game services, installed as a runtime system. Every
// callback runs on the main thread, in a later frame than the call.
class SavedGamesService : public engine::EngineSystem {
public:
    using OpenCallback = std::function<void(SavedGameStatus, const SavedGameSnapshot&)>;
    using ReadCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;
    using CommitCallback = std::function<void(SavedGameStatus, const SavedGameSnapshot&)>;
    using SelectCallback = std::function<void(SavedGameSelection, const SavedGameSnapshot&)>;

    // The installed service of the current runtime, or null.
    static SavedGamesService* Find();

    virtual bool IsSignedIn() const = 0;
    // Opens (or makes) the saved game of that name, reading the newest copy there is: from the
    // cache or the network, and on a conflict the most recently saved one.
    virtual void Open(const std::string& fileName, OpenCallback onOpened) = 0;
    virtual void Read(const SavedGameSnapshot& snapshot, ReadCallback onRead) = 0;
    virtual void Commit(const SavedGameSnapshot& snapshot, const std::string& description,
                        const std::string& bytes, CommitCallback onCommitted) = 0;
    virtual void ShowSelection(const SavedGameSelectionRequest& request,
                               SelectCallback onSelected) = 0;
};

}  // namespace game
