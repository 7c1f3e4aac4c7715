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

}  // namespace engine::json
