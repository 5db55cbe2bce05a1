/*
 * Runs transfers on one I/O thread around a curl multi handle. Send queues a Transfer and wakes
 * the thread; IoLoop sets up its easy handle, drives it and hands the outcome through Finish to
 * Complete, which calls back on the I/O thread or through the main-thread queue. mutex_ guards the
 * queue, the table of active transfers and the stop flag, while the curl handles and buffers of
 * queued requests are used by the I/O thread alone. SendBlocking shares Configure and Finish but
 * does its work on the caller's thread.
 */
#include "engine/net/HttpClient.h"

#include "engine/core/BackgroundWork.h"

#include <curl/curl.h>
#include <spdlog/spdlog.h>

#include <sys/stat.h>

#include <strings.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>

#include "engine/core/Application.h"

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // Clients and blocking calls may start on several threads at once; call_once makes the
    // latecomers wait until the set-up is finished.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl reads 0 as "no limit": a time-out that is not 0 stays at least 1 ms, and one past a
// day (or not finite) is a day, so no value reaches the conversion out of range.
constexpr double kLongestTimeoutSeconds = 24.0 * 3600.0;  ///< [s]

long Milliseconds(float seconds) {
    // Written as a negated comparison so that NaN, which fails every comparison, ends up as 0
    // together with zero and negative values.
    if (!(seconds > 0.0f))
        return 0L;
    const double clamped = std::min(static_cast<double>(seconds), kLongestTimeoutSeconds);
    // 2.5 s gives 2500, and 0.0004 s would be cut to 0, meaning no limit, so it is raised to 1.
    // The longest value, 86,400,000, fits even a 32-bit long.
    return std::max(1L, static_cast<long>(clamped * 1000.0));
}

using Clock = std::chrono::steady_clock;

// Everything one easy handle writes into while it runs; must outlive the handle's transfer.
struct TransferBuffers {
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    // libcurl checks its own time-out between reads, but not inside a file:// read: this one
    // is checked from the progress callback, which file:// reads call too.
    std::optional<Clock::time_point> deadline;
    bool timedOut = false;
    std::map<std::string, std::string> headers;
    // libcurl keeps a pointer to this list instead of a copy, so it is freed only with the
    // buffers, after the transfer.
    curl_slist* headerList = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    TransferBuffers() = default;
    TransferBuffers(const TransferBuffers&) = delete;
    TransferBuffers& operator=(const TransferBuffers&) = delete;
    ~TransferBuffers() { curl_slist_free_all(headerList); }
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& buffers = *static_cast<TransferBuffers*>(user);
    // body.size() does not exceed the limit, so the subtraction cannot wrap, as adding up the
    // sizes could. With a limit of 10 and 8 bytes held, a chunk of 2 fits and one of 3 ends the
    // transfer.
    if (size * count > buffers.maxBodyBytes - buffers.body.size()) {
        // libcurl will report only a write error; this flag lets Finish name the real cause.
        buffers.tooLarge = true;
        buffers.body.clear();
        return 0;  // ends the transfer
    }
    buffers.body.append(data, size * count);
    return size * count;
}

// True when the transfer must end now for its own time-out.
bool PastDeadline(TransferBuffers& buffers) {
    // Once set, timedOut stays set, so Finish can still see why the callback ended the transfer.
    if (buffers.deadline && Clock::now() >= *buffers.deadline)
        buffers.timedOut = true;
    return buffers.timedOut;
}

// A file:// URL names something the game may read only if it is a regular file: a device
// (/dev/zero), a pipe or a directory would be read without end or block the I/O thread.
std::string FileUrlProblem(const std::string& url) {
    // An empty result means there is no objection, which is also the answer for other schemes. The
    // scheme is compared without regard to case.
    if (url.size() < 7 || strncasecmp(url.c_str(), "file://", 7) != 0)
        return {};
    std::string rest = url.substr(7);
    // Only the nine letters of the host go, and the slash stays: "localhost/tmp/a" becomes
    // "/tmp/a".
    if (rest.rfind("localhost/", 0) == 0)
        rest.erase(0, 9);
    int length = 0;
    // The check needs the name as libcurl will open it: "/my%20file" is "/my file" on disk.
    char* decoded =
        curl_easy_unescape(nullptr, rest.c_str(), static_cast<int>(rest.size()), &length);
    if (!decoded)
        return "cannot read the file name";
    const std::string path(decoded, static_cast<std::size_t>(length));
    curl_free(decoded);
    struct stat status {};
    // stat follows symbolic links, so a link to a device is judged as the device.
    if (::stat(path.c_str(), &status) != 0)
        return {};  // libcurl reports a missing or unreadable file in its own words
    if (S_ISDIR(status.st_mode))
        return path + " is a directory";
    if (!S_ISREG(status.st_mode))
        return path + " is not a regular file (a device or a pipe)";
    return {};
}

// libcurl calls this once for each header line. "Content-Type: text/html\r\n" is stored as
// "content-type" with the value "text/html", so look-ups must use lower-case names. A repeated
// name keeps its last value, and since the headers of a redirect arrive here too, those of the
// later answer replace them.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    // The data has no terminating zero, so its length must come from the arguments.
    std::string_view line(data, size * count);
    auto colon = line.find(':');
    // The status line and the blank line that ends the headers have no colon and are passed over.
    if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
            value.remove_prefix(1);
        while (!value.empty() && (value.back() == '\r' || value.back() == '\n'))
            value.remove_suffix(1);
        static_cast<TransferBuffers*>(user)->headers[name] = std::string(value);
    }
    // Any other count would make libcurl abort the transfer, so skipped lines are reported as
    // taken too.
    return size * count;
}

// Sets what queued and blocking requests have in common. The handle keeps pointers into `request`
// and `buffers`, so both must stay in place until the transfer is over.
void Configure(CURL* easy, const HttpRequest& request, TransferBuffers& buffers) {
    static const std::string userAgent = "Nokthar/" + Application::version();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Narrower than the list above: a file may be asked for directly, but a server's redirect
    // cannot lead to one.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Keeps libcurl from using signals for its time-outs, which does not go together with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, userAgent.c_str());
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    // The clock starts here, so time spent waiting in the queue does not count. A time-out of 0
    // sets no deadline.
    if (const long limit = Milliseconds(request.timeoutSeconds); limit > 0)
        buffers.deadline = Clock::now() + std::chrono::milliseconds(limit);
    buffers.maxBodyBytes = request.maxBodyBytes;
    // This refuses a body whose announced size is too large before it is read; WriteBody catches
    // the ones whose size was not known beforehand or grows when decompressed.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &buffers);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &buffers);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, buffers.errorText);
    switch (request.method) {
        case HttpMethod::Get:
            break;
        case HttpMethod::Head:
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Probe:
            // A file has no connection to try, so the probe opens it without reading the contents.
            // For other URLs it connects and sends no request.
            if (request.url.rfind("file:", 0) == 0) {
                curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            } else {
                curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
            }
            break;
        case HttpMethod::Post:
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            // libcurl does not copy the body, it reads from the request's own string. The explicit
            // size lets the body contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(request.body.size()));
            break;
    }
    for (const auto& [name, value] : request.headers) {
        buffers.headerList = curl_slist_append(buffers.headerList, (name + ": " + value).c_str());
    }
    if (buffers.headerList)
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, buffers.headerList);
}

// Turns curl's outcome into a response and moves the body and headers out of the buffers. It
// queries the handle, so it must run before the handle is cleaned up.
HttpResponse Finish(CURL* easy, CURLcode code, HttpMethod method, TransferBuffers& buffers) {
    HttpResponse response;
    // Stays 0 when no HTTP answer came, as with files and probes.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    response.body = std::move(buffers.body);
    response.headers = std::move(buffers.headers);
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    const bool isFile = scheme && strcasecmp(scheme, "file") == 0;

    // The buffer holds the more exact message when libcurl wrote one; otherwise the general text
    // for the code serves.
    std::string detail = buffers.errorText[0] ? buffers.errorText : curl_easy_strerror(code);
    // The two causes found by this file's own callbacks are checked before the code, which would
    // show them as a write error and an abort.
    if (buffers.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.body.clear();
        response.result = HttpResult::TooLarge;
        response.error = "the answer is larger than the " + std::to_string(buffers.maxBodyBytes) +
                         " bytes it may have";
        return response;
    }
    // A transfer that finished well counts as a success even if the deadline passed in its last
    // moments.
    if (buffers.timedOut && code != CURLE_OK) {
        response.result = HttpResult::Timeout;
        response.error = "no answer within the time-out";
        return response;
    }
    switch (code) {
        case CURLE_OK:
            // 204 is Ok, while 404 becomes HttpStatus with the error "HTTP 404" and keeps its
            // body. Files and probes have no status to judge, so reaching the end is enough.
            if (isFile || method == HttpMethod::Probe || (status >= 200 && status < 300)) {
                response.result = HttpResult::Ok;
            } else {
                response.result = HttpResult::HttpStatus;
                response.error = "HTTP " + std::to_string(status);
            }
            return response;
        case CURLE_OPERATION_TIMEDOUT:
            response.result = HttpResult::Timeout;
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            response.result = HttpResult::InvalidRequest;
            break;
        // The callback aborts for a deadline or a cancel, and deadlines were dealt with above, so
        // this one is a cancel.
        case CURLE_ABORTED_BY_CALLBACK:
            response.result = HttpResult::Cancelled;
            break;
        default:
            response.result = HttpResult::TransportError;
            break;
    }
    response.error = std::move(detail);
    return response;
}

}  // namespace

// Progress is coalesced: at most one progress post waits in the queue per transfer.
struct ProgressState {
    std::function<void(std::uint64_t, std::uint64_t)> onProgress;
    // The I/O thread writes these numbers and the main thread reads them, hence the atomics.
    std::atomic<std::uint64_t> received{0};
    std::atomic<std::uint64_t> total{0};
    std::atomic<bool> postPending{false};
};

// One queued request with what it needs while it runs. It is held through shared pointers by the
// active table, the I/O thread's list and the delivery, so it lives until the last of them lets
// go.
struct HttpClient::Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    Completion onDone;
    CURL* easy = nullptr;
    TransferBuffers buffers;
    std::atomic<bool> cancelled{false};
    std::shared_ptr<ProgressState> progress;
    MainThreadQueue* mainThread = nullptr;
    std::shared_ptr<std::atomic<bool>> clientAlive;
};

namespace {

// Runs on the I/O thread while libcurl works on the transfer; a result other than 0 ends it.
int OnTransferProgress(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                       curl_off_t) {
    auto* transfer = static_cast<HttpClient::Transfer*>(user);
    if (transfer->cancelled.load() || PastDeadline(transfer->buffers))
        return 1;
    auto& progress = transfer->progress;
    if (!progress)
        return 0;
    const auto received = static_cast<std::uint64_t>(downloaded);
    const auto total = static_cast<std::uint64_t>(downloadTotal);
    // libcurl also calls this when no bytes have moved, and such calls should not fill the queue.
    if (received == progress->received.load() && total == progress->total.load())
        return 0;
    progress->received = received;
    progress->total = total;
    // exchange returns the old value: if a post is already waiting, it will read the numbers just
    // stored and no second one is needed.
    if (progress->postPending.exchange(true))
        return 0;
    transfer->mainThread->Post([progress, alive = transfer->clientAlive] {
        // Cleared before the numbers are read. The other way round, a change between the reading
        // and the clearing would find the flag set and go unreported.
        progress->postPending = false;
        if (alive->load())
            progress->onProgress(progress->received.load(), progress->total.load());
    });
    return 0;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& mainThread) : mainThread_(mainThread) {
    InitCurlOnce();
    multi_ = curl_multi_init();
    // Started last, because the loop uses multi_ at once.
    io_ = std::thread([this] { IoLoop(); });
}

HttpClient::~HttpClient() {
    // Deliveries still waiting in the main-thread queue hold a share of this flag and return
    // early, before they touch the client.
    alive_->store(false);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without the wake-up the join could wait out the rest of a one-second poll.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    io_.join();
    // The I/O thread uses the multi handle until the join returns, so it is cleaned up after that.
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpRequestId HttpClient::Send(HttpRequest request, Completion onDone) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->onDone = std::move(onDone);
    transfer->mainThread = &mainThread_;
    transfer->clientAlive = alive_;
    if (transfer->request.onProgress) {
        transfer->progress = std::make_shared<ProgressState>();
        transfer->progress->onProgress = transfer->request.onProgress;
    }
    HttpRequestId id;
    // Counted before the transfer is queued, since the I/O thread may finish it and call End
    // before Send returns.
    engine::BackgroundWork::Begin();
    {
        std::lock_guard lock(mutex_);
        id = nextId_++;
        transfer->id = id;
        // Entered together with the queue under one lock, because Complete looks the transfer up
        // here and Cancel must find it from the start.
        active_[id] = transfer;
        pending_.push_back(std::move(transfer));
    }
    // This is a multi call libcurl allows from another thread while the I/O thread sits in its
    // poll.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    return id;
}

HttpRequestId HttpClient::Get(std::string url, Completion onDone) {
    HttpRequest request;
    request.url = std::move(url);
    return Send(std::move(request), std::move(onDone));
}

HttpRequestId HttpClient::Post(std::string url, std::string body, std::string contentType,
                               Completion onDone) {
    HttpRequest request;
    request.method = HttpMethod::Post;
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers.emplace_back("Content-Type", std::move(contentType));
    return Send(std::move(request), std::move(onDone));
}

// Only marks the transfer; the I/O thread takes it down, and its callback receives Cancelled. An
// id that is unknown or already delivered is ignored.
void HttpClient::Cancel(HttpRequestId id) {
    {
        std::lock_guard lock(mutex_);
        auto found = active_.find(id);
        if (found == active_.end())
            return;
        found->second->cancelled = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

std::size_t HttpClient::inFlight() const {
    std::lock_guard lock(mutex_);
    // Includes finished transfers whose main-thread delivery has not run yet.
    return active_.size();
}

void HttpClient::IoLoop() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Used by this thread alone, so it needs no lock.
    std::vector<std::shared_ptr<Transfer>> running;
    while (true) {
        std::vector<std::shared_ptr<Transfer>> starting;
        {
            std::lock_guard lock(mutex_);
            // Leaves before the queue is taken, so whatever waits there is still in pending_ for
            // the clean-up after the loop.
            if (stopping_)
                break;
            // Takes the whole queue in one step, which keeps the lock short and lets the curl
            // set-up run without it.
            starting.swap(pending_);
        }
        for (auto& transfer : starting) {
            // Refused before a handle exists, so Complete gets a transfer whose `easy` is still
            // null.
            if (std::string problem = FileUrlProblem(transfer->request.url); !problem.empty()) {
                HttpResponse response;
                response.result = HttpResult::InvalidRequest;
                response.error = std::move(problem);
                Complete(*transfer, std::move(response));
                continue;
            }
            transfer->easy = curl_easy_init();
            Configure(transfer->easy, transfer->request, transfer->buffers);
            curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
            // libcurl skips the progress callback by default, and cancelling, deadlines and
            // progress reports depend on it.
            curl_easy_setopt(transfer->easy, CURLOPT_NOPROGRESS, 0L);
            curl_easy_setopt(transfer->easy, CURLOPT_XFERINFOFUNCTION, OnTransferProgress);
            curl_easy_setopt(transfer->easy, CURLOPT_XFERINFODATA, transfer.get());
            curl_multi_add_handle(multi, transfer->easy);
            running.push_back(transfer);
        }
        // Cancelled transfers leave at once instead of waiting for their next byte.
        for (auto it = running.begin(); it != running.end();) {
            if ((*it)->cancelled.load()) {
                // A handle must leave the multi handle before Complete cleans it up.
                curl_multi_remove_handle(multi, (*it)->easy);
                HttpResponse response;
                response.result = HttpResult::Cancelled;
                response.error = "cancelled";
                Complete(**it, std::move(response));
                it = running.erase(it);
            } else {
                ++it;
            }
        }

        int stillRunning = 0;
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            // The message is no longer valid once its handle is removed, so both values are copied
            // first.
            CURL* easy = message->easy_handle;
            const CURLcode code = message->data.result;
            auto it = std::find_if(running.begin(), running.end(),
                                   [easy](const auto& transfer) { return transfer->easy == easy; });
            if (it == running.end())
                continue;
            curl_multi_remove_handle(multi, easy);
            HttpResponse response = Finish(easy, code, (*it)->request.method, (*it)->buffers);
            Complete(**it, std::move(response));
            running.erase(it);
        }
        // Sleeps until a socket is ready, a wake-up comes or a second has passed. A wake-up sent
        // just before the call is not lost; it makes the poll return at once.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Shutdown drops unfinished transfers without calling back, but their background work must
    // still be counted down, once for each Begin in Send.
    for (auto& transfer : running) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        transfer->easy = nullptr;
        engine::BackgroundWork::End();
    }
    std::lock_guard lock(mutex_);
    // The same holds for requests that were queued but not started.
    for (std::size_t i = 0; i < pending_.size(); ++i)
        engine::BackgroundWork::End();
    pending_.clear();
}

// Ends a transfer on the I/O thread: it frees the handle, then hands over the response in the way
// the request asked for.
void HttpClient::Complete(Transfer& transfer, HttpResponse response) {
    // Cleaning up a null handle does nothing, which covers file URLs refused before they started.
    curl_easy_cleanup(transfer.easy);
    transfer.easy = nullptr;
    std::shared_ptr<Transfer> keep;
    {
        std::lock_guard lock(mutex_);
        auto found = active_.find(transfer.id);
        if (found == active_.end()) {
            engine::BackgroundWork::End();
            return;
        }
        // Keeps the transfer alive after the table and the I/O thread's list have let go of it.
        keep = found->second;
        // A main-thread delivery stays in flight, and cancellable, until the game has it.
        if (keep->request.delivery == HttpDelivery::IoThread)
            active_.erase(found);
    }
    auto deliver = [this, keep, response = std::move(response), alive = alive_]() mutable {
        if (!alive->load())
            return;
        if (keep->request.delivery == HttpDelivery::MainThread) {
            // The lock covers only the erase, so onDone runs without it and may itself call Send
            // or Cancel.
            std::lock_guard lock(mutex_);
            active_.erase(keep->id);
        }
        // A cancel that comes after the transfer ended but before its delivery still counts: a 200
        // waiting in the queue arrives as Cancelled, without its body.
        if (keep->cancelled.load() && response.result != HttpResult::Cancelled) {
            response = HttpResponse{};
            response.result = HttpResult::Cancelled;
            response.error = "cancelled";
        }
        if (keep->onDone)
            keep->onDone(response);
    };
    if (keep->request.delivery == HttpDelivery::IoThread) {
        deliver();
    } else {
        mainThread_.Post(std::move(deliver));
    }
    engine::BackgroundWork::End();
}

// Does the whole transfer on the calling thread, without the queue or the I/O thread. Progress is
// reported from inside this call, and there is no id by which to cancel it.
HttpResponse HttpClient::SendBlocking(const HttpRequest& request) {
    InitCurlOnce();
    if (std::string problem = FileUrlProblem(request.url); !problem.empty()) {
        HttpResponse response;
        response.result = HttpResult::InvalidRequest;
        response.error = std::move(problem);
        return response;
    }
    CURL* easy = curl_easy_init();
    TransferBuffers buffers;
    Configure(easy, request, buffers);
    // libcurl takes a plain function pointer, so the lambda below can capture nothing; this struct
    // carries what it needs and stays on the stack until the transfer is done.
    struct Watch {
        const HttpRequest& request;
        TransferBuffers& buffers;
    } watch{request, buffers};
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(
        easy, CURLOPT_XFERINFOFUNCTION,
        +[](void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
            auto& watched = *static_cast<Watch*>(user);
            if (PastDeadline(watched.buffers))
                return 1;
            if (watched.request.onProgress)
                watched.request.onProgress(static_cast<std::uint64_t>(received),
                                           static_cast<std::uint64_t>(total));
            return 0;
        });
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &watch);
    const CURLcode code = curl_easy_perform(easy);
    HttpResponse response = Finish(easy, code, request.method, buffers);
    curl_easy_cleanup(easy);
    return response;
}

}  // namespace engine
