#include "engine/net/HttpResponse.h"

namespace engine {

const char* ToString(HttpResult result) {
    switch (result) {
        case HttpResult::Ok:
            return "ok";
        case HttpResult::HttpStatus:
            return "HTTP status";
        case HttpResult::Timeout:
            return "time-out";
        case HttpResult::Cancelled:
            return "cancelled";
        case HttpResult::TransportError:
            return "transport error";
        case HttpResult::InvalidRequest:
            return "invalid request";
        case HttpResult::TooLarge:
            return "answer too large";
    }
    return "unknown";
}

}  // namespace engine
