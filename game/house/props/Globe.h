#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/house/Interactable.h"

namespace game {

// A globe that spins when touched; the first touch ever turns up a journal note tucked in it.
class Globe : public Interactable {
public:
    engine::Ref<engine::Animator> anim;
    std::string spinClip = "spin";  ///< the spin's trigger on its animator
    std::string journalEntry = "GLOBE";
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> materialAfterInteraction;  ///< optional

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintTouch"; }
};

}  // namespace game
