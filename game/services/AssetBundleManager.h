#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/ContentPackDownload.h"
#include "game/services/ContentPackFolder.h"
#include "game/services/ContentPackManifest.h"

namespace game {

// Which levels come as downloadable packs, what each pack is called and how big it is, and
// which of them this machine still lacks. One lives for the whole run.
class AssetBundleManager {
public:
    // The packs in the order they are sized and listed.
    static const std::vector<std::string>& allBundleNames();
    // The Hospital and the School are not installed with the game.
    static bool LevelInAssetBundle(std::string_view level);
    // The pack a level's files are in; empty for a level installed with the game.
    static std::string BundleOfLevel(std::string_view level);
    // The term of a pack's display name; an unknown pack shows as its own name.
    static std::string_view HumanReadableNameTerm(std::string_view bundle);
    static const char* StatusTerm(ContentPackStatus status);
    static const char* ErrorTerm(ContentPackError error);

    // "150 MB" from 1 MB on (whole megabytes rounded down), "5 KB" below it (rounded up, so a
    // small pack never reads as nothing), "?" when the size is 0 or not known.
    static std::string SizeText(std::optional<std::uint64_t> bytes);
    // One line of the download screen: "Hospital: Downloading... (12%)"; the per cent, shown
    // only while retrieving, rounds to the nearest integer with ties to even.
    static std::string StatusLine(std::string_view bundle, ContentPackStatus status,
                                  float progress);

    AssetBundleManager(ContentPackManifest manifest, ContentPackFolder folder);

    void SetSize(const std::string& bundle, std::uint64_t bytes) { sizes_[bundle] = bytes; }
    std::optional<std::uint64_t> GetSize(std::string_view bundle) const;  ///< [bytes]

    // The names whose pack is not whole on this machine, in the given order.
    std::vector<std::string> FilterBundleNamesThatNeedDownloading(
        const std::vector<std::string>& names) const;
    // The green "new content" heading, then "<display name> (<size>)" per pack.
    std::string GetDownloadSizeNoticeTextForBundles(const std::vector<std::string>& names) const;

    // Where an installed pack's files are; empty when the pack is not installed.
    std::filesystem::path InstalledBundlePath(std::string_view bundle) const;

    const ContentPackManifest& manifest() const { return manifest_; }
    const ContentPackFolder& folder() const { return folder_; }

private:
    ContentPackManifest manifest_;
    ContentPackFolder folder_;
    std::map<std::string, std::uint64_t, std::less<>> sizes_;  ///< [bytes]
};

// Asks each pack's download size in turn. A failed answer is asked again after 1, 2, 4 ... s,
// never more than 60 s apart, and logged once per pack rather than on every try.
class BundleSizeLookup {
public:
    using Answer = std::function<void(std::optional<std::uint64_t> bytes)>;
    // Starts the asking of one pack's size; `answer` gets nothing when it failed.
    using Ask = std::function<void(const std::string& bundle, Answer answer)>;

    static constexpr float kFirstRetry = 1.0f;     ///< [s]
    static constexpr float kLongestRetry = 60.0f;  ///< [s]

    BundleSizeLookup(AssetBundleManager& bundles, Ask ask);

    void Start();
    void Update(float deltaSeconds);

    bool finished() const { return next_ >= AssetBundleManager::allBundleNames().size(); }
    float retryDelay() const { return retryDelay_; }  ///< [s] before the next try of a failure
    int failures() const { return failures_; }

private:
    void AskCurrent();
    void OnAnswer(std::size_t index, std::optional<std::uint64_t> bytes);

    AssetBundleManager& bundles_;
    Ask ask_;
    std::size_t next_ = 0;
    bool waitingForAnswer_ = false;
    float untilRetry_ = -1.0f;        ///< [s]; below 0 when no retry is due
    float retryDelay_ = kFirstRetry;  ///< [s]
    int failures_ = 0;
    bool loggedCurrent_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
