/*
 * Builds the win screen: a column of result panels, the monster portraits to its left and the
 * buttons along the bottom. The objects are made first and their addresses stored in Score,
 * ProgressBar and Share, which work on them later. Several elements share one place as
 * alternatives, so the components must choose which of them is active. Clicks reach Score and
 * Share through checked Refs, as the handlers outlive the build function.
 */
#include "game/scenes/WinScene.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/results/AchievementsWin.h"
#include "game/results/LocalizedText.h"
#include "game/results/ProgressBar.h"
#include "game/results/Score.h"
#include "game/results/ScoreDetails.h"
#include "game/ui/Share.h"

namespace game {

namespace {

constexpr glm::vec4 kBackground{0.04f, 0.03f, 0.05f, 1.0f};
constexpr glm::vec4 kPanel{0.1f, 0.08f, 0.11f, 0.9f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};
constexpr glm::vec4 kCoinGold{1.0f, 0.8f, 0.25f, 1.0f};

// The results stand in one column in the middle; the monster's portrait, when the round had
// one, stands beside it on the left.
constexpr float kPortraitWidth = 360.0f;  ///< [reference units]
constexpr float kColumnWidth = 1000.0f;   ///< [reference units]
constexpr float kGap = 60.0f;             ///< between them [reference units]
// Half the column, the gap and half the portrait: 500 + 60 + 180 = 740 to the left. The portrait
// then spans -920 to -560 and the column starts at -500, which leaves the gap of 60. Positions are
// those of an element's centre, hence the halves.
constexpr float kPortraitX = -(kColumnWidth * 0.5f + kGap + kPortraitWidth * 0.5f);
constexpr float kColumnX = 0.0f;
constexpr float kButtonRowY = 90.0f;  ///< above the bottom edge [reference units]

// The anchor is a fraction of the parent's size, and the position is an offset from that point.
// Anchor {0.5, 0} with position {0, 90}, for example, lies at the middle of the bottom edge, 90
// units up.
engine::GameObject& Element(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, position, size);
    return object;
}

engine::Text& AddText(engine::GameObject& object, const std::string& text, float fontSize,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter) {
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.minFontSize = fontSize * 0.5f;  // a longer translation shrinks instead of spilling
    label.alignment = alignment;
    return label;
}

// Returns the Text itself, so that the caller can store its address in the component that fills it
// in.
engine::Text& Label(const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                    glm::vec2 position, glm::vec2 size, float fontSize) {
    return AddText(Element(name, parent, anchor, position, size), "", fontSize);
}

engine::Button& AddButton(const std::string& name, engine::GameObject& parent, glm::vec2 position,
                          const std::string& caption) {
    engine::GameObject& object = Element(name, parent, {0.5f, 0.0f}, position, {440.0f, 110.0f});
    auto& background = object.AddComponent<engine::Image>();
    background.color = kButton;
    auto& button = object.AddComponent<engine::Button>();
    // The button needs its graphic as a pointer, so the image is added to the same object first.
    button.targetGraphic = &background;
    // The caption is a stretched child: it takes the button's size and disappears with it when the
    // button's object is switched off.
    engine::GameObject& captionObject = engine::GameObject::Create(name + "Label", &object);
    captionObject.AddComponent<engine::RectTransform>().SetStretched();
    AddText(captionObject, caption, 40.0f);
    return button;
}

// A tinted panel with the monster's name near its lower edge; nameTerm is a localization key, not
// the text to show. Each portrait gets the same position, so no more than one may be active at a
// time.
engine::GameObject& Portrait(const std::string& name, engine::GameObject& parent,
                             const char* nameTerm, glm::vec4 tint) {
    engine::GameObject& portrait =
        Element(name, parent, {0.5f, 0.55f}, {kPortraitX, 0.0f}, {kPortraitWidth, 480.0f});
    portrait.AddComponent<engine::Image>().color = tint;
    engine::GameObject& caption =
        Element(name + "Name", portrait, {0.5f, 0.0f}, {0.0f, 50.0f}, {kPortraitWidth, 80.0f});
    // Replaces the floor of half the size, 22 here, with 24.
    AddText(caption, engine::Tr(nameTerm), 44.0f).minFontSize = 24.0f;
    return portrait;
}

}  // namespace

void BuildWinScene(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("WinCanvas");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::Image>().color = kBackground;

    // Score's pointers are filled in step by step below, after the component has been added, so
    // nothing may use them before this function is done.
    auto& score = scene.CreateObject("Score").AddComponent<Score>();
    scene.CreateObject("AchievementsWin").AddComponent<AchievementsWin>();
    score.krasuePortrait = &Portrait("KrasuePortrait", root, "Krasue", {0.45f, 0.1f, 0.12f, 1.0f});
    score.charliePortrait =
        &Portrait("CharliePortrait", root, "Charlie", {0.3f, 0.25f, 0.15f, 1.0f});
    score.dogPortrait = &Portrait("DogPortrait", root, "GoodBoy", {0.2f, 0.2f, 0.22f, 1.0f});
    score.witchPortrait = &Portrait("WitchPortrait", root, "witch", {0.15f, 0.25f, 0.2f, 1.0f});

    // The title may shrink only to 40, not to the 36 that half its size would give.
    AddText(Element("Title", root, {0.5f, 1.0f}, {0.0f, -110.0f}, {1400.0f, 120.0f}),
            engine::Tr("WinTitle"), 72.0f)
        .minFontSize = 40.0f;

    engine::GameObject& timePanel =
        Element("TimePanel", root, {0.5f, 0.72f}, {kColumnX, 0.0f}, {kColumnWidth, 220.0f});
    timePanel.AddComponent<engine::Image>().color = kPanel;
    score.timePanel = &timePanel;
    // The two labels sit at three quarters and one quarter of the panel's 220 units, so their
    // centres are at 165 and 55. Being 90 high, they leave 20 units between them and 10 to the
    // panel's edges.
    score.timeLabel =
        &Label("TimeLabel", timePanel, {0.5f, 0.75f}, {0.0f, 0.0f}, {960.0f, 90.0f}, 52.0f);
    score.bestTimeLabel =
        &Label("BestTimeLabel", timePanel, {0.5f, 0.25f}, {0.0f, 0.0f}, {960.0f, 90.0f}, 40.0f);

    // Has the same place and size as the time panel, as its alternative. Both are active when this
    // function ends, so it is for Score to leave one showing.
    engine::GameObject& endlessPanel =
        Element("EndlessPanel", root, {0.5f, 0.72f}, {kColumnX, 0.0f}, {kColumnWidth, 220.0f});
    endlessPanel.AddComponent<engine::Image>().color = kPanel;
    score.endlessPanel = &endlessPanel;
    score.endlessScoreLabel = &Label("EndlessScoreLabel", endlessPanel, {0.5f, 0.75f}, {0.0f, 0.0f},
                                     {960.0f, 90.0f}, 52.0f);
    score.endlessBestScoreLabel = &Label("EndlessBestScoreLabel", endlessPanel, {0.5f, 0.25f},
                                         {0.0f, 0.0f}, {960.0f, 90.0f}, 40.0f);

    // Anchors scale with the canvas height while the panel sizes are fixed. From 0.72 to 0.53 is
    // 0.19 of the height, and the two half panels need 110 + 80 = 190 units, so on a canvas less
    // than 1000 units high this block would run into the panel above.
    engine::GameObject& details =
        Element("ScoreDetails", root, {0.5f, 0.53f}, {kColumnX, 0.0f}, {kColumnWidth, 160.0f});
    AddText(details, "", 34.0f);
    details.AddComponent<ScoreDetails>();

    // The coins bar: the win's coins counting up, then how far the next unlock is.
    engine::GameObject& bar =
        Element("ProgressBar", root, {0.5f, 0.36f}, {kColumnX, 0.0f}, {kColumnWidth, 180.0f});
    bar.AddComponent<engine::Image>().color = kPanel;
    auto& progressBar = bar.AddComponent<ProgressBar>();
    engine::Text& earned =
        Label("CoinsEarned", bar, {0.5f, 0.72f}, {0.0f, 0.0f}, {960.0f, 80.0f}, 56.0f);
    earned.color = kCoinGold;
    progressBar.progressBarLabel = &earned;
    engine::GameObject& coinsLeft =
        Element("OnlyCoinsLeftLabel", bar, {0.5f, 0.25f}, {0.0f, 0.0f}, {960.0f, 70.0f});
    AddText(coinsLeft, "", 34.0f);
    auto& coinsLeftText = coinsLeft.AddComponent<LocalizedText>();
    coinsLeftText.term = "OnlyCoinsLeft";
    // ProgressBar gets this hint twice: the object, to show or hide it, and the LocalizedText, to
    // fill in the term's parameters.
    progressBar.onlyCoinsLeftLabel = &coinsLeft;
    progressBar.localizationParams = &coinsLeftText;
    // Lies exactly over the coins-left hint, so only one of the two may be shown at a time.
    engine::GameObject& canUnlock =
        Element("YouCanUnlockLabel", bar, {0.5f, 0.25f}, {0.0f, 0.0f}, {960.0f, 70.0f});
    engine::Text& blinking = AddText(canUnlock, "", 34.0f);
    blinking.color = kCoinGold;
    progressBar.youCanUnlockLabel = &canUnlock;
    progressBar.progressBarUnlockNewFeatures = &blinking;
    // Neither hint shows until the count has finished.
    coinsLeft.SetActive(false);
    canUnlock.SetActive(false);

    // One Ref serves the three Score buttons. Each handler holds its own copy and does nothing if
    // Score has gone by the time of the click.
    engine::Ref<Score> scoreRef(&score);
    // Stands 140 units above the button row. Buttons are 110 high, so 30 units stay free between
    // the two rows.
    auto& doubleReward = AddButton("DoubleRewardButton", root, {0.0f, kButtonRowY + 140.0f},
                                   engine::Tr("DoubleReward"));
    doubleReward.onClick.AddListener([scoreRef] {
        if (Score* live = scoreRef.Get())
            live->WatchAVideo();
    });
    score.doubleRewardButton = &doubleReward.gameObject();
    // The three buttons of the row are 480 units apart and 440 wide, which leaves gaps of 40. A
    // wider button needs a wider step.
    engine::Button& playAgain =
        AddButton("PlayAgainButton", root, {-480.0f, kButtonRowY}, engine::Tr("PlayAgain"));
    playAgain.onClick.AddListener([scoreRef] {
        if (Score* live = scoreRef.Get())
            live->PlayAgain();
    });
    engine::Button& backToMenu =
        AddButton("BackToMenuButton", root, {0.0f, kButtonRowY}, engine::Tr("BackToMenu"));
    backToMenu.onClick.AddListener([scoreRef] {
        if (Score* live = scoreRef.Get())
            live->BackToMenu();
    });

    // The picture shows the result, not the buttons.
    engine::Button& shareButton =
        AddButton("ShareButton", root, {480.0f, kButtonRowY}, engine::Tr("ShareResult"));
    auto& share = shareButton.gameObject().AddComponent<Share>();
    // A button added to this screen must join this list, or it will appear in the shared picture.
    // The share button is in it too, and Share sits on that very object, so whatever Share does
    // after hiding the list has to work with its own object hidden.
    for (engine::Button* button : {&doubleReward, &playAgain, &backToMenu, &shareButton})
        share.objectsToHide.emplace_back(&button->gameObject());
    engine::Ref<Share> shareRef(&share);
    shareButton.onClick.AddListener([shareRef] {
        if (Share* live = shareRef.Get())
            live->ShareResult();
    });
}

}  // namespace game
