/*
 * Checks a link's form, then either records it (headless) or passes it to SDL. The check comes
 * first, so headless runs refuse the same links as real ones.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include "engine/core/Application.h"

namespace engine {
namespace {

// Made on first use and shared by Open, OpenedUrls and ClearOpenedUrls; the reference given out
// shows later changes.
std::vector<std::string>& Recorded() {
    static std::vector<std::string> urls;
    return urls;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    std::string_view rest;
    if (StartsWith(url, "https://"))
        rest = url.substr(8);
    else if (StartsWith(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/')
        return false;
    for (const char c : rest) {
        // Unsigned, because bytes above 0x7f would be negative in a signed char and fail the test
        // below; as it is, UTF-8 letters pass.
        const auto code = static_cast<unsigned char>(c);
        if (code <= ' ' || code == 0x7f)
            return false;
    }
    return true;
}

UrlOpenResult UrlOpener::Open(std::string_view url) {
    if (!IsWebAddress(url)) {
        spdlog::warn("link not opened: \"{}\" is not an http or https address", url);
        return UrlOpenResult::Refused;
    }
    if (Application::isHeadless()) {
        spdlog::info("link (headless, not opened): {}", url);
        Recorded().emplace_back(url);
        return UrlOpenResult::Recorded;
    }
    // A string_view need not end in a zero, which SDL's C string needs.
    const std::string address(url);
    if (SDL_OpenURL(address.c_str()) != 0) {
        spdlog::warn("link not opened, the desktop has no opener ({}): {}", SDL_GetError(),
                     address);
        return UrlOpenResult::NoOpener;
    }
    spdlog::info("link opened: {}", address);
    return UrlOpenResult::Opened;
}

const std::vector<std::string>& UrlOpener::OpenedUrls() {
    return Recorded();
}

void UrlOpener::ClearOpenedUrls() {
    Recorded().clear();
}

}  // namespace engine
