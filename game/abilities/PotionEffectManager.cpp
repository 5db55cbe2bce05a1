/*
 * Draws the round's colours and runs potion effects as a queue of changes. Start picks the green
 * kind, paints the hint icons, thins the bottles out and paints those left. After that the
 * messages for a drunk potion, a curse and a finished countdown go through Enqueue, and a single
 * routine, RunRequests, works them off in order. Ending and starting an effect may take several
 * frames, which is why requests wait instead of acting at once. The effect lists must be filled
 * before Start, which takes the number of kinds from them.
 */
#include "game/abilities/PotionEffectManager.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/abilities/Potion.h"
#include "game/core/Messenger.h"
#include "game/core/Utils.h"

namespace game {
namespace {

constexpr int kShortestCountdown = 1;  ///< an effect always gets its end [s]

// The picture of a hint icon: its "icon" part, else the first renderer it has.
engine::MeshRenderer* IconRendererOf(engine::GameObject& icon) {
    // An "icon" child without a renderer of its own also falls through to the search below.
    if (engine::GameObject* part = icon.FindChild("icon"))
        if (auto* renderer = part->GetComponent<engine::MeshRenderer>())
            return renderer;
    return icon.GetComponentInChildren<engine::MeshRenderer>();
}

// A missing renderer or material leaves the object with the look it had.
void Paint(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer && material)
        renderer->SetSharedMaterial(material);
}

}  // namespace

void PotionEffectManager::Start() {
    basicEffectsCount = static_cast<int>(basicEffects.size());
    Messenger::addObserver(Messages::COUNTDOWN_FINISHED, this,
                           &PotionEffectManager::msg_PotionExpired);
    Messenger::addObserver(Messages::POTION_CONSUMED, this,
                           &PotionEffectManager::msg_ActivatePotion);
    Messenger::addObserver(Messages::WITCH_TRAP_ACTIVATED, this,
                           &PotionEffectManager::msg_ActivateWitchTotemVersionOfTheEffect);
    // The draw comes before both colouring steps, since icons and bottles are painted from the
    // same greenKind; that keeps the hints true.
    greenKind = Bibloteka::Utils::RangeInclusive(0, 1);
    ColourIcons();
    std::vector<engine::GameObject*> bottles =
        engine::GameObject::FindGameObjectsWithTag(kBottleTag);
    // Thinning goes first because ColourBottles skips the bottles switched off here.
    ThinOutBottles(bottles);
    ColourBottles(bottles);
}

void PotionEffectManager::OnDisable() {
    // Routines stop with the object; a change under way never finishes then.
    working_ = false;
    // A leftover activation count would make msg_PotionExpired ignore every later countdown, so it
    // is reset along with the queue it counts.
    requests_.clear();
    activationsAhead_ = 0;
}

void PotionEffectManager::OnDestroy() {
    Messenger::removeObserver(Messages::COUNTDOWN_FINISHED, this,
                              &PotionEffectManager::msg_PotionExpired);
    Messenger::removeObserver(Messages::POTION_CONSUMED, this,
                              &PotionEffectManager::msg_ActivatePotion);
    Messenger::removeObserver(Messages::WITCH_TRAP_ACTIVATED, this,
                              &PotionEffectManager::msg_ActivateWitchTotemVersionOfTheEffect);
    // This override replaces the base's, so the base's own clean-up has to be called by hand.
    CustomSingleton<PotionEffectManager>::OnDestroy();
}

// The icons pair up by index; a level with more of one kind leaves the extra ones uncoloured.
void PotionEffectManager::ColourIcons() {
    const auto kind0 = engine::GameObject::FindGameObjectsWithTag("Potion0");
    const auto kind1 = engine::GameObject::FindGameObjectsWithTag("Potion1");
    if (kind0.size() != kind1.size())
        spdlog::warn("{} \"Potion0\" icons and {} \"Potion1\" icons: only {} pairs are coloured",
                     kind0.size(), kind1.size(), std::min(kind0.size(), kind1.size()));
    const std::size_t pairs = std::min(kind0.size(), kind1.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        // With greenKind 0 the "Potion0" icon turns green and its "Potion1" partner red; with 1 it
        // is the other way round.
        Paint(IconRendererOf(*kind0[i]), greenKind == 0 ? greenIcon : redIcon);
        Paint(IconRendererOf(*kind1[i]), greenKind == 1 ? greenIcon : redIcon);
    }
}

void PotionEffectManager::ThinOutBottles(std::vector<engine::GameObject*>& bottles) {
    const int count = static_cast<int>(bottles.size());
    int removed = 0;
    // With 27 bottles 7 are switched off; with 20 or fewer, or none, the bound is not above zero
    // and no index is drawn.
    while (removed < count - kMostBottles) {
        engine::GameObject* bottle =
            bottles[static_cast<std::size_t>(Bibloteka::Utils::RangeInclusive(0, count - 1))];
        // The same bottle may be drawn twice, so only one that is still active counts as removed.
        if (bottle->activeSelf()) {
            bottle->SetActive(false);
            ++removed;
        }
    }
}

void PotionEffectManager::ColourBottles(const std::vector<engine::GameObject*>& bottles) {
    for (engine::GameObject* bottle : bottles) {
        if (!bottle->activeSelf())
            continue;
        Potion* potion = bottle->GetComponent<Potion>();
        if (!potion)
            continue;
        // Each bottle gets its kind at random, so a round has no fixed share of green and red.
        potion->SetId(Bibloteka::Utils::RangeInclusive(0, 1));
        Paint(potion->meshRenderer.Get(), potion->id == greenKind ? greenBottle : redBottle);
    }
}

void PotionEffectManager::msg_ActivatePotion(int potionId) {
    Enqueue({false, potionId, false, 1.0f});
}

// The flag set here makes Choose skip the combinations; the multiplier scales the countdown in
// ActivatePotionEffect.
void PotionEffectManager::msg_ActivateWitchTotemVersionOfTheEffect(int potionId,
                                                                   float durationMultiplier) {
    Enqueue({false, potionId, true, durationMultiplier});
}

// A countdown that runs out while a new effect is on its way is the one that effect replaces:
// the new effect brings its own.
void PotionEffectManager::msg_PotionExpired() {
    if (activationsAhead_ > 0)
        return;
    Enqueue({true});
}

void PotionEffectManager::Enqueue(const Request& request) {
    if (!request.expire) {
        // An id outside the basic effects is refused before it is counted or queued, so Choose can
        // index basicEffects without a check.
        if (request.potionId < 0 || request.potionId >= basicEffectsCount) {
            spdlog::error("no potion effect for kind {}; {} kinds are set", request.potionId,
                          basicEffectsCount);
            return;
        }
        ++activationsAhead_;
    }
    requests_.push_back(request);
    // A loop already at work finds the new request by itself when it looks at the queue again.
    if (!working_)
        StartRoutine(RunRequests());
}

engine::Routine PotionEffectManager::RunRequests() {
    working_ = true;
    while (!requests_.empty()) {
        // Copied, not referenced: pop_front destroys the queue's element, and the request is
        // needed after it.
        const Request request = requests_.front();
        requests_.pop_front();
        if (request.expire)
            co_await EndCurrentEffect();
        else
            co_await ActivatePotionEffect(request);
    }
    working_ = false;
}

engine::Routine PotionEffectManager::EndCurrentEffect() {
    PotionEffect* running = currentEffect.Get();
    // Cleared before the wait, so the effect no longer counts as current while it is ending. With
    // nothing running, the request passes without effect.
    currentEffect = nullptr;
    if (running)
        co_await running->EndEffect();
}

// Picks the effect for a request. `ended` is the effect that was running, compared by pointer
// only; null means the potion was taken alone.
PotionEffect* PotionEffectManager::Choose(const Request& request, PotionEffect* ended) const {
    const auto basic = [this](int index) {
        return basicEffects[static_cast<std::size_t>(index)].Get();
    };
    if (!ended || request.ignoreEffectStacking)
        return basic(request.potionId);
    for (int a = 0; a < basicEffectsCount; ++a) {
        if (basic(a) != ended)
            continue;
        // With 2 kinds, potion 0 drunk during basic effect 1 gives 0 + 1 * 2 = 2, the third
        // combination. An index past the list falls back to the potion's basic effect.
        const auto index = static_cast<std::size_t>(request.potionId + a * basicEffectsCount);
        if (index < compoundEffects.size())
            return compoundEffects[index].Get();
        break;
    }
    // The running effect was a combination: no further one.
    return basic(request.potionId);
}

// The request is taken by value so that the routine keeps its own copy across the waits.
engine::Routine PotionEffectManager::ActivatePotionEffect(Request request) {
    // Remembered first, because EndCurrentEffect clears currentEffect and Choose still needs to
    // know what was running.
    PotionEffect* ended = currentEffect.Get();
    if (ended)
        co_await EndCurrentEffect();
    PotionEffect* chosen = Choose(request, ended);
    // Lowered only once the old effect has ended, so its countdown running out meanwhile is
    // ignored, and before the early return, so a missing effect does not block later expiries.
    --activationsAhead_;
    if (!chosen) {
        spdlog::error("the potion effect for kind {} is missing from the scene", request.potionId);
        co_return;
    }
    currentEffect = chosen;
    // The fraction is cut off: 25 s at 0.5 gives 12. A result of 0, such as 3 s at 0.25, is raised
    // to 1 below.
    const int seconds =
        static_cast<int>(request.durationMultiplier * static_cast<float>(chosen->GetDuration()));
    Messenger::post(Messages::COUNTDOWN, std::max(kShortestCountdown, seconds));
    co_await chosen->StartEffect();
}

}  // namespace game
