#pragma once

namespace game {

// The menu's custom-monster window, built hidden into the menu scene with the voice recorder
// and the persistent holder of the recording; the menu opens it with
// CustomKrasue::Instance().ShowCustomKrasue().
void BuildCustomKrasueWindow();

}  // namespace game
