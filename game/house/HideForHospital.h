#pragma once

#include "engine/core/Component.h"

namespace game {

// Takes a prop out of the hospital (and, when asked, the school), where it does not belong.
class HideForHospital : public engine::Component {
public:
    bool hideForSchoolToo = false;

protected:
    void Start() override;
};

}  // namespace game
