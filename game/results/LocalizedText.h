#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Shows a localized term in the label on the same object, with named fields filled in:
// "Only {coins} more coins" with SetParameter("coins", 20). A text whose fields cannot all be
// filled shows as written.
class LocalizedText : public engine::Component {
public:
    std::string term;

    void SetParameter(const std::string& name, int value);
    void SetParameter(const std::string& name, const std::string& value);
    const std::string* GetParameter(const std::string& name) const;
    // Writes the text into the label now.
    void Refresh();

protected:
    void Start() override { Refresh(); }

private:
    std::vector<std::pair<std::string, std::string>> parameters_;
};

}  // namespace game
