#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/AnalyticsEventLog.h"
#include "engine/net/HttpClient.h"

namespace engine {

struct AnalyticsUploadOptions {
    std::string collectorUrl;       // empty: events stay in the local file
    std::size_t batchSize = 50;     ///< events per post [count]
    float intervalSeconds = 30.0f;  ///< a smaller batch waits at most this long [s]
    float timeoutSeconds = 15.0f;   ///< one post [s]
};

// Posts the event log to the collector in batches. The "sent" marker holds the log offset up to
// which the collector has said yes (2xx); it moves only then, so a batch that failed, or was
// in flight when the game quit, goes again at the next launch. One failure stops uploading for
// the rest of the launch.
class AnalyticsUploader {
public:
    AnalyticsUploader(AnalyticsEventLog& log, HttpClient& http, std::filesystem::path markerFile,
                      std::string installId, AnalyticsUploadOptions options);
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;
    ~AnalyticsUploader();

    void NoteEventAdded() { ++unsentSinceLastPost_; }
    // Posts a batch when one is due: at launch, when a full batch waits, or after the interval.
    void Update(double nowSeconds);

    std::uint64_t sentOffset() const { return sentOffset_; }
    bool inFlight() const { return inFlight_; }
    bool stoppedForThisLaunch() const { return stopped_; }

private:
    void LoadMarker();
    void PostNextBatch(double nowSeconds);
    void OnAnswer(const HttpResponse& response, std::uint64_t endOffset);

    AnalyticsEventLog& log_;
    HttpClient& http_;
    std::filesystem::path markerFile_;
    std::string installId_;
    AnalyticsUploadOptions options_;

    std::uint64_t sentOffset_ = 0;
    std::size_t unsentSinceLastPost_ = 0;
    bool launchBatchDone_ = false;
    bool inFlight_ = false;
    bool stopped_ = false;
    double lastPostAt_ = 0.0;  // [s]
    double now_ = 0.0;         // [s]
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
