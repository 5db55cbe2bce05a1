#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// The buttons that lead to the game's pages: each opens one link of the settings.
class FacebookFanpageLink : public engine::Component {
public:
    std::string facebookAddress;  ///< the fan page; the settings' one when empty
    void OpenFanpage();
};

// The community page for players who read the game in Russian: shown only then.
class Vk : public engine::Component {
public:
    static constexpr const char* kRussian = "ru";
    void OpenFanpage();

protected:
    void Start() override;
};

class PrivacyPolicy : public engine::Component {
public:
    void OpenPrivacyPolicy();
};

}  // namespace game
