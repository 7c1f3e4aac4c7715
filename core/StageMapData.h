#pragma once
// The stored stage record and the unpacking of its packed integers (powers of ten).
#include <string>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"

// One stage file. The JSON writer emits the fields in this order.
struct StageMapData {
    int stageNum = 0;
    int moveCount = 0;
    int mapSize = 0;                  // screens across * 10 + screens down
    std::vector<int> basicBlocks;     // weight * 10000 + EID * 10 + EColor
    std::vector<int> multimapOrder;   // screen column * 10 + screen row, in play order
    std::vector<int> tiles;           // drop direction * 10 + cell kind, row by row
    std::vector<int> missions;        // count * 10000 + EID * 10 + EColor; -1 for none
    std::vector<int> object_XY;       // column * 100 + row
    std::vector<int> object_EtcID;    // ETC * 1000 + EID
    std::vector<int> object_ColorHp;  // EColor * 100 + HP
};

// Only the type argument of the loader's save routine; never stored.
struct StageMapDataList {
    StageMapData stageMapDatas;
};

namespace stagedata {

constexpr int kScreenCells = 9;
constexpr int kNoMission = -1;
constexpr int kEndOfObjects = -1;

// ---- screens and cells ----
constexpr int ScreensAcross(int mapSize) { return mapSize / 10; }
constexpr int ScreensDown(int mapSize) { return mapSize % 10; }
constexpr int PackMapSize(int across, int down) { return across * 10 + down; }
constexpr int Columns(int mapSize) { return ScreensAcross(mapSize) * kScreenCells; }
constexpr int Rows(int mapSize) { return ScreensDown(mapSize) * kScreenCells; }
constexpr int TileIndex(int column, int row, int mapSize) { return column + row * Columns(mapSize); }

constexpr engine::Vector2Int UnpackScreen(int order) { return {order / 10, order % 10}; }
constexpr int PackScreen(int screenColumn, int screenRow) { return screenColumn * 10 + screenRow; }
// The left-top cell of a screen.
constexpr engine::Vector2Int ScreenOrigin(int order) {
    return {UnpackScreen(order).x * kScreenCells, UnpackScreen(order).y * kScreenCells};
}

constexpr ETileKind TileKindOf(int tile) { return static_cast<ETileKind>(tile % 10); }
constexpr EDirection TileDirectionOf(int tile) { return static_cast<EDirection>(tile / 10); }
constexpr int PackTile(ETileKind kind, EDirection drop) { return ToInt(drop) * 10 + ToInt(kind); }

// ---- cells named by one integer (objects, tunnels, tutorials) ----
constexpr engine::Vector2Int UnpackCell(int xy) { return {xy / 100, xy % 100}; }
constexpr int PackCell(int column, int row) { return column * 100 + row; }
constexpr int PackCell(engine::Vector2Int cell) { return PackCell(cell.x, cell.y); }

// ---- spawn weights and missions: amount * 10000 + EID * 10 + EColor ----
struct PackedKind {
    int amount = 0;  // the weight of a spawn entry, the count of a mission
    EID id = EID::NONE;
    EColor color = EColor::NONE;
};
constexpr PackedKind UnpackKind(int entry) {
    return {entry / 10000, static_cast<EID>((entry % 10000) / 10), static_cast<EColor>((entry % 10000) % 10)};
}
constexpr int PackKind(int amount, EID id, EColor color) { return amount * 10000 + ToInt(id) * 10 + ToInt(color); }

// ---- objects ----
constexpr EID ObjectIdOf(int etcId) { return static_cast<EID>(etcId % 1000); }
constexpr int ObjectEtcOf(int etcId) { return etcId / 1000; }
constexpr int PackEtcId(int etc, EID id) { return etc * 1000 + ToInt(id); }
constexpr EColor ObjectColorOf(int colorHp) { return static_cast<EColor>(colorHp / 100); }
constexpr int ObjectHpOf(int colorHp) { return colorHp % 100; }
constexpr int PackColorHp(int color, int hp) { return color * 100 + hp; }
constexpr int PackColorHp(EColor color, int hp) { return PackColorHp(ToInt(color), hp); }

// A rail piece keeps its order and removal flag in ETC, its power in the colour and its kind in HP.
constexpr int PackRailEtc(int order, bool isRemove) { return order * 10 + (isRemove ? 1 : 0); }

// One unpacked object record.
struct StageObject {
    engine::Vector2Int cell;
    EID id = EID::NONE;
    int etc = 0;
    int color = 0;  // an EColor, or a rail's power
    int hp = 0;

    EColor Color() const { return static_cast<EColor>(color); }
};

constexpr StageObject UnpackObject(int xy, int etcId, int colorHp) {
    return {UnpackCell(xy), ObjectIdOf(etcId), ObjectEtcOf(etcId), colorHp / 100, ObjectHpOf(colorHp)};
}

// How many object records a reader takes: as far as the shortest array, ending at the first -1 in any.
size_t ObjectCount(const StageMapData& data);
// The object records in file order, by the rule above.
std::vector<StageObject> Objects(const StageMapData& data);
// Appends one record to the three parallel arrays.
void AddObject(StageMapData& data, engine::Vector2Int cell, EID id, int etc, int color, int hp);

// The missions that count: every entry but -1, unpacked.
std::vector<PackedKind> Missions(const StageMapData& data);
// The kind of the first mission, or EID::NONE when the first entry is -1 or there is none.
EID FirstMissionId(const StageMapData& data);

}  // namespace stagedata
