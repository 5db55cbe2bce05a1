/*
 * Maps levels to downloadable packs, turns pack state into translated screen text, and compares
 * the manifest with the pack folder to tell which packs this machine lacks. Sizes arrive
 * separately: the look-up at the end asks for one pack at a time and stores each answer in the
 * manager, where the download notice reads it. Until a size has arrived the notice shows "?". The
 * look-up needs Start once and then Update each frame, because failed questions are repeated from
 * there.
 */
#include "game/services/AssetBundleManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/text/Localization.h"

namespace game {

namespace {

constexpr std::uint64_t kBytesPerMegabyte = 1048576;
constexpr std::uint64_t kBytesPerKilobyte = 1024;

}  // namespace

// Built on the first call and constant afterwards. BundleSizeLookup keeps a position in this list,
// so a name added here is also asked for its size.
const std::vector<std::string>& AssetBundleManager::allBundleNames() {
    static const std::vector<std::string> names{"hospital", "school", "common_hospital_school"};
    return names;
}

bool AssetBundleManager::LevelInAssetBundle(std::string_view level) {
    return !BundleOfLevel(level).empty();
}

// The match is exact, letter case included: "hospital" gives an empty name. The pack
// "common_hospital_school" is never returned, so a caller that needs it has to add it.
std::string AssetBundleManager::BundleOfLevel(std::string_view level) {
    if (level == "Hospital")
        return "hospital";
    if (level == "School")
        return "school";
    return {};
}

std::string_view AssetBundleManager::HumanReadableNameTerm(std::string_view bundle) {
    if (bundle == "hospital")
        return "Hospital";
    if (bundle == "school")
        return "SchoolLevelName";
    if (bundle == "common_hospital_school")
        return "common_hospital_school";
    // Hands back the caller's own view, which is valid only as long as the string behind it.
    return bundle;
}

const char* AssetBundleManager::StatusTerm(ContentPackStatus status) {
    switch (status) {
        case ContentPackStatus::Pending:
            return "GPAssetDeliveryStatusPending";
        case ContentPackStatus::Retrieving:
            return "GPAssetDeliveryStatusRetrieving";
        case ContentPackStatus::Available:
            return "GPAssetDeliveryStatusAvailable";
        case ContentPackStatus::Loading:
            return "GPAssetDeliveryStatusLoading";
        case ContentPackStatus::Loaded:
            return "GPAssetDeliveryStatusLoaded";
        case ContentPackStatus::Failed:
            return "GPAssetDeliveryStatusFailed";
        case ContentPackStatus::WaitingForWifi:
            return "GPAssetDeliveryStatusWaitingForWifi";
    }
    // Reached only by a value outside the enumerators, which then reads as a failure.
    return "GPAssetDeliveryStatusFailed";
}

const char* AssetBundleManager::ErrorTerm(ContentPackError error) {
    switch (error) {
        case ContentPackError::NoError:
            return "GPAssetDeliveryErrorCodeNoError";
        case ContentPackError::AppUnavailable:
            return "GPAssetDeliveryErrorCodeAppUnavailable";
        case ContentPackError::BundleUnavailable:
            return "GPAssetDeliveryErrorCodeBundleUnavailable";
        case ContentPackError::NetworkError:
            return "GPAssetDeliveryErrorCodeNetworkError";
        case ContentPackError::AccessDenied:
            return "GPAssetDeliveryErrorCodeAccessDenied";
        case ContentPackError::InsufficientStorage:
            return "GPAssetDeliveryErrorCodeInsufficientStorage";
        case ContentPackError::AssetBundleLoadingError:
            return "GPAssetDeliveryErrorCodeAssetBundleLoadingError";
        case ContentPackError::Canceled:
            return "GPAssetDeliveryErrorCodeCanceled";
        case ContentPackError::InternalError:
            return "GPAssetDeliveryErrorCodeInternalError";
        case ContentPackError::PlayStoreNotFound:
            return "GPAssetDeliveryErrorCodePlayStoreNotFound";
        case ContentPackError::NetworkUnrestricted:
            return "GPAssetDeliveryErrorCodeNetworkUnrestricted";
        case ContentPackError::AppNotOwned:
            return "GPAssetDeliveryErrorCodeAppNotOwned";
    }
    return "GPAssetDeliveryErrorCodeInternalError";
}

// 2000000 bytes give "1 MB", and 4097 bytes give "5 KB" because (4097 + 1023) / 1024 is 5. One
// byte short of a megabyte still takes the lower branch and reads "1024 KB".
std::string AssetBundleManager::SizeText(std::optional<std::uint64_t> bytes) {
    if (!bytes || *bytes == 0)
        return "?";
    if (*bytes >= kBytesPerMegabyte)
        return fmt::format("{} MB", *bytes / kBytesPerMegabyte);
    return fmt::format("{} KB", (*bytes + kBytesPerKilobyte - 1) / kBytesPerKilobyte);
}

std::string AssetBundleManager::StatusLine(std::string_view bundle, ContentPackStatus status,
                                           float progress) {
    std::string line =
        engine::Tr(HumanReadableNameTerm(bundle)) + ": " + engine::Tr(StatusTerm(status));
    if (status == ContentPackStatus::Retrieving) {
        // nearbyint keeps the default rounding, to the nearest with ties to even.
        const double percent = std::nearbyint(static_cast<double>(progress) * 100.0);
        line += fmt::format(" ({}%)", static_cast<int>(percent));
    }
    return line;
}

AssetBundleManager::AssetBundleManager(ContentPackManifest manifest, ContentPackFolder folder)
    : manifest_(std::move(manifest)), folder_(std::move(folder)) {}

std::optional<std::uint64_t> AssetBundleManager::GetSize(std::string_view bundle) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = sizes_.find(bundle);
    // Nothing stored is kept apart from a stored 0 here, though SizeText shows both as "?".
    if (found == sizes_.end())
        return std::nullopt;
    return found->second;
}

// Nothing is remembered between calls: the folder is asked about every name again. A name given
// twice can come back twice.
std::vector<std::string> AssetBundleManager::FilterBundleNamesThatNeedDownloading(
    const std::vector<std::string>& names) const {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        const ContentPack* pack = manifest_.Find(name);
        // A pack the manifest does not know cannot be whole here; its download says why.
        if (pack == nullptr || !folder_.IsInstalled(*pack))
            missing.push_back(name);
    }
    return missing;
}

std::string AssetBundleManager::GetDownloadSizeNoticeTextForBundles(
    const std::vector<std::string>& names) const {
    std::string text = "<color=#00FF00>" + engine::Tr("NewContent") + "</color>\n";
    for (const std::string& name : names)
        text += engine::Tr(HumanReadableNameTerm(name)) + " (" + SizeText(GetSize(name)) + ")\n";
    return text;
}

// Uses the same test as FilterBundleNamesThatNeedDownloading, so a pack listed there as missing
// has no path here.
std::filesystem::path AssetBundleManager::InstalledBundlePath(std::string_view bundle) const {
    const ContentPack* pack = manifest_.Find(bundle);
    if (pack == nullptr || !folder_.IsInstalled(*pack))
        return {};
    return folder_.InstalledPath(pack->name);
}

// --- the size look-up ----------------------------------------------------------------------

BundleSizeLookup::BundleSizeLookup(AssetBundleManager& bundles, Ask ask)
    : bundles_(bundles), ask_(std::move(ask)) {}

void BundleSizeLookup::Start() {
    next_ = 0;
    AskCurrent();
}

// Asks for the pack at next_, both for a first try and for a repeat; does nothing once every pack
// has its size.
void BundleSizeLookup::AskCurrent() {
    if (finished())
        return;
    // Set before ask_ runs: an answer given inside that call would otherwise be dropped by
    // OnAnswer.
    waitingForAnswer_ = true;
    // Stops the countdown in Update while a question is open.
    untilRetry_ = -1.0f;
    const std::size_t index = next_;
    // The callback holds only a weak pointer, so an answer that comes after this look-up is
    // destroyed does not touch it.
    std::weak_ptr<bool> alive = alive_;
    ask_(AssetBundleManager::allBundleNames()[index],
         [this, alive, index](std::optional<std::uint64_t> bytes) {
             if (alive.lock())
                 OnAnswer(index, bytes);
         });
}

// Takes the answer to one question, then either moves on to the next pack or sets the wait before
// a repeat.
void BundleSizeLookup::OnAnswer(std::size_t index, std::optional<std::uint64_t> bytes) {
    // Drops a second answer to the same question and a late one for a pack already passed; either
    // could otherwise advance next_ twice.
    if (index != next_ || !waitingForAnswer_)
        return;
    waitingForAnswer_ = false;
    const std::string& name = AssetBundleManager::allBundleNames()[index];
    if (!bytes) {
        ++failures_;
        if (!loggedCurrent_)
            spdlog::warn("the download size of pack \"{}\" is not known yet; asking again", name);
        loggedCurrent_ = true;
        // The current delay is used before it is doubled, so the waits run 1, 2, 4, 8, 16, 32 and
        // then 60 s, where doubling to 64 meets the cap.
        untilRetry_ = retryDelay_;
        retryDelay_ = std::min(retryDelay_ * 2.0f, kLongestRetry);
        return;
    }
    bundles_.SetSize(name, *bytes);
    ++next_;
    // The next pack starts with a short wait and its own log line, whatever this one went through.
    retryDelay_ = kFirstRetry;
    loggedCurrent_ = false;
    AskCurrent();
}

void BundleSizeLookup::Update(float deltaSeconds) {
    if (untilRetry_ < 0.0f)
        return;
    untilRetry_ -= deltaSeconds;
    // AskCurrent sets the countdown below 0 again, so one long frame asks once and not several
    // times.
    if (untilRetry_ <= 0.0f)
        AskCurrent();
}

}  // namespace game
