/*
 * Sends the event log to the collector one batch at a time, with a byte offset into the log as the
 * record of progress. Update decides when to start, PostNextBatch reads and sends, and OnAnswer
 * saves the new offset and goes straight on with the next batch while the log holds more.
 * inFlight_ keeps Update from starting a second post, and stopped_ ends uploading after a failure.
 */
#include "engine/net/AnalyticsUploader.h"

#include <charconv>

#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include "engine/net/AtomicFile.h"

namespace engine {

AnalyticsUploader::AnalyticsUploader(AnalyticsEventLog& log, HttpClient& http,
                                     std::filesystem::path markerFile, std::string installId,
                                     AnalyticsUploadOptions options)
    : log_(log),
      http_(http),
      markerFile_(std::move(markerFile)),
      installId_(std::move(installId)),
      options_(std::move(options)) {
    // With a size of 0 ReadFrom would return no lines and the offset could not move.
    if (options_.batchSize == 0)
        options_.batchSize = 1;
    LoadMarker();
}

// The callback of an unanswered post holds its own share of this flag, so it can still read it
// after the uploader is gone and then leaves the members alone.
AnalyticsUploader::~AnalyticsUploader() {
    *alive_ = false;
}

void AnalyticsUploader::LoadMarker() {
    auto text = AtomicFile::Read(markerFile_);
    if (!text)
        return;
    std::uint64_t offset = 0;
    const char* end = text->data() + text->size();
    // The number must fill the rest of the text exactly: "1234\n" is read as 1234, while "12x" is
    // refused.
    while (end > text->data() && (end[-1] == '\n' || end[-1] == '\r'))
        --end;
    auto [stop, error] = std::from_chars(text->data(), end, offset);
    if (error != std::errc() || stop != end) {
        spdlog::error("{}: not an event offset; every event is sent again", markerFile_.string());
        AtomicFile::KeepAside(markerFile_);
        return;
    }
    if (offset > log_.size()) {
        spdlog::error("{}: offset {} lies past the event log ({} bytes); every event is sent again",
                      markerFile_.string(), offset, log_.size());
        offset = 0;
    }
    sentOffset_ = offset;
}

void AnalyticsUploader::Update(double nowSeconds) {
    now_ = nowSeconds;
    if (options_.collectorUrl.empty() || inFlight_ || stopped_)
        return;
    // Having nothing to send also settles the launch batch, so later events wait for a full batch
    // or the interval.
    if (log_.size() <= sentOffset_) {
        launchBatchDone_ = true;
        return;
    }
    const bool due = !launchBatchDone_ || unsentSinceLastPost_ >= options_.batchSize ||
                     nowSeconds - lastPostAt_ >= options_.intervalSeconds;
    if (due)
        PostNextBatch(nowSeconds);
}

void AnalyticsUploader::PostNextBatch(double nowSeconds) {
    AnalyticsEventLog::Batch batch = log_.ReadFrom(sentOffset_, options_.batchSize);
    if (batch.endOffset == sentOffset_)
        return;  // only a line still being written
    nlohmann::json events = nlohmann::json::array();
    for (const std::string& line : batch.lines) {
        // A line that does not parse is left out of the post, but its bytes count in endOffset, so
        // it is not read again once the batch is accepted.
        try {
            events.push_back(nlohmann::json::parse(line));
        } catch (const nlohmann::json::exception&) {
            spdlog::warn("{}: damaged event line skipped", log_.file().string());
        }
    }
    nlohmann::json body = {{"install", installId_}, {"events", std::move(events)}};

    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = options_.collectorUrl;
    request.body = body.dump();
    request.headers = {{"Content-Type", "application/json"}};
    request.timeoutSeconds = options_.timeoutSeconds;
    request.connectTimeoutSeconds = options_.timeoutSeconds;
    inFlight_ = true;
    lastPostAt_ = nowSeconds;
    unsentSinceLastPost_ = 0;
    // The log may grow while the post is under way; the answer covers the bytes up to here and no
    // further.
    const std::uint64_t endOffset = batch.endOffset;
    http_.Send(std::move(request), [this, alive = alive_, endOffset](const HttpResponse& response) {
        if (*alive)
            OnAnswer(response, endOffset);
    });
}

void AnalyticsUploader::OnAnswer(const HttpResponse& response, std::uint64_t endOffset) {
    inFlight_ = false;
    if (!response.ok()) {
        spdlog::warn("analytics collector {} refused a batch ({}); it goes again next launch",
                     options_.collectorUrl, response.error);
        stopped_ = true;
        return;
    }
    std::string error;
    // The marker reaches the disk before sentOffset_ moves, so memory does not run ahead of what
    // the next launch will read.
    if (!AtomicFile::Write(markerFile_, std::to_string(endOffset) + "\n", &error)) {
        // The collector has the batch but the marker did not move: it will be sent twice,
        // which the event ids let the collector notice.
        spdlog::warn("analytics marker not saved: {}", error);
        stopped_ = true;
        return;
    }
    sentOffset_ = endOffset;
    if (log_.size() > sentOffset_) {
        // An answer brings no time of its own, so the one from the last Update is used.
        PostNextBatch(now_);
    } else {
        launchBatchDone_ = true;
    }
}

}  // namespace engine
