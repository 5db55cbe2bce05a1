/*
 * Slides the part between two positions in place of the base's turn, and taps the item inside when
 * the slide ends.
 */
#include "game/house/furniture/Drawer.h"

#include "engine/core/MathUtil.h"
#include "engine/physics/Rigidbody.h"

namespace game {

void Drawer::ApplyPose(bool opening, float t) {
    if (!endTransform)
        return;
    const glm::vec3 open = endTransform->transform().position();
    // At t = 0.25 an opening drawer is a quarter out, a closing one three quarters.
    const glm::vec3 at = opening ? engine::math::Lerp(startPosition, open, t)
                                 : engine::math::Lerp(open, startPosition, t);
    if (engine::Rigidbody* body = rigidb.Get())
        body->MovePosition(at);
    else
        transform().SetPosition(at);
}

void Drawer::MovementEnds() {
    TapCollectible();
}

}  // namespace game
