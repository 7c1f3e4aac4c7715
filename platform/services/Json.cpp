/*
 * Parses JSON text and looks up required arrays, reporting failure as an empty result with a log
 * line.
 */
#include "platform/services/Json.h"

namespace engine::json {

std::optional<Json> Parse(std::string_view text, std::string_view source) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Debug::LogWarning(source, ": not valid JSON: ", e.what());
        return std::nullopt;
    }
}

const Json* ArrayField(const Json& j, std::string_view key, std::string_view source) {
    const std::string k(key);
    // On a const object j[k] requires an existing key, so contains must come first.
    if (!j.is_object() || !j.contains(k) || !j[k].is_array()) {
        Debug::LogError(source, ": missing array '", key, "'");
        return nullptr;
    }
    // Points into j, which must outlive it.
    return &j[k];
}

}  // namespace engine::json
