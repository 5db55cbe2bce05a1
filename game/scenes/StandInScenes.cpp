/*
 * Builds the two ad screens, the menu and the loading screen on a shared root: a camera plus a
 * canvas. The ad and loading screens carry a component that asks for the next scene's name in its
 * first update and loads it. The menu waits for clicks instead: its buttons change the static
 * GameState and rewrite the choice line, and Play loads the scene before the round. Because
 * GameState outlives the scene change, the loading screen can read the level and difficulty that
 * the menu left there.
 */
#include "game/scenes/StandInScenes.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameState.h"
#include "game/core/MyScenes.h"
#include "game/enemies/CustomKrasue.h"
#include "game/results/journal/JournalMenu.h"
#include "game/scenes/LoadingObjective.h"
#include "game/scenes/MenuWidgets.h"
#include "game/scenes/ResultScenesFlow.h"
#include "game/scenes/StreakBuilder.h"
#include "game/shell/chat/ChatScenes.h"

namespace game {
namespace {

using engine::GameObject;

void Load(const std::string& name) {
    engine::Runtime::Current().scenes().LoadScene(name);
}

// Loads a scene, picked when the time comes, once the wait is over.
class MoveOnAfter : public engine::Component {
public:
    float seconds = 0.0f;  ///< [s] of game time; 0 moves on in the first frame
    std::function<std::string()> target;

protected:
    void Update() override {
        if (done_ || engine::Time::timeSinceLevelLoad() < seconds)
            return;
        // Set before the load, so that further updates of this object can't ask for a second scene
        // change.
        done_ = true;
        Load(target());
    }

private:
    bool done_ = false;
};

// Makes the camera and the canvas root that the screens here are built under. The camera is a
// separate object, so the returned root holds UI only.
GameObject& Screen(const char* title) {
    GameObject& cameraObject = GameObject::Create("Camera");
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = {0.05f, 0.04f, 0.05f, 1.0f};
    // With no layer in the mask the camera draws no scene objects and only gives the background
    // colour.
    camera.cullingMask = 0;
    GameObject& root = GameObject::Create(title);
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>();
    return root;
}

engine::Text& Line(GameObject& canvas, const std::string& text, float y, float size) {
    return Label("Line", canvas, text, {0.0f, y}, size, 1600.0f);
}

engine::Button& Button(GameObject& canvas, const std::string& caption, glm::vec2 at,
                       std::function<void()> onClick) {
    engine::Button& button = TextButton("Button", canvas, caption, at, {420.0f, 110.0f}, 44.0f);
    button.onClick.AddListener(std::move(onClick));
    return button;
}

}  // namespace

// The wait stays at its default of 0, so the text shows only until the first update. The flow is
// asked for the next scene at that moment, not while this one is being built.
void BuildPostGameAdStandIn(engine::Scene&) {
    GameObject& canvas = Screen("PostGameAd");
    Line(canvas, engine::Tr("PleaseWait"), 0.0f, 48.0f);
    canvas.AddComponent<MoveOnAfter>().target = [] {
        return std::string(ResultScenesFlow::SceneAfterPostGameAd());
    };
}

void BuildPreGameAdStandIn(engine::Scene&) {
    GameObject& canvas = Screen("PreGameAd");
    Line(canvas, engine::Tr("PleaseWait"), 0.0f, 48.0f);
    canvas.AddComponent<MoveOnAfter>().target = [] { return std::string(SceneAfterPreGameAd()); };
}

namespace {

// Steps a choice through a fixed list of values, wrapping at either end.
template <typename Enum>
Enum Next(Enum current, std::initializer_list<Enum> values) {
    // Finds the current value and takes the one after it: Mansion gives Hospital, while School is
    // last, so the increment reaches the end and Mansion comes back. A value that isn't in the
    // list also gives the first one. The list must not be empty, since its first element is read
    // without a check.
    auto it = std::find(values.begin(), values.end(), current);
    if (it == values.end() || ++it == values.end())
        return *values.begin();
    return *it;
}

std::string ChoiceLine() {
    return fmt::format("{}  -  {}  -  {}", ToString(GameState::level), ToString(GameState::enemy),
                       ToString(GameState::difficulty));
}

}  // namespace

void BuildMenuStandIn(engine::Scene&) {
    GameObject& canvas = Screen("Menu");
    Line(canvas, "NOKTHAR", 300.0f, 120.0f);
    engine::Text& choice = Line(canvas, ChoiceLine(), 140.0f, 48.0f);
    // The click handlers outlive this function, so they hold a Ref copied by value and check it on
    // each click rather than keep a bare pointer to the label.
    engine::Ref<engine::Text> label(&choice);
    auto refresh = [label] {
        if (engine::Text* text = label.Get())
            text->text = ChoiceLine();
    };
    // Stepping changes GameState first and refreshes second, because the line is composed from
    // GameState. A level added to the game can be chosen here only once it is in this list.
    Button(canvas, engine::Tr("MenuLevel"), {-460.0f, 0.0f}, [refresh] {
        GameState::level = Next(GameState::level, {Level::Mansion, Level::Hospital, Level::School});
        refresh();
    });
    Button(canvas, engine::Tr("MenuDifficulty"), {0.0f, 0.0f}, [refresh] {
        GameState::difficulty =
            Next(GameState::difficulty, {Difficulty::Casual, Difficulty::Easy, Difficulty::Normal,
                                         Difficulty::Hard, Difficulty::Nightmare});
        refresh();
    });
    // The round's state is written before the load is asked for, so the scenes that follow find it
    // ready. Level and difficulty need no copying, as the other buttons have already stored them.
    Button(canvas, engine::Tr("MenuPlay"), {460.0f, 0.0f}, [] {
        GameState::expertMode = true;
        GameState::lastPlayedStoreItem.reset();
        Load(MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL);
    });
    Button(canvas, engine::Tr("MenuQuit"), {0.0f, -260.0f}, [] { engine::Application::Quit(); });
    Button(canvas, engine::Tr("MenuCustomMonster"), {-460.0f, -260.0f},
           [] { CustomKrasue::Instance().ShowCustomKrasue(); });
    // The journal is built once with the menu, and the button only shows it. The page is worked
    // out on the click, so it follows a level changed since the menu opened.
    engine::Ref<JournalMenu> journal(&JournalMenu::Build());
    Button(canvas, engine::Tr("MenuJournal"), {-460.0f, -260.0f}, [journal] {
        if (JournalMenu* shown = journal.Get())
            shown->ShowJournal(JournalMenu::PageOf(GameState::level));
    });
    BuildStreak(canvas);
}

void BuildLoadingStandIn(engine::Scene&) {
    GameObject& canvas = Screen("Loading");
    Line(canvas, engine::Tr("PleaseWait"), 0.0f, 48.0f);
    // The objective's text is composed once, from the difficulty as it stands when the scene is
    // built.
    Label("ObjectivesMoneyBags", canvas, MoneyBagsObjectiveText(GameState::difficulty),
          {0.0f, -120.0f}, 40.0f, 1600.0f);
    canvas.AddComponent<MoveOnAfter>().target = [] {
        // The level's ToString text doubles as its scene name, and the menu shows the same text in
        // its choice line. Rewording it for display would therefore also change which scene gets
        // loaded.
        return std::string(ToString(GameState::level));
    };
}

}  // namespace game
