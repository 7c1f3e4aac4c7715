/*
 * Turns stage JSON into StageMapData and back, and checks the values. FromJson tests presence and
 * type; ValidateStageMapData tests what the numbers mean. Faults come in two grades: a bad header,
 * board, block list or mission rejects the stage, while a bad object record is dropped with a
 * warning and the rest is kept. The header check has to run first, because the object checks rely
 * on the map size and tiles it has verified.
 */
#include "core/StageFile.h"

#include <optional>
#include <set>

#include "core/BigObjectSizes.h"
#include "platform/core/Log.h"

using engine::Debug::LogError;
using engine::Debug::LogWarning;
using engine::json::Json;
using engine::json::ReadField;
using namespace stagedata;

namespace {

// Reads one field; a field of the wrong type, or a missing required one, fails the record.
template <class T>
bool Field(const Json& j, std::string_view key, T& out, std::string_view source, bool required) {
    // A missing optional field counts as success and leaves out untouched, so it keeps the value
    // it had.
    if (!j.contains(std::string(key))) {
        if (required) LogError(source, ": missing field '", key, "'");
        return !required;
    }
    return ReadField(j, key, out, source, true);
}

bool Fail(std::string_view source, std::string_view field, const std::string& why) {
    LogError(source, ": field '", field, "' ", why);
    return false;
}

// NONE is the upper limit and is itself accepted, so an entry without a colour passes.
bool ValidColor(int c) { return c >= 0 && c <= ToInt(EColor::NONE); }
bool ValidKind(int id) { return id != ToInt(EID::NONE) && IsEnumValue<EID>(id); }

// The sign is tested before unpacking, then kind and colour must both be valid; the amount is not
// judged here.
bool ValidPackedKind(int entry) {
    if (entry < 0) return false;
    const auto k = UnpackKind(entry);
    return ValidKind(ToInt(k.id)) && ValidColor(ToInt(k.color));
}

// Stops at the first fault, so a rejected stage logs one message. The order matters: the map size
// is proved to be 1 to 3 screens each way before it is used to work out how many tiles are needed.
bool CheckHeader(const StageMapData& d, std::string_view source, std::optional<int> expected) {
    if (expected && d.stageNum != *expected)
        return Fail(source, "stageNum", engine::Str("is ", d.stageNum, ", the file is stage ", *expected));
    if (d.moveCount < 1) return Fail(source, "moveCount", engine::Str("is ", d.moveCount, ", at least 1 needed"));
    const int across = ScreensAcross(d.mapSize), down = ScreensDown(d.mapSize);
    if (d.mapSize < 0 || across < 1 || across > 3 || down < 1 || down > 3)
        return Fail(source, "mapSize", engine::Str("is ", d.mapSize, ", screens 1 to 3 each way needed"));

    const size_t cells = size_t(Columns(d.mapSize)) * size_t(Rows(d.mapSize));
    if (d.tiles.size() != cells)
        return Fail(source, "tiles", engine::Str("has ", d.tiles.size(), " entries, ", cells, " needed"));
    for (size_t i = 0; i < d.tiles.size(); ++i) {
        const int v = d.tiles[i];
        // The last digit is the tile kind, so 23 is checked as kind 3; the direction is tested
        // separately.
        if (v < 0 || !IsEnumValue<ETileKind>(v % 10) || !IsStraightDirection(TileDirectionOf(v)))
            return Fail(source, "tiles", engine::Str("entry ", i, " is ", v));
    }

    if (d.multimapOrder.empty()) return Fail(source, "multimapOrder", "is empty");
    std::set<int> seen;
    for (int e : d.multimapOrder) {
        const auto s = UnpackScreen(e);
        // Screens count from 0, so on a map 2 screens across x may be 0 or 1.
        if (e < 0 || s.x >= across || s.y >= down)
            return Fail(source, "multimapOrder", engine::Str("names screen ", e, " outside the ", d.mapSize, " grid"));
        if (!seen.insert(e).second) return Fail(source, "multimapOrder", engine::Str("names screen ", e, " twice"));
    }

    // One plain colour alone would fill the board with ready-made matches.
    std::set<EColor> plainColours;
    for (size_t i = 0; i < d.basicBlocks.size(); ++i) {
        const int v = d.basicBlocks[i];
        if (!ValidPackedKind(v)) return Fail(source, "basicBlocks", engine::Str("entry ", i, " is ", v));
        const auto k = UnpackKind(v);
        // Because this is a set, red with weight 5 and red with weight 3 count as one colour and
        // fail the test below. Special kinds and entries with amount 0 do not count.
        if (k.id == EID::NORMAL && k.amount > 0 && IsBlockColor(k.color)) plainColours.insert(k.color);
    }
    if (plainColours.size() < 2)
        return Fail(source, "basicBlocks",
                    engine::Str("holds ", plainColours.size(), " plain colours with a positive weight, 2 needed"));

    for (size_t i = 0; i < d.missions.size(); ++i) {
        const int v = d.missions[i];
        // kNoMission marks an unused entry and passes; an empty list passes too.
        if (v != kNoMission && !ValidPackedKind(v))
            return Fail(source, "missions", engine::Str("entry ", i, " is ", v));
    }
    return true;
}

// The cells an object covers from its record's cell: one for anything but a big object.
engine::Vector2Int Footprint(EID id) {
    // A size of (0, 0) means the kind is not a big object, and becomes one cell.
    const engine::Vector2Int big = BigObjectSize(id);
    return big == engine::Vector2Int{0, 0} ? engine::Vector2Int::one() : big;
}

// Why an object record cannot be used, or "" when it can.
std::string ObjectFault(const StageObject& o, int xy, int etcId, int colorHp, int mapSize) {
    // The packed numbers are tested before the values unpacked from them are relied on.
    if (xy < 0 || etcId < 0 || colorHp < 0) return "holds a negative value";
    if (!ValidKind(ToInt(o.id))) return engine::Str("names no kind (", ToInt(o.id), ")");
    const int cols = Columns(mapSize), rows = Rows(mapSize);
    auto onBoard = [&](engine::Vector2Int c) { return c.x >= 0 && c.y >= 0 && c.x < cols && c.y < rows; };
    if (!onBoard(o.cell)) return engine::Str("cell ", o.cell, " is off the board");
    if (o.id != EID::RAIL && !ValidColor(o.color)) return engine::Str("colour ", o.color, " names no colour");
    const engine::Vector2Int size = Footprint(o.id);
    // The far corner is cell + size - 1: a 2 by 2 object at (3, 4) ends at (4, 5). With both
    // corners on the board, the whole rectangle is.
    if (!onBoard(o.cell + size - engine::Vector2Int::one())) return "reaches off the board";
    // For the two tunnel kinds etc holds the partner's packed cell, which must be on the board
    // too.
    if ((o.id == EID::TUNNEL_ENTRANCE || o.id == EID::TUNNEL_EXIT) && !onBoard(UnpackCell(o.etc)))
        return engine::Str("tunnel partner ", UnpackCell(o.etc), " is off the board");
    if (o.id == EID::RAIL && (o.hp < 1 || o.hp > 12)) return engine::Str("rail kind ", o.hp, " is not 1 to 12");
    return {};
}

// The first cell of the object's footprint that is VOID, if any: nothing stands on a cell that is not there.
std::optional<engine::Vector2Int> VoidCellUnder(const StageObject& o, const StageMapData& d) {
    // Runs after ObjectFault has passed the record, so the footprint is already known to lie on
    // the board.
    const engine::Vector2Int size = Footprint(o.id);
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            const engine::Vector2Int c = o.cell + engine::Vector2Int{x, y};
            const size_t i = size_t(TileIndex(c.x, c.y, d.mapSize));
            if (i < d.tiles.size() && TileKindOf(d.tiles[i]) == ETileKind::VOID) return c;
        }
    return std::nullopt;
}

// Copies the usable records into kept, one entry per record in each of the three parallel arrays,
// so that one index still means one object. Survivors keep their order, but their indices shift
// down after a skipped record.
void CheckObjects(StageMapData& d, std::string_view source) {
    const size_t n = ObjectCount(d);
    StageMapData kept;
    for (size_t i = 0; i < n; ++i) {
        const int xy = d.object_XY[i], etcId = d.object_EtcID[i], colorHp = d.object_ColorHp[i];
        const StageObject o = UnpackObject(xy, etcId, colorHp);
        std::string fault = ObjectFault(o, xy, etcId, colorHp, d.mapSize);
        if (fault.empty())
            if (auto at = VoidCellUnder(o, d)) fault = engine::Str("cell ", *at, " is VOID");
        if (!fault.empty()) {
            LogWarning(source, ": object ", i, " (", xy, ", ", etcId, ", ", colorHp, ") skipped: ", fault);
            continue;
        }
        kept.object_XY.push_back(xy);
        kept.object_EtcID.push_back(etcId);
        kept.object_ColorHp.push_back(colorHp);
    }
    // The arrays in kept have equal lengths, so a match on all three means nothing was dropped.
    // Arrays of unequal length cannot all match and are replaced, which leaves them aligned.
    if (kept.object_XY.size() == d.object_XY.size() && kept.object_EtcID.size() == d.object_EtcID.size() &&
        kept.object_ColorHp.size() == d.object_ColorHp.size())
        return;
    d.object_XY = std::move(kept.object_XY);
    d.object_EtcID = std::move(kept.object_EtcID);
    d.object_ColorHp = std::move(kept.object_ColorHp);
}

}  // namespace

// On failure d may be partly filled, so its contents count only when this returns true.
bool FromJson(const Json& j, StageMapData& d, std::string_view source) {
    if (!j.is_object()) {
        LogError(source, ": a stage file holds one JSON object");
        return false;
    }
    // The &= operator does not short-circuit, so every field is read and one pass logs all the
    // faults.
    bool ok = true;
    ok &= Field(j, "stageNum", d.stageNum, source, true);
    ok &= Field(j, "moveCount", d.moveCount, source, true);
    ok &= Field(j, "mapSize", d.mapSize, source, true);
    ok &= Field(j, "basicBlocks", d.basicBlocks, source, true);
    ok &= Field(j, "multimapOrder", d.multimapOrder, source, true);
    ok &= Field(j, "tiles", d.tiles, source, true);
    ok &= Field(j, "missions", d.missions, source, false);
    ok &= Field(j, "object_XY", d.object_XY, source, false);
    ok &= Field(j, "object_EtcID", d.object_EtcID, source, false);
    ok &= Field(j, "object_ColorHp", d.object_ColorHp, source, false);
    return ok;
}

bool FromJson(const Json& j, StageMapDataList& list, std::string_view source) {
    if (!j.is_object() || !j.contains("stageMapDatas")) {
        LogError(source, ": missing field 'stageMapDatas'");
        return false;
    }
    return FromJson(j["stageMapDatas"], list.stageMapDatas, source);
}

// The keys must match those in FromJson. Optional arrays are written even when empty.
Json ToJson(const StageMapData& d) {
    Json j = Json::object();
    j["stageNum"] = d.stageNum;
    j["moveCount"] = d.moveCount;
    j["mapSize"] = d.mapSize;
    j["basicBlocks"] = d.basicBlocks;
    j["multimapOrder"] = d.multimapOrder;
    j["tiles"] = d.tiles;
    j["missions"] = d.missions;
    j["object_XY"] = d.object_XY;
    j["object_EtcID"] = d.object_EtcID;
    j["object_ColorHp"] = d.object_ColorHp;
    return j;
}

std::string WriteStageMapData(const StageMapData& d) { return engine::json::Write(ToJson(d)); }

// May change d: true means the header passed, perhaps with fewer objects than before. Without an
// expected number the stage number is not compared, and a header fault returns before any object
// is touched.
bool ValidateStageMapData(StageMapData& d, std::string_view source, std::optional<int> expectedStageNum) {
    if (!CheckHeader(d, source, expectedStageNum)) return false;
    CheckObjects(d, source);
    return true;
}
