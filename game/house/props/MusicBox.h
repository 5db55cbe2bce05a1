#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/house/Interactable.h"

namespace game {

// A music box: a tap opens the lid and a little tune plays for ten seconds before it shuts; a
// tap while it plays shuts it at once. The lock is held while the lid opens.
class MusicBox : public Interactable {
public:
    static constexpr float kOpeningTime = 1.0f;  ///< lid opening, before the tune [s]
    static constexpr float kTuneTime = 10.0f;    ///< [s]

    // the clips, as triggers of its animator
    std::string openBox = "open";
    std::string playMusic = "play";
    std::string closeBox = "close";

    bool isPlaying = false;
    engine::Ref<engine::Animator> anim;  ///< taken when it starts
    engine::RoutineHandle playing;       ///< the running tune
    engine::Ref<engine::MeshRenderer> meshRenderer;
    std::shared_ptr<engine::Material> materialAfterInteraction;
    bool firstTime = true;

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintPlay"; }

protected:
    void Start() override;

private:
    engine::Routine Music();
    void StopMusic();
    void Play(const std::string& clip);
};

}  // namespace game
