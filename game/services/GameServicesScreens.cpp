/*
 * Builds each screen from scratch as a tree of UI objects under one root and keeps no state
 * between calls. The texts are read from the profile once, while the screen is built, so a later
 * change shows only when it is opened again. The lists turn each identifier into one line, lay the
 * lines out in columns and add a close button. The sign-in box instead has two buttons that share
 * one answer. Buttons reach their screen through a Ref and check it before destroying the root.
 */
#include "game/services/GameServicesScreens.h"

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/GameProfile.h"
#include "game/services/GameServiceIds.h"

namespace game {
namespace {

using engine::GameObject;

constexpr glm::vec2 kMiddle{0.5f, 0.5f};
constexpr glm::vec4 kCurtain{0.03f, 0.02f, 0.04f, 0.96f};
constexpr glm::vec4 kButton{0.35f, 0.08f, 0.08f, 1.0f};
constexpr float kLineHeight = 52.0f;  ///< [reference px]
// Two columns hold 32 lines, which leaves room for one more than the 31 achievements.
constexpr int kLinesPerColumn = 16;

// Creates the root that the callers fill and that the buttons later destroy. The curtain is made
// before the title and anything the callers add.
GameObject& Screen(const char* name, const std::string& title) {
    GameObject& root = GameObject::Create(name);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>().sortOrder = GameServicesScreens::kSortOrder;
    GameObject& curtain = GameObject::Create("Curtain", &root);
    curtain.AddComponent<engine::RectTransform>().SetStretched();
    curtain.AddComponent<engine::Image>().color = kCurtain;
    GameObject& heading = GameObject::Create("Title", &root);
    heading.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 1.0f}, {0.0f, -70.0f},
                                                              {1600.0f, 90.0f});
    auto& label = heading.AddComponent<engine::Text>();
    label.text = title;
    label.fontSize = 60.0f;
    label.alignment = engine::TextAnchor::MiddleCenter;
    return root;
}

engine::Text& Line(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at,
                   glm::vec2 size, const std::string& text, float fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, at, size);
    auto& label = object.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    // Half the requested size is the lower limit, so a 30 px entry goes no smaller than 15.
    label.minFontSize = fontSize * 0.5f;
    label.alignment = engine::TextAnchor::MiddleLeft;
    // Keeps the text from taking pointer hits, which matters for a caption lying over its button.
    label.raycastTarget = false;
    return label;
}

// The position counts from the bottom centre of the root, so a positive y moves the button up.
void AddButton(GameObject& root, const char* name, glm::vec2 at, const std::string& caption,
               std::function<void()> onClick) {
    GameObject& object = GameObject::Create(name, &root);
    object.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.0f}, at, {400.0f, 100.0f});
    auto& back = object.AddComponent<engine::Image>();
    back.color = kButton;
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &back;
    button.onClick.AddListener(std::move(onClick));
    auto& label = Line(object, "Caption", kMiddle, {0.0f, 0.0f}, {380.0f, 90.0f}, caption, 42.0f);
    label.alignment = engine::TextAnchor::MiddleCenter;
}

void AddCloseButton(GameObject& root) {
    // The lambda outlives this call, so it holds a Ref and not a reference. When the screen is
    // already gone, a click does nothing.
    engine::Ref<GameObject> self(&root);
    AddButton(root, "GameServicesClose", {0.0f, 80.0f}, engine::Tr("GameServicesClose"), [self] {
        if (GameObject* screen = self.Get())
            GameObject::Destroy(screen);
    });
}

std::string Day(std::int64_t unixSeconds) {
    const std::time_t at = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    // The day is in UTC, so an unlock near midnight can show the day before or after the player's
    // own.
    gmtime_r(&at, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d", &utc);
    return text;
}

// Entries laid out in two columns from the top left.
void Columns(GameObject& root, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Fills a column downwards before starting the next. Entry 17 lands in column 1, row 1, at
        // x = 80 + 900 + 420 = 1400 and y = -170 - 52 = -222. A 33rd entry would open a third
        // column at x = 2300.
        const int column = static_cast<int>(i) / kLinesPerColumn;
        const int row = static_cast<int>(i) % kLinesPerColumn;
        Line(root, "Entry", {0.0f, 1.0f},
             {80.0f + 900.0f * column + 420.0f, -170.0f - kLineHeight * static_cast<float>(row)},
             {860.0f, kLineHeight}, lines[i], 30.0f);
    }
}

// A time board's score is whole seconds times 1000: "9:59" for 599000.
std::string EscapeTime(std::int64_t score) {
    // Integer division drops any part of a second. Minutes never roll over into hours: 3600000
    // becomes "60:00".
    const std::int64_t seconds = score / 1000;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void GameServicesScreens::ShowAchievements(const GameProfile& profile) {
    GameObject& root = Screen("AchievementsScreen", engine::Tr("GameServicesAchievements"));
    std::vector<std::string> lines;
    for (const std::string& id : GameServiceIds::AllAchievements()) {
        // An empty result means still locked: the title is then grey and carries no day.
        const auto at = profile.UnlockedAt(id);
        lines.push_back(
            at ? fmt::format("<color=#F2D36B>{}</color>  {}", engine::Tr(id + "_Title"), Day(*at))
               : fmt::format("<color=#8C8C8C>{}</color>", engine::Tr(id + "_Title")));
    }
    Columns(root, lines);
    AddCloseButton(root);
}

void GameServicesScreens::ShowLeaderboards(const GameProfile& profile) {
    GameObject& root = Screen("LeaderboardsScreen", engine::Tr("GameServicesLeaderboards"));
    std::vector<std::string> lines;
    for (const std::string& id : GameServiceIds::AllBoards()) {
        // The board is null until the profile has one, and even then its best may be unset; both
        // show "-". The direction stored in the board, not LowerIsBetter, decides between a time
        // and a plain number.
        const GameProfile::Board* board = profile.FindBoard(id);
        std::string best = "-";
        if (board && board->best)
            best = board->lowerIsBetter ? EscapeTime(*board->best) : std::to_string(*board->best);
        lines.push_back(
            fmt::format("{}  <color=#F2D36B>{}</color>", engine::Tr(id + "_Title"), best));
    }
    Columns(root, lines);
    AddCloseButton(root);
}

void GameServicesScreens::AskToSignIn(std::function<void(bool)> answer) {
    GameObject& root = Screen("SignInBox", engine::Tr("SignInTitle"));
    Line(root, "SignInQuestion", kMiddle, {0.0f, 60.0f}, {1400.0f, 240.0f},
         engine::Tr("SignInQuestion"), 40.0f)
        .alignment = engine::TextAnchor::MiddleCenter;
    // Both buttons copy the reply, so the answer sits behind a shared pointer. Emptying it through
    // one button empties it for the other too.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    engine::Ref<GameObject> self(&root);
    auto reply = [pending, self](bool signIn) {
        if (GameObject* box = self.Get())
            GameObject::Destroy(box);
        // The answer is taken out before it is called, so it runs at most once, even if both
        // buttons are clicked or the callback leads back here. An empty answer is skipped.
        if (auto callback = std::exchange(*pending, nullptr))
            callback(signIn);
    };
    AddButton(root, "SignInYes", {-250.0f, 300.0f}, engine::Tr("SignInYes"),
              [reply] { reply(true); });
    AddButton(root, "SignInNo", {250.0f, 300.0f}, engine::Tr("SignInNo"),
              [reply] { reply(false); });
}

}  // namespace game
