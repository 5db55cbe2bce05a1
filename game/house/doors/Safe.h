#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/routine/Routine.h"
#include "game/house/Interactable.h"
#include "game/results/journal/JournalData.h"

namespace game {

// The safe's door. Its code lies about the house in four scraps; with the fourth found it
// unlocks, and opening it hands the player the basement key inside.
class Safe : public Interactable {
public:
    static constexpr int kCodeFragments = 4;
    static constexpr float kOpenTime = 0.5f;       ///< the door swinging open [s]
    static constexpr float kOpenBlendRate = 2.0f;  ///< blend toward the open pose per second [1/s]
    static constexpr const char* kFragmentTag = "SafeFragment";

    bool isLocked = true;
    engine::Ref<engine::Collider> safeCollider;      ///< the tap collider of the safe
    engine::Ref<engine::GameObject> endTransform;    ///< the pose of the fully open door
    engine::Ref<engine::GameObject> startTransforn;  ///< the door itself, once it opens
    int codesCounter = 0;                            ///< code fragments found
    std::array<std::shared_ptr<engine::Mesh>, kCodeFragments> codeFragmentMesh;  ///< 1 to 4
    JournalData safe{JournalEntryId::SAFE_CODE};                   ///< unlocked with the safe
    std::array<std::string, kCodeFragments> safeCodeFoundMessage;  ///< safe_code_1 to 4
    engine::Ref<engine::GameObject> key;                           ///< the basement key inside

    void Clicked() override;
    std::string_view HintTerm() const override { return "HintUse"; }
    void SafeCodeFound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Hides every scrap, then shows four of them at random, each with the look of its part.
    void PlaceFragments();
    engine::Routine Open();
};

}  // namespace game
