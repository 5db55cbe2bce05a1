/*
 * Converts between JSON text and a flat map of strings, with a JSON document as the step between.
 * Parse turns other value types into text, so Serialize writes nothing but strings: 5 comes back
 * as "5", which parses to the same map.
 */
#include "engine/net/RemoteDocument.h"

#include <nlohmann/json.hpp>

namespace engine {

std::optional<RemoteDocument::Values> RemoteDocument::Parse(std::string_view text,
                                                            std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& parseError) {
        error = parseError.what();
        return std::nullopt;
    }
    // An array would iterate too, with its indices as keys, so the top-level type is checked
    // first.
    if (!document.is_object()) {
        error =
            std::string("expected a JSON object of key -> value, found ") + document.type_name();
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_null()) {
            values[key] = "";
        } else {
            // Nested arrays and objects also land here and are kept as compact JSON text.
            values[key] = value.dump();
        }
    }
    return values;
}

std::string RemoteDocument::Serialize(const Values& values) {
    nlohmann::json document = nlohmann::json::object();
    for (const auto& [key, value] : values)
        document[key] = value;
    return document.dump(2) + "\n";
}

}  // namespace engine
