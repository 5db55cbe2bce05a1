#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneManager.h"

namespace game {

// "MenuLoader": loads the menu in the background and shows how far it got.
class LoadMenu : public engine::Component {
public:
    float lastProgress = 0.0f;  ///< highest progress shown so far [0..1]

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::AsyncOperation> loading;
};

}  // namespace game
