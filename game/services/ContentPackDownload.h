#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "game/services/ContentPackFolder.h"
#include "game/services/ContentPackManifest.h"

namespace game {

// Where a pack request stands, in the delivery service's own words.
enum class ContentPackStatus {
    Pending,
    Retrieving,
    Available,
    Loading,
    Loaded,
    Failed,
    WaitingForWifi
};

// Why a pack request failed; the numbers are the delivery service's error codes.
enum class ContentPackError : int {
    NoError = 0,
    AppUnavailable = 1,
    BundleUnavailable = 2,  ///< the server has no such file (404, 410)
    NetworkError = 3,       ///< no whole answer: refused, cut off, timed out, a server error
    AccessDenied = 4,       ///< 401, 403
    InsufficientStorage = 7,
    AssetBundleLoadingError = 8,  ///< the bytes are not the manifest's: size or hash
    Canceled = 9,
    InternalError = 10,  ///< a bad source URL, a file that cannot be written
    PlayStoreNotFound = 11,
    NetworkUnrestricted = 12,
    AppNotOwned = 13,
};

const char* ToString(ContentPackStatus status);
const char* ToString(ContentPackError error);

// Fetches one pack's files from `sourceUrl` + "/<pack>/<file path>" into its ".part" folder,
// checks each against the manifest (size, then SHA-256) and installs the pack with one rename.
// Each body is cut off at its manifest size. Runs on the HttpClient; callbacks come on the
// main thread. A download destroyed mid-way drops what is still on its way.
class ContentPackDownload {
public:
    using Done = std::function<void(const ContentPackDownload&)>;

    ContentPackDownload(engine::HttpClient& http, const ContentPack& pack, std::string sourceUrl,
                        const ContentPackFolder& folder, Done onDone);
    ~ContentPackDownload();
    ContentPackDownload(const ContentPackDownload&) = delete;
    ContentPackDownload& operator=(const ContentPackDownload&) = delete;

    void Start();
    // Ends the request as Canceled (at once when nothing is in flight); the pack stays absent.
    void Cancel();

    const std::string& name() const { return pack_.name; }
    ContentPackStatus status() const { return status_; }
    ContentPackError error() const { return error_; }
    const std::string& errorDetail() const { return detail_; }  ///< for the log
    float progress() const;                                     ///< 0..1 of the pack's bytes

private:
    void FetchNext();
    void OnFile(const ContentPackFile& file, const engine::HttpResponse& response);
    void Fail(ContentPackError error, std::string detail);
    void Finish();

    engine::HttpClient& http_;
    ContentPack pack_;
    std::string sourceUrl_;
    const ContentPackFolder& folder_;
    Done onDone_;

    ContentPackStatus status_ = ContentPackStatus::Pending;
    ContentPackError error_ = ContentPackError::NoError;
    std::string detail_;
    std::size_t nextFile_ = 0;
    std::uint64_t bytesDone_ = 0;      ///< of the files already checked [bytes]
    std::uint64_t bytesInFlight_ = 0;  ///< of the file on its way [bytes]
    engine::HttpRequestId inFlight_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The error a transfer's answer stands for; NoError for a 2xx answer.
ContentPackError ContentPackErrorOf(const engine::HttpResponse& response);

}  // namespace game
