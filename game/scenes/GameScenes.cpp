#include "game/scenes/GameScenes.h"

#include <functional>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioManager.h"
#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputBindingsFile.h"
#include "engine/input/InputSystem.h"
#include "engine/nav/NavMesh.h"
#include "engine/net/ReachabilityMonitor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Preferences.h"
#include "engine/text/LanguageChoice.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInputSystem.h"
#include "game/abilities/EyesBuilder.h"
#include "game/abilities/MapBuilder.h"
#include "game/abilities/PotionsBuilder.h"
#include "game/abilities/SprintBuilder.h"
#include "game/core/EncryptedValuesManager.h"
#include "game/core/GameState.h"
#include "game/core/Level.h"
#include "game/core/LocalSavedGames.h"
#include "game/core/MessageTablesCleaner.h"
#include "game/core/MyScenes.h"
#include "game/core/ProductName.h"
#include "game/core/SavedGames.h"
#include "game/core/TimeCheating.h"
#include "game/death/InternetConnectionRequired.h"
#include "game/death/PauseMenuLayout.h"
#include "game/death/ReviveWindowLayout.h"
#include "game/enemies/CustomKrasueWindow.h"
#include "game/enemies/EnemiesBuilder.h"
#include "game/enemies/HalloweenBuilder.h"
#include "game/enemies/MeatManager.h"
#include "game/enemies/NavHelperBehaviours.h"
#include "game/enemies/WitchBuilder.h"
#include "game/house/doors/DoorBehaviours.h"
#include "game/house/furniture/FurnitureBehaviours.h"
#include "game/house/lights/LightBehaviours.h"
#include "game/house/portraits/PortraitsBehaviours.h"
#include "game/house/props/PropBehaviours.h"
#include "game/house/school/SchoolBehaviours.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelKinds.h"
#include "game/levels/LevelSceneDefinition.h"
#include "game/results/AchievementsInGame.h"
#include "game/results/journal/JournalBehaviours.h"
#include "game/results/journal/JournalBook.h"
#include "game/results/journal/JournalBuilder.h"
#include "game/results/journal/JournalEntryBox.h"
#include "game/round/GameManager.h"
#include "game/round/HudIcons.h"
#include "game/scenes/GameOverScene.h"
#include "game/scenes/PlayerControlsBuilder.h"
#include "game/scenes/RoundBuilder.h"
#include "game/scenes/StandInScenes.h"
#include "game/scenes/WinScene.h"
#include "game/services/AdsManager.h"
#include "game/services/ContentPacks.h"
#include "game/services/FreeCoinsCooldown.h"
#include "game/services/GameServicesScreens.h"
#include "game/services/LevelLoadedCustomEvent.h"
#include "game/services/LocalGameServices.h"
#include "game/services/OnlineServices.h"
#include "game/services/RemoteConfigInit.h"
#include "game/services/RemoteSettingsProvider.h"
#include "game/services/SetInitialDifficultyFromRemoteSettings.h"
#include "game/services/SocialGUI.h"
#include "game/services/SocialManager.h"
#include "game/services/WaitForRemoteConfigOrTimeout.h"
#include "game/shell/InitGame.h"
#include "game/shell/LoadInitSceneAfterSlightDelay.h"
#include "game/shell/LoadMenu.h"
#include "game/shell/LoadNextScene.h"
#include "game/shell/chat/ChatScenes.h"
#include "game/shell/chat/MonstersVoiceLabel.h"
#include "game/ui/DialogScenes.h"
#include "game/ui/UrlStrings.h"

namespace game {
namespace {

// Built navmeshes, kept in the data directory: a level that has not changed loads without Recast.
constexpr const char* kNavMeshCacheFolder = "navmesh";

using SceneContent = std::function<void(engine::Scene&)>;

constexpr int kMenuButtonsSortOrder = 5;  ///< over the menu's own canvas
constexpr glm::vec4 kMenuButtonColour{0.2f, 0.2f, 0.28f, 1.0f};

// Every scene carries a cleaner, so the observers of its components die with it, and reports
// that it was loaded.
void BuildSceneBasics(engine::Scene& scene) {
    scene.CreateObject("MessageTablesCleaner").AddComponent<MessageTablesCleaner>();
    scene.CreateObject("LevelLoadedCustomEvent").AddComponent<LevelLoadedCustomEvent>();
}

void Register(engine::Runtime& runtime, const char* name, SceneContent content) {
    runtime.scenes().Register({name, [content](engine::Scene& scene) {
                                   BuildSceneBasics(scene);
                                   if (content)
                                       content(scene);
                               }});
}

std::map<std::string, std::string> LevelSettingsOf() {
    const auto* info = engine::FindObjectOfType<LevelInfo>();
    return info ? info->settings : std::map<std::string, std::string>{};
}

// A level scene: the level file's objects, then what every scene carries.
void RegisterLevel(engine::Runtime& runtime, const std::string& name,
                   const GameEnvironment& environment) {
    engine::SceneDefinition level = LevelSceneDefinition(
        name, environment.contentDirectory, environment.cache() / kNavMeshCacheFolder,
        [name, content = environment.contentDirectory] {
            const ContentPacks* packs = ContentPacks::Current();
            return packs ? packs->LevelRoot(name) : content;
        });
    const PotionEffectTable potions =
        PotionEffectTable::Load(environment.contentDirectory / "potions" / "effects.json");
    runtime.scenes().Register(
        {name,
         [buildLevel = level.build, potions](engine::Scene& scene) {
             // While the level loads, not on a sound's first play in the round.
             engine::AudioManager::Current().DecodeAllSounds();
             BuildSceneBasics(scene);
             buildLevel(scene);
             BuildEnemies(scene);
             BuildPlayerControls(scene);
             LightBehaviours::BuildLightSwitch(scene);
             BuildRound(scene);
             PauseMenuLayout::Build();
             ReviveWindowLayout::Build();
             InternetConnectionRequired::Build();
             BuildPotions(scene, potions);
             BuildSprint(scene);
             ConnectRoundToHud(BuildEyes(scene, EyesLevelValues::FromSettings(LevelSettingsOf())));
             BuildMeat(scene);
             BuildJournal(scene);
             MonstersVoiceLabel::Build();
             BuildMap(scene);
             BuildWitchTotems(scene);
             scene.CreateObject("Achievements").AddComponent<AchievementsInGame>();
         },
         level.prepare});
}

// One object carrying the given components.
template <typename... Components>
SceneContent With(const char* objectName) {
    return [objectName](engine::Scene& scene) {
        engine::GameObject& object = scene.CreateObject(objectName);
        (object.AddComponent<Components>(), ...);
    };
}

// In frame order: input first, then physics, tweens and sound; the renderer, when there is a
// window, is added last by the app.
void InstallEngineSystems(engine::Runtime& runtime, const GameEnvironment& environment) {
    auto bindings = engine::InputBindingsFile::LoadPlayerOrShipped(
        environment.config() / "bindings.json",
        environment.contentDirectory / "input" / "bindings.json");
    // A broken file is already logged and replaced by the defaults.
    runtime.AddSystem(std::make_unique<engine::InputSystem>(std::move(bindings.bindings)));
    engine::UiInputSystem::Install(runtime);  // right after input: taps on controls stay there
    runtime.AddSystem(std::make_unique<engine::ReachabilityMonitor>());
    engine::PhysicsWorld::Current();
    engine::NavMesh::Current();
    engine::Tweener::Instance();
    engine::AudioManager::SetSoundsDirectory(environment.contentDirectory / "sounds");
    HudIcons::SetDirectory(environment.contentDirectory / "hud");
    LevelKinds::Load(environment.contentDirectory);
    JournalBook::SetDirectory(environment.contentDirectory / "journal");
    engine::AudioManager::Current();
}

// The stores' keepers that live through every scene: the unlock flags, read once the store is
// open, and the connectivity monitor. Made on the first way into the game, whichever it is.
void KeepProgressServices() {
    if (engine::FindObjectOfType<EncryptedValuesManager>(true))
        return;
    engine::GameObject& progress = engine::GameObject::Create("Progress");
    progress.AddComponent<EncryptedValuesManager>();
    progress.AddComponent<TimeCheating>();
    engine::DontDestroyOnLoad(progress);
}

// The menu's own start (frame rate, music, volume) and its cloud-save buttons.
void AddMenuServices(engine::Scene& scene) {
    scene.CreateObject("GameManager").AddComponent<GameManager>();
    scene.CreateObject("SocialManager").AddComponent<SocialManager>();
    engine::GameObject& saves = scene.CreateObject("SavedGames");
    saves.AddComponent<engine::RectTransform>();
    saves.AddComponent<engine::Canvas>().sortOrder = kMenuButtonsSortOrder;
    auto& savedGames = saves.AddComponent<SavedGames>();
    engine::Ref<SavedGames> keeper(&savedGames);
    auto button = [&](const char* name, float x, const std::string& caption,
                      void (SavedGames::*action)()) {
        engine::GameObject& object = engine::GameObject::Create(name, &saves);
        object.AddComponent<engine::RectTransform>().SetAnchored({1.0f, 1.0f}, {x, -80.0f},
                                                                 {260.0f, 90.0f});
        auto& back = object.AddComponent<engine::Image>();
        back.color = kMenuButtonColour;
        auto& pressed = object.AddComponent<engine::Button>();
        pressed.targetGraphic = &back;
        pressed.onClick.AddListener([keeper, action] {
            if (SavedGames* live = keeper.Get(); live && action)
                (live->*action)();
        });
        engine::GameObject& captionObject = engine::GameObject::Create("Caption", &object);
        captionObject.AddComponent<engine::RectTransform>().SetStretched();
        auto& label = captionObject.AddComponent<engine::Text>();
        label.text = caption;
        label.fontSize = 34.0f;
        label.alignment = engine::TextAnchor::MiddleCenter;
        return std::pair<engine::Button*, engine::Text*>{&pressed, &label};
    };
    auto [load, loadLabel] =
        button("LoadSnapshot", -440.0f, engine::Tr("CloudLoad"), &SavedGames::ShowSelectUI);
    auto [save, saveLabel] =
        button("SaveSnapshot", -160.0f, engine::Tr("CloudSave"), &SavedGames::SaveNewScreenshot);
    savedGames.loadSnapshot = load;
    savedGames.loadSnapshotLabel = loadLabel;
    savedGames.saveSnapshot = save;
    savedGames.saveSnapshotLabel = saveLabel;
    savedGames.CheckConnectionStatus();
    engine::Ref<SocialGUI> social(&SocialGUI::Build());
    auto profile = button("ProfileButton", -720.0f, engine::Tr("GameServicesTitle"), nullptr);
    profile.first->onClick.AddListener([social] {
        if (SocialGUI* window = social.Get())
            window->Show();
    });
}

// The language asked for on the command line, else the one chosen in the options, else the
// locale's; English when the game has no texts in it.
void LoadTexts(const GameEnvironment& environment) {
    const std::filesystem::path folder = environment.contentDirectory / "localization";
    const auto chosen = engine::Preferences::GetString(kLanguagePreference);
    const std::string language = engine::ChooseLanguage(
        folder, {environment.language.empty() ? std::nullopt
                                              : std::optional<std::string>(environment.language),
                 chosen.empty() ? std::nullopt : std::optional<std::string>(chosen),
                 engine::LanguageFromEnvironment()});
    engine::Localization::Instance().Load(folder, language);
}

// The advertising of the run, over the provider settings.json chooses. A headless run has
// nobody to ask for consent: without --consent it runs without consent and keeps no answer.
void InstallAds(engine::Runtime& runtime, OnlineServices& online,
                const GameEnvironment& environment) {
    const AdSettings& settings = online.settings().ads;
    auto& ads = runtime.AddSystem(std::make_unique<AdsManager>(
        AdsManager::MakeProvider(settings, &online.http(), runtime.settings().seed), settings));
    if (environment.consent)
        ads.SetUnattendedConsent({environment.consent, true});
    else if (runtime.settings().headless)
        ads.SetUnattendedConsent({false, false});
}

// The local game-services profile, which also says whether the saved games are there. A
// headless run has nobody to ask: its sign-in prompt is answered yes.
void InstallGameServices(engine::Runtime& runtime, const GameEnvironment& environment) {
    auto& services =
        runtime.AddSystem(std::make_unique<LocalGameServices>(environment.dataDirectory));
    if (runtime.settings().headless)
        services.SetUnattendedAnswer(true);
    else
        services.SetSignInAsker(GameServicesScreens::AskToSignIn);
    runtime.AddSystem(std::make_unique<LocalSavedGames>(environment.dataDirectory, [] {
        const GameServices* signedIn = GameServices::Find();
        return signedIn && signedIn->IsAuthenticated();
    }));
}

}  // namespace

void InstallGame(engine::Runtime& runtime, const GameEnvironment& environment) {
    engine::Application::SetProductName(kProductName);
    engine::Preferences::Open(environment.dataDirectory);
    FreeCoinsCooldown::Restore(FreeCoinsCooldown::Clock::now());
    engine::Font::SetFontsDirectory(environment.contentDirectory / "fonts");
    LoadTexts(environment);
    InstallEngineSystems(runtime, environment);
    FurnitureBehaviours::Register();  // level kinds get their behaviour as the levels build
    RegisterDoorBehaviours();
    JournalBehaviours::Register();
    LightBehaviours::Register();
    PropBehaviours::Register();
    RegisterWitchTotemBehaviour();
    RegisterHalloweenBehaviours();
    SchoolBehaviours::Register();
    PortraitsBehaviours::Register();
    NavHelperBehaviours::Register();
    InstallGameServices(runtime, environment);
    const Settings settings = Settings::Load(environment.config(), environment.contentDirectory);
    UrlStrings::Apply(settings);
    OnlineServices& online =
        OnlineServices::Install(runtime, environment.dataDirectory, environment.cache(), settings);
    InstallAds(runtime, online, environment);
    ContentPacks::Install(runtime, online.http(), environment.contentDirectory,
                          environment.dataDirectory, online.settings().contentPacksUrl);
    DialogScenes::Register(runtime.scenes());

    // Build order: the boot chain walks it one index at a time.
    Register(runtime, MyScenes::INIT_NINTENDO_SWITCH_IF_NEEDED,
             With<LoadInitSceneAfterSlightDelay, RemoteSettingsProvider>("Splash"));
    Register(runtime, MyScenes::INIT,
             With<RemoteConfigInit, WaitForRemoteConfigOrTimeout>("RemoteConfig"));
    Register(runtime, "BootHold", With<LoadNextScene>("BootHold"));
    // The first-launch difficulty applies when this scene ends, before the first round.
    Register(runtime, MyScenes::GDPR,
             With<InitGame, SetInitialDifficultyFromRemoteSettings>("InitGame"));
    Register(runtime, MyScenes::INTRO, BuildIntroScene);
    Register(runtime, MyScenes::MENU_LOADER, With<LoadMenu>("LoadMenu"));
    Register(runtime, MyScenes::MENU, [](engine::Scene& scene) {
        BuildMenuStandIn(scene);
        AddMenuServices(scene);
        BuildCustomKrasueWindow();
        InternetConnectionRequired::Build();
    });
    Register(runtime, MyScenes::INTERSTITIAL_AD_BEFORE_THE_LEVEL, BuildPreGameAdStandIn);
    Register(runtime, MyScenes::LOADING, BuildLoadingStandIn);
    for (Level level : {Level::Mansion, Level::Hospital, Level::School})
        RegisterLevel(runtime, std::string(ToString(level)), environment);
    Register(runtime, MyScenes::INTERSTITIAL_AD_AFTER_THE_LEVEL, BuildPostGameAdStandIn);
    Register(runtime, MyScenes::WIN, BuildWinScene);
    Register(runtime, MyScenes::GAME_OVER, BuildGameOverScene);
    Register(runtime, MyScenes::OUTRO, BuildOutroScene);
    // Loaded over another scene and unloaded alone: it carries no cleaner, which would empty
    // the message tables of the scene under it.
    runtime.scenes().Register({JournalEntryBox::kSceneName, &JournalEntryBox::BuildScene});
}

void LoadFirstScene() {
    KeepProgressServices();
    engine::Runtime::Current().scenes().LoadSceneNow(MyScenes::INIT_NINTENDO_SWITCH_IF_NEEDED);
}

void StartRoundNow() {
    // What the boot would have read: the unlocks and the rounds played so far.
    KeepProgressServices();
    // The boot scenes are skipped, but the remote configuration they start is not: prices,
    // rewards and analytics work as in a round reached through the menus.
    if (!engine::FindObjectOfType<RemoteConfigInit>(true)) {
        engine::GameObject& services = engine::GameObject::Create("RemoteConfig");
        services.AddComponent<RemoteConfigInit>();
        engine::DontDestroyOnLoad(services);
    }
    engine::Runtime::Current().StepFrames(1);  // the dependency check and the defaults
    // The consent screen is skipped too: the ads start on the answer kept, or the one given
    // without asking.
    if (AdsManager* ads = AdsManager::Find())
        ads->Init({}, nullptr);
    // As the menu would have, where nobody is there to be asked; in a window the profile stays
    // as the player left it, without a box over the round.
    if (engine::Runtime::Current().settings().headless)
        SocialManager::InitialiseOnce();
    // Read after the unlock flags have loaded: the rounds played decide the first launch.
    InitGame::LoadPlayCounter();
    engine::Runtime::Current().scenes().LoadSceneNow(ToString(GameState::level));
}

void ShutdownGame() {
    engine::Preferences::Close();
}

}  // namespace game
