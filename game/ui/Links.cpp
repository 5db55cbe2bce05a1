/*
 * Opens the game's pages from buttons, and hides the Vk object unless the language is Russian.
 */
#include "game/ui/Links.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "game/ui/UrlStrings.h"

namespace game {

void FacebookFanpageLink::OpenFanpage() {
    OpenLink(facebookAddress.empty() ? UrlStrings::Fanpage : facebookAddress);
}

void Vk::Start() {
    // The language is read at Start only.
    gameObject().SetActive(engine::Localization::Instance().language() == kRussian);
}

void Vk::OpenFanpage() {
    OpenLink(UrlStrings::VkPage);
}

void PrivacyPolicy::OpenPrivacyPolicy() {
    OpenLink(UrlStrings::PrivacyPolicy);
}

}  // namespace game
