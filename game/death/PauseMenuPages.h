#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// The two pages of the pause menu: resume, options and quit; and the options themselves. The
// menu always opens on the first page.
class PauseMenuPages : public engine::Component {
public:
    engine::Ref<engine::GameObject> mainPage;
    engine::Ref<engine::GameObject> optionsPage;

    void ShowMain();
    void ShowOptions();
    bool IsOptionsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void SelectFirstControl(engine::GameObject& page);
};

}  // namespace game
