/*
 * Converts the tutorial index and the chapter lists between JSON and their structs. Each FromJson
 * fetches its row array, returns false if there is none, and otherwise hands the rows to ReadRows
 * with a reader that says whether a row is sound. The ToJson functions write under the keys those
 * readers look up, with enums as integers.
 */
#include "core/TutorialData.h"

#include "platform/core/Log.h"

using engine::json::Json;
using engine::json::ReadField;

namespace {

// A missing field keeps its default; one of the wrong type fails the row.
template <class T>
bool Optional(const Json& j, const char* key, T& out, const std::string& where) {
    return !j.contains(key) || ReadField(j, key, out, where);
}

bool ReadChapter(const Json& j, PracticeTutorialData& c, const std::string& where) {
    // Both enums are read as plain integers and cast only after IsEnumValue accepts them. An
    // absent swapDirection leaves 0, which goes through the same check.
    int condition = 0, direction = 0;
    bool ok = ReadField(j, "condition", condition, where, true);
    // Optional stands to the left of ok so that it still runs after an earlier failure; the other
    // way round, the first bad field would keep the rest from being read.
    ok = Optional(j, "explanation", c.explanation, where) && ok;
    ok = Optional(j, "isDarkBackground", c.isDarkBackground, where) && ok;
    ok = Optional(j, "isShowCharacter", c.isShowCharacter, where) && ok;
    ok = Optional(j, "isShowHand", c.isShowHand, where) && ok;
    ok = Optional(j, "highlightPosition", c.highlightPosition, where) && ok;
    ok = Optional(j, "swapDirection", direction, where) && ok;
    ok = Optional(j, "swapPosition", c.swapPosition, where) && ok;
    ok = Optional(j, "charPosition", c.charPosition, where) && ok;
    ok = Optional(j, "charAnimTrigger", c.charAnimTrigger, where) && ok;
    ok = Optional(j, "isTextboxDown", c.isTextboxDown, where) && ok;
    // After a failed read the locals may still hold their initial 0, so the range checks below run
    // only on a row whose fields were all read.
    if (!ok) return false;
    if (!IsEnumValue<ETutorialCondition>(condition)) {
        engine::Debug::LogError(where, ": condition ", condition, " names no condition");
        return false;
    }
    if (!IsEnumValue<EDirection>(direction)) {
        engine::Debug::LogError(where, ": swapDirection ", direction, " names no direction");
        return false;
    }
    // A chapter carries no board size, so only negative cells are refused here: 304, column 3 and
    // row 4, passes whatever the map. One bad cell fails the whole chapter.
    for (int cell : c.highlightPosition)
        if (cell < 0) {
            engine::Debug::LogError(where, ": highlightPosition holds ", cell);
            return false;
        }
    // The packing has no room for signed parts: charPosition 120450 unpacks to x 120 and y 450.
    if (c.swapPosition < 0 || c.charPosition < 0) {
        engine::Debug::LogError(where, ": negative swapPosition or charPosition");
        return false;
    }
    c.condition = static_cast<ETutorialCondition>(condition);
    c.swapDirection = static_cast<EDirection>(direction);
    return true;
}

}  // namespace

bool FromJson(const Json& j, TutoDataList& list, std::string_view source) {
    const Json* rows = engine::json::ArrayField(j, "tutoDatas", source);
    if (!rows) return false;
    engine::json::ReadRows(*rows, source, "row", list.tutoDatas, [](const Json& r, TutoData& t, const std::string& where) {
        // Both fields are required, and && stops at the first failed read, so the range tests see
        // only values that were read. Id 0 is allowed, stage 0 is not.
        return ReadField(r, "id", t.id, where, true) && ReadField(r, "stage", t.stage, where, true) && t.id >= 0 &&
               t.stage >= 1;
    });
    return true;
}

bool FromJson(const Json& j, PracticeTutorialDataList& list, std::string_view source) {
    const Json* rows = engine::json::ArrayField(j, "pracTutoDatas", source);
    if (!rows) return false;
    engine::json::ReadRows(*rows, source, "chapter", list.pracTutoDatas, ReadChapter);
    return true;
}

Json ToJson(const TutoDataList& list) {
    Json rows = Json::array();
    for (const auto& t : list.tutoDatas) rows.push_back(Json{{"id", t.id}, {"stage", t.stage}});
    return Json{{"tutoDatas", std::move(rows)}};
}

Json ToJson(const PracticeTutorialDataList& list) {
    Json rows = Json::array();
    for (const auto& c : list.pracTutoDatas) {
        Json j = Json::object();
        j["condition"] = ToInt(c.condition);
        j["explanation"] = c.explanation;
        j["isDarkBackground"] = c.isDarkBackground;
        j["isShowCharacter"] = c.isShowCharacter;
        j["isShowHand"] = c.isShowHand;
        j["highlightPosition"] = c.highlightPosition;
        j["swapDirection"] = ToInt(c.swapDirection);
        j["swapPosition"] = c.swapPosition;
        j["charPosition"] = c.charPosition;
        j["charAnimTrigger"] = c.charAnimTrigger;
        j["isTextboxDown"] = c.isTextboxDown;
        rows.push_back(std::move(j));
    }
    Json out = Json::object();
    out["pracTutoDatas"] = std::move(rows);
    return out;
}
