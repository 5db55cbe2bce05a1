/*
 * Copies the configured page addresses into static strings shared by the whole program, and hands
 * single links over to the desktop.
 */
#include "game/ui/UrlStrings.h"

#include "engine/platform/UrlOpener.h"
#include "engine/text/Localization.h"
#include "game/services/Settings.h"
#include "game/ui/MessageBox.h"

namespace game {

void UrlStrings::Apply(const Settings& settings) {
    PrivacyPolicy = settings.privacyPolicyUrl;
    FirstAdsOptOut = settings.firstAdsOptOutUrl;
    SecondAdsOptOut = settings.secondAdsOptOutUrl;
    ProjectPage = settings.projectPageUrl;
    Fanpage = settings.fanpageUrl;
    VkPage = settings.vkPageUrl;
}

void OpenLink(const std::string& url) {
    // Only the NoOpener result brings up the message box; other results return without a word.
    if (engine::UrlOpener::Open(url) == engine::UrlOpenResult::NoOpener)
        MessageBox::Show(engine::Tr("LinkNotOpened") + "\n" + url);
}

}  // namespace game
