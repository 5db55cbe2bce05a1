/*
 * Looks up a term's text, fills its named fields from the stored parameters and writes the result
 * into the label beside it. Setting a parameter refreshes the label at once, so callers need no
 * Refresh of their own after it.
 */
#include "game/results/LocalizedText.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/text/NamedFields.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedText::SetParameter(const std::string& name, int value) {
    SetParameter(name, std::to_string(value));
}

void LocalizedText::SetParameter(const std::string& name, const std::string& value) {
    // Each name is kept once: setting it again replaces its value in place.
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const auto& parameter) { return parameter.first == name; });
    if (found == parameters_.end())
        parameters_.emplace_back(name, value);
    else
        found->second = value;
    Refresh();
}

// The pointer leads into parameters_, so use it before the next SetParameter, which may move or
// change the entry. An unknown name gives null.
const std::string* LocalizedText::GetParameter(const std::string& name) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

void LocalizedText::Refresh() {
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    // Without a label the parameters stay stored for a later Refresh.
    if (!label)
        return;
    const std::string pattern = engine::Tr(term);
    if (parameters_.empty()) {
        label->text = pattern;
        return;
    }
    engine::NamedFields::Filled filled = engine::NamedFields::Fill(pattern, parameters_);
    if (!filled.problem.empty())
        spdlog::warn("text \"{}\": cannot fill its fields: {}", term, filled.problem);
    label->text = std::move(filled.text);
}

}  // namespace game
