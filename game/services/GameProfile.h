#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The player's local game-services profile, "profile.json" in the data directory: whether they
// are signed in, the achievements with the time each was unlocked, and the leaderboards with
// the best score and the latest scores. Every change is written through at once, atomically
// and synced, so a kill loses nothing that was reported. A file that is not a profile is kept
// aside and a fresh profile begins; one the game may not read is left alone and the profile
// lives in memory for the run.
class GameProfile {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* kFileName = "profile.json";
    static constexpr std::size_t kHistoryLength = 10;       ///< latest scores kept per board
    static constexpr std::size_t kMaxFileBytes = 1u << 20;  ///< [bytes]

    struct Score {
        std::int64_t value = 0;
        std::int64_t atUnixSeconds = 0;
    };
    struct Board {
        bool lowerIsBetter = false;
        std::optional<std::int64_t> best;
        std::vector<Score> latest;  ///< newest last
    };

    explicit GameProfile(std::filesystem::path dataDirectory);

    bool signedIn() const { return signedIn_; }
    void SetSignedIn(bool signedIn);
    bool askedToSignIn() const { return askedToSignIn_; }
    void SetAskedToSignIn();

    // False when it was unlocked before; its first time is kept.
    bool Unlock(const std::string& achievement, Clock::time_point at);
    std::optional<std::int64_t> UnlockedAt(const std::string& achievement) const;
    // Keeps the score in the board's history and as its best when it beats the best so far
    // (lower or higher, as the board counts).
    void ReportScore(const std::string& board, std::int64_t score, bool lowerIsBetter,
                     Clock::time_point at);
    const Board* FindBoard(const std::string& board) const;
    const std::map<std::string, std::int64_t>& achievements() const { return achievements_; }
    const std::map<std::string, Board>& boards() const { return boards_; }

    // False when this run keeps the profile in memory only.
    bool persistent() const { return persistent_; }
    const std::filesystem::path& path() const { return path_; }

private:
    void Load();
    void Save();

    std::filesystem::path path_;
    bool persistent_ = true;
    bool signedIn_ = false;
    bool askedToSignIn_ = false;
    std::map<std::string, std::int64_t> achievements_;  // unlock time [unix s]
    std::map<std::string, Board> boards_;
};

}  // namespace game
