#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The credits window's text: the game's title, then the credits body of the texts.
class Credits : public engine::Component {
public:
    static constexpr const char* kTitle = "Nokthar";
    static constexpr const char* kBodyTerm = "CreditsBody";

    engine::Ref<engine::Text> text;  ///< the text on this object when unset

protected:
    void Start() override;
};

}  // namespace game
