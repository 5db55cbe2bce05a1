/*
 * Builds the dialog windows in code and registers each builder under its scene name. A builder
 * lays out the window, adds the box component and hands it references to the labels and buttons it
 * will need. Texts that depend on the caller stay empty here and are written by the box when it
 * starts.
 */
#include "game/ui/DialogScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/Settings.h"
#include "game/ui/CustomToast.h"
#include "game/ui/MessageBox.h"
#include "game/ui/QuestionBox.h"
#include "game/ui/RateMe.h"
#include "game/ui/UrlStrings.h"
#include "game/ui/WindowBuilder.h"

namespace game {
namespace {

using engine::GameObject;
using W = WindowBuilder;

constexpr glm::vec2 kBoxSize{1100.0f, 560.0f};  ///< [reference units]
constexpr float kMessageFontSize = 44.0f;       ///< [reference units]

// The window every box sits in: a dim backdrop that keeps taps off the scene below, a panel.
GameObject& BoxWindow(const char* name) {
    engine::Canvas& canvas = W::Window(name, DialogScenes::kSortOrder);
    canvas.modal = true;
    W::Backdrop(canvas.gameObject(), W::kDim);
    return W::Panel(std::string(name) + "Panel", canvas.gameObject(), {0.0f, 0.0f}, kBoxSize);
}

engine::Text& Message(GameObject& panel) {
    // The label is 100 units narrower than the panel: 1100 - 100 = 1000.
    engine::Text& label = W::Label("Message", panel, {0.0f, 90.0f}, {kBoxSize.x - 100.0f, 320.0f},
                                   "", kMessageFontSize);
    return label;
}

engine::Text& CaptionOf(engine::Button& button) {
    // The button must have a Text on itself or below it, as the result is dereferenced without a
    // check.
    return *button.gameObject().GetComponentInChildren<engine::Text>();
}

void BuildMessageBox(engine::Scene&) {
    GameObject& panel = BoxWindow("MessageBoxWindow");
    auto& box = panel.AddComponent<MessageBox>();
    box.messageLabel = &Message(panel);
    // The click handler keeps a Ref and looks the box up at the click, so a click that comes after
    // the box is gone does nothing.
    engine::Ref<MessageBox> self(&box);
    box.okButton = &W::Button("OkButton", panel, {0.0f, -180.0f}, engine::Tr("DialogOk"), [self] {
        if (MessageBox* live = self.Get())
            live->OkButtonClicked();
    });
}

void BuildQuestionBox(engine::Scene&) {
    GameObject& panel = BoxWindow("QuestionBoxWindow");
    auto& box = panel.AddComponent<QuestionBox>();
    box.messageLabel = &Message(panel);
    engine::Ref<QuestionBox> self(&box);
    // Makes one handler per answer. The answer is captured by value, so each button keeps its own
    // after this builder has returned.
    auto answer = [self](bool yes) {
        return [self, yes] {
            if (QuestionBox* live = self.Get())
                live->YesOrNoButtonClicked(yes);
        };
    };
    // The caption stays empty because QuestionBox::Start writes the caller's text into it through
    // yesLabel. The no button gets its final caption here.
    engine::Button& yes = W::Button("YesButton", panel, {-280.0f, -180.0f}, "", answer(true));
    engine::Button& no =
        W::Button("NoButton", panel, {280.0f, -180.0f}, engine::Tr("DialogNo"), answer(false));
    box.yesButton = &yes;
    box.noButton = &no;
    box.yesLabel = &CaptionOf(yes);
}

void BuildCustomToast(engine::Scene&) {
    // Does not go through BoxWindow: a toast gets no backdrop and no modal flag, so it does not
    // hold up the scene below.
    engine::Canvas& canvas = W::Window("CustomToastWindow", DialogScenes::kSortOrder);
    GameObject& line = W::Element("ToastLine", canvas.gameObject(), {0.5f, 0.0f}, {0.0f, 260.0f},
                                  {1500.0f, 110.0f});
    auto& back = line.AddComponent<engine::Image>();
    back.color = W::kPanel;
    back.raycastTarget = false;  // a toast never takes a tap
    // The component sits on the canvas object, while its label hangs under the line.
    auto& toast = canvas.gameObject().AddComponent<CustomToast>();
    toast.messageLabel = &W::Label("ToastText", line, {0.0f, 0.0f}, {1460.0f, 100.0f}, "", 40.0f);
}

void BuildRateMe(engine::Scene&) {
    GameObject& panel = BoxWindow("RateMeWindow");
    auto& rate = panel.AddComponent<RateMe>();
    W::Label("Message", panel, {0.0f, 110.0f}, {kBoxSize.x - 100.0f, 260.0f},
             engine::Tr("RateMeQuestion"), kMessageFontSize);
    engine::Ref<RateMe> self(&rate);
    // Takes a pointer to a RateMe method, so the same lambda serves all three buttons and each one
    // looks the window up again at the click.
    auto call = [self](void (RateMe::*answer)()) {
        return [self, answer] {
            if (RateMe* live = self.Get())
                (live->*answer)();
        };
    };
    const float buttonsY = -170.0f;
    rate.agreeButton = &W::Button("AgreeButton", panel, {0.0f, buttonsY}, engine::Tr("RateMeAgree"),
                                  call(&RateMe::Agree));
    // Three answers do not fit one row at the button's width: narrower ones side by side.
    engine::Button& later = W::Button("LaterButton", panel, {-340.0f, buttonsY},
                                      engine::Tr("RateMeLater"), call(&RateMe::Later));
    engine::Button& never = W::Button("DisagreeButton", panel, {340.0f, buttonsY},
                                      engine::Tr("RateMeDisagree"), call(&RateMe::Disagree));
    // Replaces the size the buttons were built with. Centres 340 apart and a width of 320 leave
    // gaps of 20, and the row takes 3 * 320 + 2 * 20 = 1000 of the panel's 1100 units.
    for (engine::Button* button : {rate.agreeButton.Get(), &later, &never})
        button->gameObject().GetComponent<engine::RectTransform>()->sizeDelta = {320.0f, 110.0f};
}

}  // namespace

// Each name is the same constant that the box's Show passes to OverlayScenes::Open, so a scene is
// registered and opened under one name.
void DialogScenes::Register(engine::SceneManager& scenes) {
    scenes.Register({MessageBox::kSceneName, BuildMessageBox});
    scenes.Register({QuestionBox::kSceneName, BuildQuestionBox});
    scenes.Register({CustomToast::kSceneName, BuildCustomToast});
    scenes.Register({RateMe::kSceneName, BuildRateMe});
}

// Clears what static fields carry over from one scene to the next, such as messages, callbacks and
// the rating clock, and applies the links of default settings. It closes no scene.
void DialogScenes::ResetForFreshLaunch() {
    MessageBox::Reset();
    QuestionBox::Reset();
    CustomToast::Reset();
    RateMe::Reset();
    UrlStrings::Apply(Settings{});
}

}  // namespace game
