#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Base of every object the player taps: a wardrobe, a money bag, a candle. The object carries a
// collider on the "Interactable" layer beside this component; InteractionManager finds it there.
//
// One interaction runs at a time in the whole game: TryInteract takes the lock and the object's
// Clicked gives it back with InteractionEnd, at once or when its timed action is over (the piano
// holds it for the length of its melody).
class Interactable : public engine::Component {
public:
    // The interaction lock, shared by every interactable of every scene.
    static inline bool isAnyActive = false;

    // Takes the lock and runs Clicked; a tap while the lock is held is dropped.
    virtual void TryInteract();
    // The object's own action. Overrides call InteractionEnd on every path.
    virtual void Clicked() {}
    virtual void ButtonUp() {}
    // The text term of what the interact key does to it now, shown beside the crosshair.
    virtual std::string_view HintTerm() const { return "HintTake"; }

    static void InteractionEnd();

protected:
    // An object destroyed while it holds the lock (the round ended during the piano's melody)
    // can never give it back: let it go with the object.
    void OnDestroy() override;

private:
    static inline engine::Ref<Interactable> lockHolder_;
};

}  // namespace game
