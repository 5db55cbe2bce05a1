/*
 * Deals the code fragments out over the level's tagged spots and counts them as they are found.
 * Start fills the texts and begins to observe SAFE_CODE_FOUND before it places anything. That
 * message doesn't say which fragment was found, so progress is a bare count in codesCounter, and
 * the fourth message clears isLocked. From then on a tap starts Open, a routine that turns the
 * door over several frames and ends by taking the item inside.
 */
#include "game/house/doors/Safe.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <vector>

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Waits.h"
#include "engine/text/Localization.h"
#include "game/core/Messenger.h"

namespace game {

void Safe::Start() {
    for (int i = 0; i < kCodeFragments; ++i)
        safeCodeFoundMessage[static_cast<std::size_t>(i)] =
            engine::Tr("safe_code_" + std::to_string(i + 1));
    Messenger::addObserver(Messages::SAFE_CODE_FOUND, this, &Safe::SafeCodeFound);
    PlaceFragments();
}

void Safe::OnDestroy() {
    Messenger::removeObserver(Messages::SAFE_CODE_FOUND, this, &Safe::SafeCodeFound);
    Interactable::OnDestroy();
}

void Safe::PlaceFragments() {
    const std::vector<engine::GameObject*> fragments =
        engine::GameObject::FindGameObjectsWithTag(kFragmentTag);
    for (engine::GameObject* fragment : fragments)
        fragment->SetActive(false);
    // Too few spots would leave the draw below searching for ever.
    if (fragments.size() < static_cast<std::size_t>(kCodeFragments))
        spdlog::error("the safe needs {} \"{}\" spots, the level has {}", kCodeFragments,
                      kFragmentTag, fragments.size());
    // With three spots this is 3, so a draw still has an inactive spot left to land on.
    const int placed = std::min(kCodeFragments, static_cast<int>(fragments.size()));
    for (int i = 0; i < placed; ++i) {
        engine::GameObject* fragment = nullptr;
        // An active spot is a taken one, which is why the spots are all switched off first. With
        // six spots and two taken, a draw of a taken index is simply repeated.
        do {
            fragment = fragments[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(fragments.size())))];
        } while (fragment->activeSelf());
        fragment->SetActive(true);
        const std::shared_ptr<engine::Mesh>& look = codeFragmentMesh[static_cast<std::size_t>(i)];
        if (look) {
            if (auto* renderer = fragment->GetComponentInChildren<engine::MeshRenderer>(true))
                renderer->mesh = look;
        }
    }
}

void Safe::SafeCodeFound() {
    // The texts follow the order of finding, whichever scrap it was.
    if (codesCounter < kCodeFragments)
        Messenger::post(Messages::FEEDBACK_LABEL,
                        safeCodeFoundMessage[static_cast<std::size_t>(codesCounter)]);
    // Compared before the count goes up: the fourth message finds 3 here. A fifth would find 4,
    // show no text and unlock nothing again.
    const bool fourth = codesCounter == kCodeFragments - 1;
    ++codesCounter;
    if (fourth) {
        isLocked = false;
        safe.Unlock();
    }
}

void Safe::Clicked() {
    if (isLocked) {
        Messenger::post(Messages::FEEDBACK_LABEL, engine::Tr("SafeLocked"));
    } else {
        startTransforn = &gameObject();
        // Off before the routine starts, so a further tap on this collider can't start a second
        // swing.
        if (safeCollider)
            safeCollider->SetEnabled(false);
        StartRoutine(Open());
    }
    InteractionEnd();
}

engine::Routine Safe::Open() {
    const double began = engine::Time::time();
    // The blend starts from the current rotation, not the first one, so the turn is not linear: at
    // 0.25 s the factor is 2.0 * 0.25 = 0.5, half of the angle still left.
    for (double elapsed = 0.0; elapsed < kOpenTime; elapsed = engine::Time::time() - began) {
        if (endTransform)
            transform().SetRotation(
                engine::math::Slerp(transform().rotation(), endTransform->transform().rotation(),
                                    kOpenBlendRate * static_cast<float>(elapsed)));
        co_await engine::NextFrame();
    }
    // The key inside is taken without a tap.
    engine::GameObject* inside = key.Get();
    if (inside && inside->activeSelf()) {
        if (auto* item = inside->GetComponent<Interactable>())
            item->Clicked();
    }
}

}  // namespace game
