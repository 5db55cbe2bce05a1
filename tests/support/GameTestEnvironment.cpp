/*
 * Puts the process-wide state of engine and game back to a known start when a test case begins,
 * then points sounds and texts at the content directory.
 */
#include "tests/support/GameTestEnvironment.h"

#include "engine/audio/AudioManager.h"
#include "engine/physics/Layers.h"
#include "engine/platform/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Localization.h"
#include "game/core/GameState.h"
#include "game/core/MessageTableRegistry.h"
#include "game/house/Interactable.h"
#include "game/levels/LevelBehaviours.h"
#include "game/ui/DialogScenes.h"

namespace testsupport {

GameTestEnvironment::GameTestEnvironment() {
    engine::Layers::ResetToDefaults();
    game::MessageTableRegistry::clearAllTables();
    game::LevelBehaviours::Clear();
    game::Interactable::InteractionEnd();
    engine::Preferences::DeleteAll();
    game::GameState::ResetToFreshLaunch();
    // Tests that meet the tutorial's tips or the story chats ask for them.
    game::GameState::skipTipsAndChats = true;
    game::DialogScenes::ResetForFreshLaunch();
    engine::UrlOpener::ClearOpenedUrls();
    engine::AudioManager::SetSoundsDirectory(ContentDirectory() / "sounds");
    engine::Localization::Instance().Load(ContentDirectory() / "localization", "en");
}

// Undoes only the behaviours, the interaction lock and the layers; preferences, game state and
// opened URLs stay as the case left them until the next constructor resets them.
GameTestEnvironment::~GameTestEnvironment() {
    game::LevelBehaviours::Clear();
    game::Interactable::InteractionEnd();
    engine::Layers::ResetToDefaults();
}

std::filesystem::path GameTestEnvironment::ContentDirectory() {
    // The path is fixed at compile time by the build's macro.
    return NOKTHAR_CONTENT_DIR;
}

}  // namespace testsupport
