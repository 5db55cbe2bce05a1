/*
 * Captures the screen with some objects hidden and others shown, then puts them back and reports
 * in a toast. The result arrives through a callback, and the capturing flag refuses another
 * request until then.
 */
#include "game/ui/Share.h"

#include "engine/core/GameObject.h"
#include "engine/render/FrameCapture.h"
#include "engine/text/Localization.h"
#include "game/core/Utils.h"
#include "game/ui/CustomToast.h"

namespace game {

void Share::ShareResult() {
    if (capturing)
        return;
    Bibloteka::Utils::ShowToast(engine::Tr("PleaseWait"));
    if (screenshotAlreadyTaken)
        return;
    objectsToReactivate.clear();
    for (auto& object : objectsToHide) {
        // Only objects active now are noted, so Restore does not switch on one that was already
        // off.
        if (engine::GameObject* hidden = object.Get(); hidden && hidden->activeSelf()) {
            hidden->SetActive(false);
            objectsToReactivate.push_back(object);
        }
    }
    for (auto& object : objectsToShow) {
        if (engine::GameObject* shown = object.Get())
            shown->SetActive(true);
    }
    capturing = true;
    // The callback may outlive this object; the Ref then gives null and the result is dropped.
    engine::Ref<Share> self(this);
    const bool asked = engine::FrameCapture::Request([self](const engine::FrameCaptureResult& r) {
        if (Share* share = self.Get())
            share->Captured(!r.file.empty(), r.file.empty() ? r.error : r.file.string());
    });
    // A refused request ends in Captured too, which clears the flag and restores the objects.
    if (!asked)
        Captured(false, "nothing draws the screen");
}

void Share::Captured(bool saved, const std::string& where) {
    capturing = false;
    Restore();
    if (saved) {
        // Set on success only, so a failed capture can be tried again.
        screenshotAlreadyTaken = true;
        CustomToast::Show(engine::Tr("ScreenshotSaved") + " " + where);
    } else {
        CustomToast::Show(engine::Tr("ScreenshotFailed"));
    }
}

void Share::Restore() {
    for (auto& object : objectsToReactivate) {
        if (engine::GameObject* hidden = object.Get())
            hidden->SetActive(true);
    }
    objectsToReactivate.clear();
    for (auto& object : objectsToShow) {
        if (engine::GameObject* shown = object.Get())
            shown->SetActive(false);
    }
}

}  // namespace game
