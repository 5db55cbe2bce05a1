#pragma once

#include <string>

namespace app {

constexpr float kScreenNoticeSeconds = 4.0f;  ///< how long a notice stays on screen [s]

// A line at the foot of the screen over everything, through scene loads, gone after a few
// seconds; a second notice replaces the first.
void ShowNotice(const std::string& text);

}  // namespace app
