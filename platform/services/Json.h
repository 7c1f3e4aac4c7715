#pragma once
// JSON records keyed by field name: a missing or mistyped field keeps its default (and says so),
// unknown fields are ignored, and the writer keeps declaration order (ordered_json, compact dump).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace engine::json {

using Json = nlohmann::ordered_json;

// Parses text; nothing (with a log line naming source) for malformed input.
std::optional<Json> Parse(std::string_view text, std::string_view source);

// Reads j[key] into out when present and of the right type. Returns false and logs (naming source) on
// a wrong type; a missing field returns false quietly unless required.
template <class T>
bool ReadField(const Json& j, std::string_view key, T& out, std::string_view source, bool required = false) {
    if (!j.is_object()) return false;
    auto it = j.find(std::string(key));
    if (it == j.end()) {
        if (required) Debug::LogWarning(source, ": missing field '", key, "'");
        return false;
    }
    try {
        if constexpr (std::is_same_v<T, int>) {
            if (!it->is_number_integer()) throw std::invalid_argument("not an integer");
            auto v = it->template get<long long>();
            if (v < INT32_MIN || v > INT32_MAX) throw std::out_of_range("integer out of range");
            out = int(v);
        } else if constexpr (std::is_same_v<T, std::vector<int>>) {
            if (!it->is_array()) throw std::invalid_argument("not an array");
            std::vector<int> v;
            v.reserve(it->size());
            for (auto& e : *it) {
                if (!e.is_number_integer()) throw std::invalid_argument("array holds a non-integer");
                auto x = e.template get<long long>();
                if (x < INT32_MIN || x > INT32_MAX) throw std::out_of_range("integer out of range");
                v.push_back(int(x));
            }
            out = std::move(v);
        } else {
            out = it->template get<T>();
        }
        return true;
    } catch (const std::exception& e) {
        Debug::LogWarning(source, ": field '", key, "' ignored: ", e.what());
        return false;
    }
}

// The array j[key]; null, with a log line naming source, when j holds no such array.
const Json* ArrayField(const Json& j, std::string_view key, std::string_view source);

// Reads each element of rows with read(element, row, where), where naming the element as
// "<source> <label> <n>"; an element that is no object or fails to read is left out with a log line.
template <class Row, class Read>
void ReadRows(const Json& rows, std::string_view source, std::string_view label, std::vector<Row>& out, Read&& read) {
    int index = 0;
    for (const auto& element : rows) {
        const std::string where = Str(source, " ", label, " ", index++);
        Row row{};
        if (!element.is_object() || !read(element, row, where)) {
            Debug::LogError(where, ": ", label, " left out");
            continue;
        }
        out.push_back(std::move(row));
    }
}

inline std::string Write(const Json& j) { return j.dump(); }

}  // namespace engine::json
