#include "game/results/LocalizedText.h"

#include <algorithm>

#include <fmt/args.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace game {

void LocalizedText::SetParameter(const std::string& name, int value) {
    SetParameter(name, std::to_string(value));
}

void LocalizedText::SetParameter(const std::string& name, const std::string& value) {
    auto found = std::find_if(parameters_.begin(), parameters_.end(),
                              [&](const auto& parameter) { return parameter.first == name; });
    if (found == parameters_.end())
        parameters_.emplace_back(name, value);
    else
        found->second = value;
    Refresh();
}

const std::string* LocalizedText::GetParameter(const std::string& name) const {
    for (const auto& [key, value] : parameters_) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

void LocalizedText::Refresh() {
    engine::Text* label = gameObject().GetComponent<engine::Text>();
    if (!label)
        return;
    const std::string pattern = engine::Tr(term);
    if (parameters_.empty()) {
        label->text = pattern;
        return;
    }
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const auto& [name, value] : parameters_)
        arguments.push_back(fmt::arg(name.c_str(), value));
    try {
        label->text = fmt::vformat(pattern, arguments);
    } catch (const fmt::format_error& error) {
        spdlog::warn("text \"{}\": cannot fill its fields: {}", term, error.what());
        label->text = pattern;
    }
}

}  // namespace game
