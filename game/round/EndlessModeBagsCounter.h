#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {

// The endless mode's running count of bags; in every other mode it removes itself.
class EndlessModeBagsCounter : public engine::Component {
public:
    engine::Ref<engine::Text> label;
    int counter = 0;  ///< bags collected

    void OnBagFound();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();
    std::string text_;  // reused between refreshes
};

}  // namespace game
