/*
 * Downloads a content pack file by file, strictly one after another, and installs it only when
 * every file has passed its checks. Start prepares the part folder and the disk check, then
 * FetchNext and OnFile call each other until the list is used up and Finish installs the pack. Any
 * problem on the way goes to Fail, which removes the partial files. Both endings set the status
 * first and call onDone_ last, so the callback sees the final state.
 */
#include "game/services/ContentPackDownload.h"

#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/net/AtomicFile.h"
#include "engine/storage/Sha256.h"

namespace game {

namespace {

constexpr float kFileTimeout = 600.0f;               ///< one file, start to end [s]
constexpr std::uint64_t kSpareDiskSpace = 1u << 20;  ///< kept free beside a pack [bytes]

}  // namespace

// Fixed English names for the log, unlike the translated terms of AssetBundleManager.
const char* ToString(ContentPackStatus status) {
    switch (status) {
        case ContentPackStatus::Pending:
            return "Pending";
        case ContentPackStatus::Retrieving:
            return "Retrieving";
        case ContentPackStatus::Available:
            return "Available";
        case ContentPackStatus::Loading:
            return "Loading";
        case ContentPackStatus::Loaded:
            return "Loaded";
        case ContentPackStatus::Failed:
            return "Failed";
        case ContentPackStatus::WaitingForWifi:
            return "WaitingForWifi";
    }
    return "?";
}

const char* ToString(ContentPackError error) {
    switch (error) {
        case ContentPackError::NoError:
            return "NoError";
        case ContentPackError::AppUnavailable:
            return "AppUnavailable";
        case ContentPackError::BundleUnavailable:
            return "BundleUnavailable";
        case ContentPackError::NetworkError:
            return "NetworkError";
        case ContentPackError::AccessDenied:
            return "AccessDenied";
        case ContentPackError::InsufficientStorage:
            return "InsufficientStorage";
        case ContentPackError::AssetBundleLoadingError:
            return "AssetBundleLoadingError";
        case ContentPackError::Canceled:
            return "Canceled";
        case ContentPackError::InternalError:
            return "InternalError";
        case ContentPackError::PlayStoreNotFound:
            return "PlayStoreNotFound";
        case ContentPackError::NetworkUnrestricted:
            return "NetworkUnrestricted";
        case ContentPackError::AppNotOwned:
            return "AppNotOwned";
    }
    return "?";
}

// Reduces a transfer's result to the error the player is told about. A 404 becomes
// BundleUnavailable and a 403 AccessDenied, while a 500 counts as NetworkError like a broken
// connection.
ContentPackError ContentPackErrorOf(const engine::HttpResponse& response) {
    switch (response.result) {
        case engine::HttpResult::Ok:
            return ContentPackError::NoError;
        case engine::HttpResult::HttpStatus:
            if (response.status == 404 || response.status == 410)
                return ContentPackError::BundleUnavailable;
            if (response.status == 401 || response.status == 403)
                return ContentPackError::AccessDenied;
            return ContentPackError::NetworkError;
        case engine::HttpResult::Timeout:
        case engine::HttpResult::TransportError:
            return ContentPackError::NetworkError;
        case engine::HttpResult::Cancelled:
            return ContentPackError::Canceled;
        // FetchNext limits the body to the manifest's size, so a longer one means the server's
        // file is not the one the manifest describes.
        case engine::HttpResult::TooLarge:
            return ContentPackError::AssetBundleLoadingError;
        case engine::HttpResult::InvalidRequest:
            return ContentPackError::InternalError;
    }
    return ContentPackError::InternalError;
}

// The pack is copied, but the client and the folder are held by reference; the folder must outlive
// this object, since the destructor still uses it.
ContentPackDownload::ContentPackDownload(engine::HttpClient& http, const ContentPack& pack,
                                         std::string sourceUrl, const ContentPackFolder& folder,
                                         Done onDone)
    : http_(http),
      pack_(pack),
      sourceUrl_(std::move(sourceUrl)),
      folder_(folder),
      onDone_(std::move(onDone)) {
    // FetchNext adds its own slash, so "packs//" is cut to "packs" to keep the joined URL free of
    // doubled ones.
    while (!sourceUrl_.empty() && sourceUrl_.back() == '/')
        sourceUrl_.pop_back();
}

ContentPackDownload::~ContentPackDownload() {
    // The client may already be gone at shutdown, so nothing is asked of it: a transfer still
    // on its way finds this download dead and is dropped.
    *alive_ = false;
    std::error_code ignored;
    // Once the pack is Available, Finish has already handed the part folder to Install. In any
    // other state leftovers may exist, and a folder that is already gone does no harm.
    if (status_ != ContentPackStatus::Available)
        std::filesystem::remove_all(folder_.PartPath(pack_.name), ignored);
}

// Counts checked files plus the received part of the current one: 300 bytes done and 100 on the
// way out of 800 give 0.5. A pack without bytes jumps from 0 to 1 when installed, which avoids
// dividing by zero.
float ContentPackDownload::progress() const {
    const std::uint64_t total = pack_.TotalSize();
    if (total == 0)
        return status_ == ContentPackStatus::Available ? 1.0f : 0.0f;
    return static_cast<float>(static_cast<double>(bytesDone_ + bytesInFlight_) /
                              static_cast<double>(total));
}

// Works once per object, because the status never returns to Pending. onDone_ can run before this
// returns, when preparation fails or the pack lists no files.
void ContentPackDownload::Start() {
    if (status_ != ContentPackStatus::Pending)
        return;
    std::error_code failure;
    const std::filesystem::path part = folder_.PartPath(pack_.name);
    // Leftovers of an earlier try are thrown away, so each download begins with the first file.
    std::filesystem::remove_all(part, failure);
    std::filesystem::create_directories(part, failure);
    if (failure)
        return Fail(ContentPackError::InternalError,
                    part.string() + " cannot be made: " + failure.message());
    // Refused before a byte is written: a disk that cannot hold the pack.
    const std::filesystem::space_info space = std::filesystem::space(folder_.directory(), failure);
    // A pack of 5000000 bytes needs 6048576 free. If the free space cannot be read the download
    // goes ahead, and a full disk shows up when a file is written.
    if (!failure && space.available < pack_.TotalSize() + kSpareDiskSpace)
        return Fail(ContentPackError::InsufficientStorage,
                    "the pack needs " + std::to_string(pack_.TotalSize()) + " bytes, " +
                        std::to_string(space.available) + " are free");
    // Set before the first request, since OnFile ignores answers in any other state.
    status_ = ContentPackStatus::Retrieving;
    FetchNext();
}

void ContentPackDownload::FetchNext() {
    // Also true at once for a pack with no files, which goes straight to Finish.
    if (nextFile_ == pack_.files.size())
        return Finish();
    const ContentPackFile& file = pack_.files[nextFile_];
    engine::HttpRequest request;
    request.url = sourceUrl_ + "/" + pack_.name + "/" + file.path;
    request.maxBodyBytes = static_cast<std::size_t>(file.size);
    request.timeoutSeconds = kFileTimeout;
    std::weak_ptr<bool> alive = alive_;
    request.onProgress = [this, alive](std::uint64_t received, std::uint64_t) {
        if (alive.lock())
            bytesInFlight_ = received;
    };
    // The callback keeps a reference to an entry of pack_.files, so that list must not change
    // while a transfer is open.
    inFlight_ =
        http_.Send(std::move(request), [this, alive, &file](const engine::HttpResponse& response) {
            if (!alive.lock())
                return;
            // Cleared before OnFile, which may send the next request and store a new id here.
            inFlight_ = 0;
            OnFile(file, response);
        });
}

// Checks the transfer, then the size, then the hash, and writes to disk only what passed all
// three.
void ContentPackDownload::OnFile(const ContentPackFile& file,
                                 const engine::HttpResponse& response) {
    // Cleared before the file's size joins bytesDone_, or progress would count the same bytes
    // twice.
    bytesInFlight_ = 0;
    if (status_ != ContentPackStatus::Retrieving)
        return;
    const ContentPackError transfer = ContentPackErrorOf(response);
    if (transfer != ContentPackError::NoError)
        return Fail(transfer, file.path + ": " + engine::ToString(response.result) +
                                  (response.status ? " " + std::to_string(response.status) : "") +
                                  (response.error.empty() ? "" : ": " + response.error));
    if (response.body.size() != file.size)
        return Fail(ContentPackError::AssetBundleLoadingError,
                    file.path + ": " + std::to_string(response.body.size()) +
                        " bytes where the manifest has " + std::to_string(file.size));
    // Compared as text, so the manifest's hash must be written exactly as Sha256::Hex writes it,
    // letter case included.
    if (engine::Sha256::Hex(response.body) != file.sha256)
        return Fail(ContentPackError::AssetBundleLoadingError,
                    file.path + ": the bytes do not match the manifest's SHA-256");
    std::string problem;
    const std::filesystem::path target = folder_.PartPath(pack_.name) / file.path;
    std::error_code failure;
    std::filesystem::create_directories(target.parent_path(), failure);
    if (!engine::AtomicFile::Write(target, response.body, &problem)) {
        // The space was there at the start; another program may have taken it since.
        const auto space = std::filesystem::space(folder_.directory(), failure);
        const bool diskFull = !failure && space.available < file.size;
        return Fail(
            diskFull ? ContentPackError::InsufficientStorage : ContentPackError::InternalError,
            problem);
    }
    bytesDone_ += file.size;
    ++nextFile_;
    FetchNext();
}

// Before Start this still ends the request through Fail, so onDone_ is called and a later Start
// does nothing. A finished or failed download is left as it is.
void ContentPackDownload::Cancel() {
    if (status_ != ContentPackStatus::Pending && status_ != ContentPackStatus::Retrieving)
        return;
    if (inFlight_ != 0) {
        // The status stays Retrieving until that completion reaches OnFile, which turns it into
        // Canceled.
        http_.Cancel(inFlight_);  // its completion comes back as Cancelled
        return;
    }
    Fail(ContentPackError::Canceled, "cancelled");
}

// The one way into Failed. The partial files are removed before onDone_ is told.
void ContentPackDownload::Fail(ContentPackError error, std::string detail) {
    status_ = ContentPackStatus::Failed;
    error_ = error;
    detail_ = std::move(detail);
    std::error_code ignored;
    std::filesystem::remove_all(folder_.PartPath(pack_.name), ignored);
    spdlog::warn("content pack \"{}\": {} ({})", pack_.name, ToString(error_), detail_);
    if (onDone_)
        onDone_(*this);
}

void ContentPackDownload::Finish() {
    std::string problem;
    // The status is still Retrieving here, so a failed installation can end as Failed and the pack
    // is never reported Available too early.
    if (!folder_.Install(pack_, &problem))
        return Fail(ContentPackError::InternalError, problem);
    status_ = ContentPackStatus::Available;
    spdlog::info("content pack \"{}\" installed ({} bytes)", pack_.name, pack_.TotalSize());
    if (onDone_)
        onDone_(*this);
}

}  // namespace game
