#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"

namespace game {

// One of the four portraits of the gallery: touched, it tips on its hook, greys and stops
// answering until the puzzle swings all four back.
class Portrait : public Interactable {
public:
    static constexpr float kSwingTime = 0.5f;  ///< [s]

    std::shared_ptr<engine::Material> interactable;     ///< its look while it can be touched
    std::shared_ptr<engine::Material> nonInteractable;  ///< its look once touched
    int portraitIndex = 0;                              ///< 0 to 3
    engine::Ref<engine::MeshRenderer> mesh;             ///< the painted canvas
    bool firstTime = true;
    int journalId = 0;
    std::string journalEntry;  ///< its journal note's entry name
    glm::quat startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::GameObject> endRotation;  ///< its rotation is the tipped pose
    bool isRotated = false;

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintTouch"; }
    void ResetPortrait();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Swing();
    void Show(const std::shared_ptr<engine::Material>& look);
};

}  // namespace game
