#pragma once

#include <string>

namespace apptest {

// An X server of the test's own on a free display, for a real window with real SDL events.
// Xvfb picks the display number itself and tells it back, so parallel tests never collide.
class XvfbDisplay {
public:
    XvfbDisplay();
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool running() const { return pid_ > 0 && !name_.empty(); }
    const std::string& name() const { return name_; }  ///< ":N"
    const std::string& error() const { return error_; }

private:
    int pid_ = -1;
    std::string name_;
    std::string error_;
};

}  // namespace apptest
