#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The result screen's share button: the frame is saved as a picture with the buttons out of it
// (and the share card in it), the screen is put back as it was, and the player is told where
// the picture is.
class Share : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToHide;
    std::vector<engine::Ref<engine::GameObject>> objectsToShow;
    std::vector<engine::Ref<engine::GameObject>> objectsToReactivate;  ///< hidden for the capture
    bool screenshotAlreadyTaken = false;  ///< one picture per result screen
    bool capturing = false;

    void ShareResult();

private:
    void Restore();
    void Captured(bool saved, const std::string& where);
};

}  // namespace game
