#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class UrlOpenResult {
    Opened,    ///< handed to the desktop's browser
    Recorded,  ///< a headless run: kept in OpenedUrls() and logged, nothing launched
    Refused,   ///< not an http or https address: nothing is launched
    NoOpener,  ///< the desktop has no way to open it; the address is logged
};

// Opens web pages in the desktop's browser. Only http and https addresses go out, handed to the
// system's opener directly (no shell), so a link from a settings file cannot run a command.
class UrlOpener {
public:
    static UrlOpenResult Open(std::string_view url);
    // http:// or https:// followed by a host, with no spaces or control characters.
    static bool IsWebAddress(std::string_view url);

    // What headless runs were asked to open, oldest first.
    static const std::vector<std::string>& OpenedUrls();
    static void ClearOpenedUrls();
};

}  // namespace engine
