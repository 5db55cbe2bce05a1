/*
 * Keeps the sign-in state, achievements and leaderboards in memory and mirrors them in one JSON
 * file. The constructor loads that file, and each later change rewrites it whole through Save.
 * Load tells three failures apart: a missing file leaves the profile as it was constructed, an
 * unreadable one turns saving off for the run, and a malformed one is moved aside.
 */
#include "game/services/GameProfile.h"

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/core/BoundedFile.h"
#include "engine/net/AtomicFile.h"
#include "engine/storage/DamagedFile.h"
#include "engine/storage/DurableFile.h"

namespace game {
namespace {

// Load accepts only this number and moves a file with another one aside, so raising it discards
// existing profiles unless Load learns to read the older layout.
constexpr int kFormatVersion = 1;

std::int64_t UnixSeconds(GameProfile::Clock::time_point at) {
    return std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
}

}  // namespace

GameProfile::GameProfile(std::filesystem::path dataDirectory)
    : path_(std::move(dataDirectory) / kFileName) {
    Load();
}

void GameProfile::Load() {
    const engine::BoundedFile::Read read = engine::BoundedFile::ReadAll(path_, kMaxFileBytes);
    if (read.missing)
        return;
    if (!read.contents) {
        // With this off, Save returns at once; otherwise the first change would overwrite a file
        // whose contents were never seen.
        persistent_ = false;
        spdlog::error(
            "{}: {}; the game-services profile is kept in memory for this run, the file "
            "is left as it is",
            path_.string(), read.error);
        return;
    }
    try {
        const auto document = nlohmann::json::parse(*read.contents);
        if (document.at("version").get<int>() != kFormatVersion)
            throw std::runtime_error("unknown profile version");
        // Everything is read into locals first. A lacking key or a wrong type throws, and the
        // members must not be left half replaced when that happens.
        const bool signedIn = document.at("signedIn").get<bool>();
        // This key may be absent and then counts as false, whereas at() makes the others required.
        const bool asked = document.value("askedToSignIn", false);
        std::map<std::string, std::int64_t> achievements;
        for (const auto& [id, at] : document.at("achievements").items())
            achievements[id] = at.get<std::int64_t>();
        std::map<std::string, Board> boards;
        for (const auto& [id, entry] : document.at("leaderboards").items()) {
            Board board;
            // Any text other than "lowest" means that higher is better.
            board.lowerIsBetter = entry.at("order").get<std::string>() == "lowest";
            if (entry.contains("best"))
                board.best = entry.at("best").get<std::int64_t>();
            for (const auto& score : entry.at("latest"))
                board.latest.push_back(
                    {score.at("score").get<std::int64_t>(), score.at("at").get<std::int64_t>()});
            boards[id] = std::move(board);
        }
        signedIn_ = signedIn;
        askedToSignIn_ = asked;
        achievements_ = std::move(achievements);
        boards_ = std::move(boards);
    } catch (const std::exception& error) {
        // persistent_ is not touched here, so unlike after a failed read, a later Save can write a
        // new file at this path.
        engine::DamagedFile::MoveAside(
            path_, std::string("not a game-services profile (") + error.what() + ")");
    }
}

void GameProfile::Save() {
    if (!persistent_)
        return;
    nlohmann::json achievements = nlohmann::json::object();
    for (const auto& [id, at] : achievements_)
        achievements[id] = at;
    nlohmann::json boards = nlohmann::json::object();
    for (const auto& [id, board] : boards_) {
        nlohmann::json latest = nlohmann::json::array();
        for (const Score& score : board.latest)
            latest.push_back({{"score", score.value}, {"at", score.atUnixSeconds}});
        nlohmann::json entry = {{"order", board.lowerIsBetter ? "lowest" : "highest"},
                                {"latest", latest}};
        // A board without a best score leaves the key out, and Load reads its absence the same
        // way.
        if (board.best)
            entry["best"] = *board.best;
        boards[id] = entry;
    }
    const nlohmann::json document = {{"version", kFormatVersion},
                                     {"signedIn", signedIn_},
                                     {"askedToSignIn", askedToSignIn_},
                                     {"achievements", achievements},
                                     {"leaderboards", boards}};
    std::string error;
    // After a failed write the change still stands in memory, and the next Save tries again with
    // the full state.
    if (!engine::AtomicFile::Write(path_, document.dump(1), &error)) {
        spdlog::error("{}: the game-services profile could not be saved: {}", path_.string(),
                      error);
        return;
    }
    engine::DurableFile::SyncDirectory(path_.parent_path());
}

// Setting the same value again returns early, so it costs no write.
void GameProfile::SetSignedIn(bool signedIn) {
    if (signedIn_ == signedIn)
        return;
    signedIn_ = signedIn;
    Save();
}

void GameProfile::SetAskedToSignIn() {
    if (askedToSignIn_)
        return;
    askedToSignIn_ = true;
    Save();
}

bool GameProfile::Unlock(const std::string& achievement, Clock::time_point at) {
    // emplace leaves an existing entry alone, so the time of the first unlock is kept and a repeat
    // returns false without saving.
    if (!achievements_.emplace(achievement, UnixSeconds(at)).second)
        return false;
    Save();
    return true;
}

std::optional<std::int64_t> GameProfile::UnlockedAt(const std::string& achievement) const {
    const auto found = achievements_.find(achievement);
    if (found == achievements_.end())
        return std::nullopt;
    return found->second;
}

void GameProfile::ReportScore(const std::string& id, std::int64_t score, bool lowerIsBetter,
                              Clock::time_point at) {
    // Reporting to an unknown id creates its board.
    Board& board = boards_[id];
    board.lowerIsBetter = lowerIsBetter;
    // The first score always becomes the best, and a tie changes nothing. When lower is better and
    // the best is 90, a score of 85 replaces it and 95 does not.
    if (!board.best || (lowerIsBetter ? score < *board.best : score > *board.best))
        board.best = score;
    board.latest.push_back({score, UnixSeconds(at)});
    // New scores go to the back, so the front one is the oldest. A call adds one score, so
    // dropping one is enough to stop the list growing.
    if (board.latest.size() > kHistoryLength)
        board.latest.erase(board.latest.begin());
    Save();
}

// Unlike ReportScore this never creates a board; an unknown id gives null. The pointer refers to
// the entry inside boards_, so later reports to that board show through it.
const GameProfile::Board* GameProfile::FindBoard(const std::string& id) const {
    const auto found = boards_.find(id);
    return found == boards_.end() ? nullptr : &found->second;
}

}  // namespace game
