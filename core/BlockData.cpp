/*
 * Turns the rows of the block property table from JSON into records, back into JSON, and into a
 * map from kind to properties. Reading and writing walk the same column list, so both directions
 * agree on the key names. Kind and layer stay plain strings in a record and are parsed only when
 * FillBlockTable builds the map.
 */
#include "core/BlockData.h"

#include "platform/core/Log.h"

using engine::json::Json;

namespace {

// Ties a JSON key to the member it fills, so one loop can reach the flags through pointers to
// members. A flag without an entry in kFlags is neither read nor written.
struct Column {
    const char* name;
    bool ObstacleData::*flag;
};
constexpr Column kFlags[] = {
    {"swap", &ObstacleData::swap},
    {"drop", &ObstacleData::drop},
    {"colorPop", &ObstacleData::colorPop},
    {"bombPop", &ObstacleData::bombPop},
    {"sidePop", &ObstacleData::sidePop},
    {"sideColorPop", &ObstacleData::sideColorPop},
    {"sideBombPop", &ObstacleData::sideBombPop},
    {"isBreak", &ObstacleData::isBreak},
    {"AnotherDrop", &ObstacleData::AnotherDrop},
    {"AnotherPop", &ObstacleData::AnotherPop},
    {"AnotherSwap", &ObstacleData::AnotherSwap},
    {"AntiBomb", &ObstacleData::AntiBomb},
};

bool ReadRow(const Json& j, ObstacleData& row, const std::string& where) {
    bool ok = engine::json::ReadField(j, "id", row.id, where, true);
    ok = engine::json::ReadField(j, "depth", row.depth, where, true) && ok;
    // The read stands before "&& ok" so that it still runs after an earlier field has failed.
    for (const auto& c : kFlags) ok = engine::json::ReadField(j, c.name, row.*(c.flag), where, true) && ok;
    return ok;
}

}  // namespace

bool FromJson(const Json& j, ObstacleDataList& list, std::string_view source) {
    const Json* rows = engine::json::ArrayField(j, "obstacleDatas", source);
    if (!rows) return false;
    engine::json::ReadRows(*rows, source, "row", list.obstacleDatas, ReadRow);
    return true;
}

Json ToJson(const ObstacleDataList& list) {
    Json rows = Json::array();
    for (const auto& r : list.obstacleDatas) {
        Json j = Json::object();
        j["id"] = r.id;
        j["depth"] = r.depth;
        for (const auto& c : kFlags) j[c.name] = r.*(c.flag);
        rows.push_back(std::move(j));
    }
    Json out = Json::object();
    out["obstacleDatas"] = std::move(rows);
    return out;
}

BlockProperty ToBlockProperty(const ObstacleData& r, EDepth depth) {
    BlockProperty p;
    p.depth = depth;
    // Filled by position, and the members are all bool: reordering BlockMoveProperty or
    // BlockPopProperty would still compile but put flags in the wrong place.
    p.moveProperty = {r.swap, r.drop, r.AnotherDrop, r.AnotherSwap};
    p.popProperty = {r.sidePop, r.sideBombPop, r.colorPop, r.bombPop, r.isBreak, r.AnotherPop, r.sideColorPop, r.AntiBomb};
    return p;
}

int FillBlockTable(const ObstacleDataList& list, std::map<EID, BlockProperty>& table, std::string_view source) {
    int taken = 0;
    for (const auto& row : list.obstacleDatas) {
        const auto id = ParseEnum<EID>(row.id);
        const auto depth = ParseEnum<EDepth>(row.depth);
        // "NONE" is a member name and parses, so it needs its own test.
        if (!id || *id == EID::NONE || !depth) {
            engine::Debug::LogError(source, ": row '", row.id, "' / '", row.depth, "' names no kind or layer; skipped");
            continue;
        }
        // emplace leaves a kind already in the table untouched, so a repeated row is not counted.
        if (table.emplace(*id, ToBlockProperty(row, *depth)).second) ++taken;
    }
    return taken;
}
