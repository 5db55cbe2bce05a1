#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace game {

// A printer that, tapped once, whirs and a while later pushes out a page.
class Printer : public Interactable {
public:
    static constexpr float kPrintTime = 5.5f;  ///< from the tap to the page [s]

    engine::Ref<engine::Collider> coll;    ///< its tap box, off after the one print
    engine::Ref<engine::GameObject> page;  ///< the printed page
    engine::Ref<engine::Animator> pageAnimation;
    std::string pageClip = "print";  ///< the page's trigger on its animator

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintUse"; }

protected:
    void Start() override;

private:
    engine::Routine Print();
};

}  // namespace game
