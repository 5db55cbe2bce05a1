#pragma once

#include <map>
#include <string>

namespace engine {

enum class HttpResult {
    Ok,              // 2xx, or a file:// read that succeeded
    HttpStatus,      // the server answered with a status outside 2xx
    Timeout,         // no complete answer within the request's time-out
    Cancelled,       // HttpClient::Cancel, or the client shut down
    TransportError,  // no answer at all: refused, unresolvable, unreadable file, TLS failure
    InvalidRequest,  // an unsupported scheme, a malformed URL, a file:// that is no regular file
    TooLarge,        // the answer passed the request's size limit; nothing of it is kept
};

const char* ToString(HttpResult result);

struct HttpResponse {
    HttpResult result = HttpResult::TransportError;
    int status = 0;  // HTTP status; 0 for file:// and for transfers that got no answer
    std::string body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string error;                           // empty when ok()

    bool ok() const { return result == HttpResult::Ok; }
    // True when a server (or the file system) answered, whatever the status.
    bool answered() const { return result == HttpResult::Ok || result == HttpResult::HttpStatus; }
};

}  // namespace engine
