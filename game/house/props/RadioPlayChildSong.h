#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/Interactable.h"

namespace game {

// An old radio that plays a children's alphabet song when switched on, and falls silent when
// switched off.
class RadioPlayChildSong : public Interactable {
public:
    bool isPlaying = false;
    bool isFirstTime = true;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> materialAfterInteraction;

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintSwitch"; }
};

}  // namespace game
