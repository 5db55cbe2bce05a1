/*
 * Starts an asynchronous menu load and logs its progress when it rises, so 0.5 logs 50% once,
 * however many frames it stays there.
 */
#include "game/shell/LoadMenu.h"

#include <spdlog/spdlog.h>

#include "engine/core/Runtime.h"
#include "game/core/MyScenes.h"

namespace game {

void LoadMenu::Start() {
    loading = engine::Runtime::Current().scenes().LoadSceneAsync(MyScenes::MENU);
}

void LoadMenu::Update() {
    if (!loading || loading->isDone())
        return;
    if (loading->progress() > lastProgress) {
        lastProgress = loading->progress();
        spdlog::info("menu loading {}%", static_cast<int>(lastProgress * 100.0f));
    }
}

}  // namespace game
