/*
 * Turns a packed stage record into editable cells, objects and panel values, and packs them back
 * again. Reading goes through ReadRecord, which empties the model, validates a copy, then fills
 * the header before the objects; Write walks the same lists in a fixed order. Painting calls
 * change those lists in between, and removing a cell also takes the tunnels, rails, barricades and
 * multi-cell objects tied to it. ApplyData stores a result only if it survives validation and a
 * second read unchanged, and SaveData builds on that. The screens switched on in the panel decide
 * mapSize, so SetMapSize has to follow a change to them.
 */
#include "editor/EditorModel.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "core/DataContainer.h"
#include "core/StageFile.h"
#include "platform/core/Log.h"

using engine::Vector2Int;
using engine::Debug::LogError;
using engine::Debug::LogWarning;
namespace sd = stagedata;

namespace {

// Compares the whole piece, unlike RemoveRailInfo, which goes by cell and order alone.
bool SameRail(const RailOnMatrix& a, const RailOnMatrix& b) {
    return a.matrix == b.matrix && a.property.power == b.property.power &&
           a.property.isRemove == b.property.isRemove && a.property.order == b.property.order &&
           a.property.railKind == b.property.railKind;
}

// ApplyData relies on this to notice altered or lost values. A field added to the record has to be
// added on both sides here, or its loss goes unnoticed.
bool SameRecord(const StageMapData& a, const StageMapData& b) {
    return std::tie(a.stageNum, a.moveCount, a.mapSize, a.basicBlocks, a.multimapOrder, a.tiles, a.missions,
                    a.object_XY, a.object_EtcID, a.object_ColorHp) ==
           std::tie(b.stageNum, b.moveCount, b.mapSize, b.basicBlocks, b.multimapOrder, b.tiles, b.missions,
                    b.object_XY, b.object_EtcID, b.object_ColorHp);
}

// What the three packed integers of an object can hold.
BlockInfo Packable(BlockInfo info) {
    // Limits values before they are stored, so that what the model holds can be packed later. HP
    // 120 becomes 99, a negative ETC becomes 0, and a colour outside the enum's range becomes
    // NONE.
    info.HP = std::clamp(info.HP, 0, 99);
    info.ETC = std::clamp(info.ETC, 0, 999999);
    if (ToInt(info.color) < 0 || ToInt(info.color) > ToInt(EColor::NONE)) info.color = EColor::NONE;
    return info;
}

}  // namespace

// Gives each tile its own coordinates, which Matrix() reports later when objects are written.
EditorModel::EditorModel() { HardClear(); }

bool EditorModel::OnGrid(Vector2Int c) const { return c.x >= 0 && c.y >= 0 && c.x < kGridCells && c.y < kGridCells; }

// Rows are stored one after another, so cell (2, 1) is entry 1 * 27 + 2 = 29. Off the grid the
// result is null.
EditTile* EditorModel::GetTile(Vector2Int c) {
    return OnGrid(c) ? &tileDictionary[size_t(c.y * kGridCells + c.x)] : nullptr;
}
const EditTile* EditorModel::GetTile(Vector2Int c) const {
    return OnGrid(c) ? &tileDictionary[size_t(c.y * kGridCells + c.x)] : nullptr;
}

// A kind without a row in the block table falls back to NORMAL.
EDepth EditorModel::LayerOf(EID kind) {
    const BlockProperty* row = DataContainer::GetInstance()->GetObstacleDataOrNULL(kind);
    return row ? row->depth : EDepth::NORMAL;
}

bool EditorModel::IsBigObject(EID kind) {
    return kind == EID::BIG_SIDE || kind == EID::BIG_SIDE_COLOR || kind == EID::BIG_SIDE_DIRECTION ||
           kind == EID::GEAR || kind == EID::TABLET;
}

// Leaves stageNumber_, preMapdata and tabletSizes alone. ReadRecord sets the first two itself, and
// the tablet sizes belong to the scene rather than to a stage.
void EditorModel::HardClear() {
    for (int row = 0; row < kGridCells; ++row)
        for (int column = 0; column < kGridCells; ++column)
            tileDictionary[size_t(row * kGridCells + column)].Setting({column, row}, ETileKind::VOID, EDirection::DOWN);
    for (EditTile& tile : tileDictionary) tile.Clear();
    bigObjMatrixDictionary.clear();
    barricadesHorizontal.clear();
    barricadesVertical.clear();
    tunnelEntrances.clear();
    tunnelExits.clear();
    railOnMatrices.clear();
    panel.Reset();
    preMap = {0, 0};
    mapSize = {1, 1};
    isMultiMap = false;
}

bool EditorModel::MapSetting(int stageNumber, bool isBaseData) {
    DataContainer& data = *DataContainer::GetInstance();
    if (stageNumber >= 1 && stageNumber <= DataContainer::kStageCount) data.LoadMapData(stageNumber);
    // Every stage edits its own record, cached under its number; the base stage only lends its content.
    StageMapData* own = data.GetMapDataOrNULL(stageNumber);
    // With isBaseData the content comes from the base stage, but the stage number and the record
    // to write into remain those of stageNumber. A missing source returns before the model is
    // touched.
    const StageMapData* source = isBaseData ? data.GetMapDataOrNULL(DataContainer::kBaseStage) : own;
    if (!source) return false;
    const bool ok = ReadRecord(*source, stageNumber);
    // Has to come after ReadRecord, which sets preMapdata to null.
    preMapdata = own;
    if (ok) data.SetFirstMapData(*source);
    return ok;
}

bool EditorModel::LoadBaseMap(int stageNumber) {
    const EditorStagePanel kept = panel;
    // Copied before MapSetting, which clears both the tiles and the panel.
    const auto keptTiles = tileDictionary;
    if (!MapSetting(stageNumber, true)) return false;
    // mapSize is still the base stage's here; the SetMapSize call below may enlarge it once the
    // kept screens are merged in.
    const int columns = mapSize.x * sd::kScreenCells, rows = mapSize.y * sd::kScreenCells;
    for (const EditTile& old : keptTiles) {
        const Vector2Int c = old.Matrix();
        // For a base stage of one screen, cells with both x and y below 9 keep the base content.
        // Cell (9, 0) lies outside and gets its former kind and drop direction back, though not
        // its former objects.
        if (c.x < columns && c.y < rows) continue;
        EditTile* tile = GetTile(c);
        tile->SetTileKind(old.TileKind());
        tile->SetDropDirection(old.DropDirection());
    }
    EditorStagePanel merged = panel;
    // Merging can bring back screens the base stage does not have, so the size is worked out again
    // afterwards.
    merged.Merge(kept);
    panel = merged;
    SetMapSize();
    return true;
}

bool EditorModel::ReadRecord(const StageMapData& record, int stageNumber) {
    HardClear();
    stageNumber_ = stageNumber;
    preMapdata = nullptr;  // applied into the data container's record of stageNumber
    // Validation gets a copy it may change, so the caller's record stays as it was. The model is
    // then filled from the checked copy.
    StageMapData d = record;
    if (!ValidateStageMapData(d, "Editor: stage " + std::to_string(stageNumber))) {
        LogError("Editor: stage ", stageNumber, " is unsound and was not read; the model stays empty");
        return false;
    }
    ReadHeader(d);
    ReadObjects(d);
    return true;
}

void EditorModel::ReadHeader(const StageMapData& d) {
    panel.SetMoveCount(d.moveCount);

    // Two views of the same rows: asRead keeps each row in file order, while the set counts each
    // NORMAL colour once. Three NORMAL rows in two colours give a block count of 2.
    std::vector<StageBlockInfo> asRead;
    std::set<EColor> colours;
    for (int v : d.basicBlocks) {
        const sd::PackedKind k = sd::UnpackKind(v);
        panel.SetStageBlock(k.id, k.color, 1, k.amount, 0);
        asRead.push_back({BlockInfo(k.id, k.color, 1, 0), k.amount});
        if (k.id == EID::NORMAL) colours.insert(k.color);
    }
    panel.SetBlockCount(int(colours.size()));
    panel.KeepStageBlocksAsRead(std::move(asRead));

    for (const sd::PackedKind& m : sd::Missions(d)) panel.SetMission(m.id, m.color, m.amount);

    // The position in the list is the play order, counted from 1.
    for (size_t k = 0; k < d.multimapOrder.size(); ++k) panel.SetMultiMapSetting(d.multimapOrder[k], int(k) + 1);
    SetMapSize();

    // The tile array is laid out by the record's own packed size, so its index is worked out from
    // d.mapSize and not from the model's mapSize.
    const int columns = sd::Columns(d.mapSize), rows = sd::Rows(d.mapSize);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int v = d.tiles[size_t(sd::TileIndex(column, row, d.mapSize))];
            EditTile* tile = GetTile({column, row});
            tile->SetTileKind(sd::TileKindOf(v));
            tile->SetDropDirection(sd::TileDirectionOf(v));
        }
    // The first screen in the order becomes preMap; front() relies on the list holding at least
    // one.
    preMap = sd::UnpackScreen(d.multimapOrder.front());
}

// The three object arrays run in parallel, one index per object. Tunnel ends are only collected in
// the loop, because an exit may come before its entrance, and are paired once all of them are
// known.
void EditorModel::ReadObjects(const StageMapData& d) {
    struct End {
        Vector2Int cell, partner;
        int colorHp;
    };
    std::vector<End> entrances, exits;
    const size_t n = sd::ObjectCount(d);
    for (size_t i = 0; i < n; ++i) {
        const sd::StageObject o = sd::UnpackObject(d.object_XY[i], d.object_EtcID[i], d.object_ColorHp[i]);
        switch (o.id) {
            case EID::BARRICADE: AddBarricadeData(o.cell, o.etc); break;
            case EID::TUNNEL_ENTRANCE: entrances.push_back({o.cell, sd::UnpackCell(o.etc), d.object_ColorHp[i]}); break;
            case EID::TUNNEL_EXIT: exits.push_back({o.cell, sd::UnpackCell(o.etc), d.object_ColorHp[i]}); break;
            // The rail's order and remove flag share one number: 31 means order 3 with the flag
            // set. The colour slot carries the power and the HP slot the rail kind, mirrored in
            // WriteObjects.
            case EID::RAIL: AddRailInfo({o.cell, {o.color, o.etc % 10 == 1, o.etc / 10, o.hp}}); break;
            default:
                if (!PlaceObject(o.cell, BlockInfo(o.id, o.Color(), o.hp, o.etc)))
                    LogWarning("Editor: stage ", stageNumber_, ": object ", i, " at ", o.cell, " (", EnumName(o.id),
                               ") has no free place and is dropped");
        }
    }
    // Ends pair by the cells they name, whatever their order in the file.
    std::vector<bool> taken(entrances.size(), false);
    // Both ends must name each other, and taken stops one entrance from serving two exits when the
    // file repeats a pair.
    for (const End& exit : exits) {
        size_t match = entrances.size();
        for (size_t e = 0; e < entrances.size() && match == entrances.size(); ++e)
            if (!taken[e] && entrances[e].cell == exit.partner && entrances[e].partner == exit.cell) match = e;
        if (match == entrances.size()) {
            LogWarning("Editor: stage ", stageNumber_, ": tunnel exit at ", exit.cell, " has no entrance; dropped");
            continue;
        }
        taken[match] = true;
        tunnelEntrances.push_back({entrances[match].cell, exit.cell, entrances[match].colorHp});
        tunnelExits.push_back({exit.cell, entrances[match].cell, exit.colorHp});
    }
    // Entrances left over go after the paired ones, without a partner, so a later AddTunnelInfo
    // for an exit can claim them.
    for (size_t e = 0; e < entrances.size(); ++e)
        if (!taken[e]) {
            LogWarning("Editor: stage ", stageNumber_, ": tunnel entrance at ", entrances[e].cell,
                       " has no exit; kept, but not written until it has one");
            tunnelEntrances.push_back({entrances[e].cell, std::nullopt, entrances[e].colorHp});
        }
}

// For a multi-cell kind only an equal left-top cell is refused; overlapping footprints are not
// checked here, so a caller that cares has to ask IsBigObject first.
bool EditorModel::PlaceObject(Vector2Int cell, BlockInfo info) {
    if (!OnGrid(cell)) return false;
    info = Packable(info);
    if (IsBigObject(info.ID)) {
        for (const auto& [at, big] : bigObjMatrixDictionary)
            if (at == cell) return false;  // the first object at a left-top cell stays
        bigObjMatrixDictionary.push_back({cell, info});
        return true;
    }
    return GetTile(cell)->InputBlock(LayerOf(info.ID), info);
}

// Only 0 means horizontal. Any other value goes to the vertical list and is written back as 1.
void EditorModel::AddBarricadeData(Vector2Int cell, int etc) {
    (etc == 0 ? barricadesHorizontal : barricadesVertical).push_back(cell);
}

bool EditorModel::AddTunnelInfo(Vector2Int cell, bool isEntrance, std::optional<int> colorHp) {
    if (isEntrance) {
        tunnelEntrances.push_back({cell, std::nullopt, colorHp.value_or(kEntranceColorHp)});
        return true;
    }
    for (Tunnel& entrance : tunnelEntrances)
        if (!entrance.OppenentTunnel) {
            // Both sides are linked in the same step, because WriteObjects follows each exit back
            // to its entrance.
            entrance.OppenentTunnel = cell;
            tunnelExits.push_back({cell, entrance.Matrix, colorHp.value_or(kExitColorHp)});
            return true;
        }
    return false;
}

// Drops exact repeats only; pieces that differ in order, kind, power or remove flag can share a
// cell.
void EditorModel::AddRailInfo(const RailOnMatrix& piece) {
    for (const RailOnMatrix& listed : railOnMatrices)
        if (SameRail(listed, piece)) return;
    railOnMatrices.push_back(piece);
}

bool EditorModel::CheckTunnelExist(Vector2Int cell, bool isEntrance) const {
    const std::vector<Tunnel>& ends = isEntrance ? tunnelEntrances : tunnelExits;
    return std::any_of(ends.begin(), ends.end(), [&](const Tunnel& t) { return t.Matrix == cell; });
}

void EditorModel::RemoveTunnelInfo(Vector2Int cell, bool isEntrance) {
    std::vector<Tunnel>& own = isEntrance ? tunnelEntrances : tunnelExits;
    std::vector<Tunnel>& other = isEntrance ? tunnelExits : tunnelEntrances;
    const auto it = std::find_if(own.begin(), own.end(), [&](const Tunnel& t) { return t.Matrix == cell; });
    if (it == own.end()) return;
    // Copied out before the erase, which invalidates the iterator it is read through.
    const std::optional<Vector2Int> partner = it->OppenentTunnel;
    own.erase(it);
    if (!partner) return;
    // The mate must also name this cell back, so an end that belongs to another pair is left alone
    // even if it stands on the partner's cell.
    const auto mate = std::find_if(other.begin(), other.end(),
                                   [&](const Tunnel& t) { return t.Matrix == *partner && t.OppenentTunnel == cell; });
    if (mate != other.end()) other.erase(mate);
}

// A click on an existing end removes it together with its partner. A new exit needs an entrance
// still waiting for one; otherwise nothing changes but the log.
void EditorModel::TouchTunnel(Vector2Int cell, bool isEntrance) {
    if (!OnGrid(cell)) return;
    if (CheckTunnelExist(cell, isEntrance))
        RemoveTunnelInfo(cell, isEntrance);
    else if (!AddTunnelInfo(cell, isEntrance))
        LogWarning("Editor: no tunnel entrance waits for an exit at ", cell);
}

bool EditorModel::CheckRailExist(Vector2Int cell, int order) const {
    return std::any_of(railOnMatrices.begin(), railOnMatrices.end(), [&](const RailOnMatrix& r) {
        return r.matrix == cell && (order == -1 || r.property.order == order);
    });
}

void EditorModel::RemoveRailInfo(const RailOnMatrix& piece) {
    const auto it = std::find_if(railOnMatrices.begin(), railOnMatrices.end(), [&](const RailOnMatrix& r) {
        return r.matrix == piece.matrix && r.property.order == piece.property.order;
    });
    if (it != railOnMatrices.end()) railOnMatrices.erase(it);
}

void EditorModel::RemoveRailOnTile(Vector2Int cell) {
    std::erase_if(railOnMatrices, [&](const RailOnMatrix& r) { return r.matrix == cell; });
}

void EditorModel::TouchRail(Vector2Int cell, const RailProperty& tool) {
    if (tool.order == -1 || !OnGrid(cell)) return;
    // Erasing comes before the FLOOR check, so rails can still be cleared from a cell whose floor
    // layer is taken.
    if (tool.railKind == 0) {
        RemoveRailOnTile(cell);
        return;
    }
    if (GetTile(cell)->IsExistBlock(EDepth::FLOOR)) return;
    const RailOnMatrix piece{cell, tool};
    // The toggle looks at the order alone. With a piece of order 3 and kind 1 on the cell, a tool
    // of order 3 and kind 5 first removes it, and only a second touch adds kind 5.
    if (CheckRailExist(cell, tool.order))
        RemoveRailInfo(piece);
    else
        AddRailInfo(piece);
}

void EditorModel::RemoveAtMatrix(Vector2Int cell) {
    RemoveTunnelInfo(cell, true);
    RemoveTunnelInfo(cell, false);
    RemoveRailOnTile(cell);
}

// A screen number holds the column in its tens and the row in its ones. The size is the bounding
// box: screens 0 and 20 give 3 by 1 even when 10 is switched off. An empty list gives 1 by 1.
void EditorModel::SetMapSize() {
    const std::vector<int> screens = panel.GetMultiMap();
    int b = 0, a = 0;
    for (int s : screens) {
        b = std::max(b, s / 10);
        a = std::max(a, s % 10);
    }
    mapSize = {b + 1, a + 1};
    isMultiMap = sd::PackMapSize(mapSize.x, mapSize.y) != 11;
}

// Screen (1, 0) covers columns 9 to 17 and rows 0 to 8. Effects can reach past it: a tunnel's
// partner on another screen and a multi-cell object that only partly lies here go too.
void EditorModel::ClearMultiMap(Vector2Int screen) {
    for (int row = screen.y * sd::kScreenCells; row < (screen.y + 1) * sd::kScreenCells; ++row)
        for (int column = screen.x * sd::kScreenCells; column < (screen.x + 1) * sd::kScreenCells; ++column)
            if (EditTile* tile = GetTile({column, row})) {
                tile->Clear();
                tile->SetTileKind(ETileKind::VOID);
                tile->SetDropDirection(EDirection::DOWN);
                RemoveWithCell({column, row});
            }
}

// ---- multi-cell objects ----

EDepth EditorModel::BigDepth(EID kind) {
    switch (kind) {
        case EID::GEAR: return EDepth::FLOOR;
        case EID::TABLET: return EDepth::TABLET;
        default: return EDepth::NORMAL;
    }
}

Vector2Int EditorModel::BigSize(const BlockInfo& info) const {
    switch (info.ID) {
        case EID::BIG_SIDE:
        case EID::BIG_SIDE_COLOR:
        case EID::BIG_SIDE_DIRECTION: return {2, 2};
        case EID::GEAR: return {3, 3};
        case EID::TABLET: {
            // A tablet's HP is its index into tabletSizes. An index outside the table gives no
            // size, so the footprint is empty and overlaps nothing. With the default table, HP 1
            // is 2 by 1, and ETC 1 or 2 turns it to 1 by 2.
            if (info.HP < 0 || info.HP >= int(tabletSizes.size())) return {0, 0};
            const Vector2Int size = tabletSizes[size_t(info.HP)];
            return info.ETC == 1 || info.ETC == 2 ? Vector2Int{size.y, size.x} : size;
        }
        default: return {0, 0};
    }
}

// Cells are not clipped to the grid: a 2 by 2 box at (26, 26) also lists (27, 27). Callers that
// look up tiles from this must allow for null.
std::vector<Vector2Int> EditorModel::Footprint(Vector2Int leftTop, const BlockInfo& info) const {
    const Vector2Int size = BigSize(info);
    std::vector<Vector2Int> cells;
    for (int row = 0; row < size.y; ++row)
        for (int column = 0; column < size.x; ++column) cells.push_back({leftTop.x + column, leftTop.y + row});
    return cells;
}

namespace {
bool Overlaps(const std::vector<Vector2Int>& a, const std::vector<Vector2Int>& b) {
    return std::any_of(a.begin(), a.end(), [&](Vector2Int c) { return std::find(b.begin(), b.end(), c) != b.end(); });
}
}  // namespace

bool EditorModel::IsBigObject(const std::vector<Vector2Int>& cells, EDepth layer) const {
    for (const auto& [at, big] : bigObjMatrixDictionary)
        if (BigDepth(big.ID) == layer && Overlaps(Footprint(at, big), cells)) return true;
    return false;
}

// Goes by LayerOf, the block table's layer, whereas the overload above goes by the fixed layers of
// BigDepth. The two can differ for the same object, so they are not interchangeable.
bool EditorModel::IsBigObjectAt(Vector2Int cell, EDepth layer) const {
    for (const auto& [at, big] : bigObjMatrixDictionary)
        if (LayerOf(big.ID) == layer && Overlaps(Footprint(at, big), {cell})) return true;
    return false;
}

std::optional<Vector2Int> EditorModel::RemoveBigObjectOverlapping(const std::vector<Vector2Int>& cells) {
    for (auto it = bigObjMatrixDictionary.rbegin(); it != bigObjMatrixDictionary.rend(); ++it)
        if (Overlaps(Footprint(it->first, it->second), cells)) {
            const Vector2Int at = it->first;
            // A reverse iterator's base() points one element past the one it refers to, so it is
            // advanced first to erase the right entry. The cell is copied beforehand because the
            // erase invalidates it.
            bigObjMatrixDictionary.erase(std::next(it).base());
            return at;
        }
    return std::nullopt;
}

// ---- barricades ----

bool EditorModel::HasBarricade(Vector2Int key, bool horizontal) const {
    const auto& list = horizontal ? barricadesHorizontal : barricadesVertical;
    return std::find(list.begin(), list.end(), key) != list.end();
}

void EditorModel::RemoveBarricade(Vector2Int key, bool horizontal) {
    auto& list = horizontal ? barricadesHorizontal : barricadesVertical;
    // Removes every equal key, so an edge listed twice is free after one call.
    std::erase(list, key);
}

// ---- painting ----

void EditorModel::SetTileInfo(Vector2Int cell, const EditTile& tile) {
    if (EditTile* own = GetTile(cell)) own->Clone(tile);
}

// Leaves the tile's own layered objects alone; ClearMultiMap clears those itself before calling
// this.
void EditorModel::RemoveWithCell(Vector2Int cell) {
    RemoveAtMatrix(cell);
    // The lower and right edges are stored under the neighbouring cells. For (4, 2) the horizontal
    // keys are (4, 2) and (4, 3), the vertical ones (4, 2) and (5, 2).
    const std::pair<Vector2Int, bool> edges[] = {
        {cell, true}, {{cell.x, cell.y + 1}, true}, {cell, false}, {{cell.x + 1, cell.y}, false}};
    for (const auto& [key, horizontal] : edges)
        if (HasBarricade(key, horizontal)) {
            RemoveBarricade(key, horizontal);
            LogWarning("Editor: the barricade on an edge of ", cell, " went with the cell");
        }
    // Each pass removes one object, so the loop ends once nothing covers the cell, even where
    // several overlapped.
    while (const auto at = RemoveBigObjectOverlapping({cell}))
        LogWarning("Editor: the multi-cell object at ", *at, " covered ", cell, " and went with it");
}

// ModifySpecialMission walks this list, so a kind added here has its mission overwritten from the
// board's count unless the switch there treats it differently.
static const std::vector<EID>& SpecialBlocks() {
    static const std::vector<EID> kinds = {EID::JAM,   EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::GOLD,
                                           EID::RELIC_IN_INVISIBLE_BOX, EID::TABLET, EID::CLAM,
                                           EID::GLASS_COLOR, EID::ACTINIARIA, EID::TURN_BOX};
    return kinds;
}

bool EditorModel::IsSpecialBlock(EID kind) {
    const auto& kinds = SpecialBlocks();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A multi-cell object counts once, however many cells it covers. The whole grid is searched,
// including cells outside the stage's screens.
int EditorModel::GetCountMissionObj(EID kind) const {
    int n = 0;
    for (const EditTile& tile : tileDictionary)
        for (const auto& [layer, info] : tile.GetObjectDictionary()) n += info.ID == kind;
    for (const auto& [at, big] : bigObjMatrixDictionary) n += big.ID == kind;
    return n;
}

// Covers the bounding box of mapSize, so screens switched off inside it count as well. mapSize
// must stay within 3 by 3, since the tile pointer is used unchecked.
int EditorModel::GetTileKindCount(ETileKind kind) const {
    int n = 0;
    for (int row = 0; row < mapSize.y * sd::kScreenCells; ++row)
        for (int column = 0; column < mapSize.x * sd::kScreenCells; ++column)
            n += GetTile({column, row})->TileKind() == kind;
    return n;
}

void EditorModel::ModifySpecialMission() {
    for (EID kind : SpecialBlocks()) {
        const int n = GetCountMissionObj(kind);
        int count = n;
        switch (kind) {
            // Two of these boxes ask for 10.
            case EID::BIG_SIDE_COLOR: count = 5 * n; break;
            case EID::JAM:
                // Counts the playable cells not yet holding jam: 60 NORMAL, 2 START and 2 END
                // cells with 4 jams give 60. Without any jam on the board the count is 0.
                count = n == 0 ? 0
                               : GetTileKindCount(ETileKind::NORMAL) + GetTileKindCount(ETileKind::START) +
                                     GetTileKindCount(ETileKind::END) - n;
                break;
            case EID::ACTINIARIA:
                // This continue belongs to the for loop, so it skips SetMission below and leaves
                // the panel's number in place.
                if (n != 0) continue;  // the author's count stands
                count = 0;
                break;
            default: break;
        }
        panel.SetMission(kind, EColor::NONE, count);
    }
}

// Relies on mapSize being current, because it sets both the packed size and how many tiles are
// written; ApplyData calls SetMapSize first for that reason.
StageMapData EditorModel::Write() const {
    StageMapData d;
    d.stageNum = stageNumber_;
    d.moveCount = panel.GetMoveCount();
    d.mapSize = sd::PackMapSize(mapSize.x, mapSize.y);
    for (const StageBlockInfo& row : panel.GetStageBlock_Debug())
        d.basicBlocks.push_back(sd::PackKind(row._isPersent, row.blockInfo.ID, row.blockInfo.color));
    d.multimapOrder = panel.GetMultiMap();
    // Always from the model, whichever screen is on display.
    const int columns = sd::Columns(d.mapSize), rows = sd::Rows(d.mapSize);
    d.tiles.resize(size_t(columns * rows));
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const EditTile* tile = GetTile({column, row});
            d.tiles[size_t(sd::TileIndex(column, row, d.mapSize))] = sd::PackTile(tile->TileKind(), tile->DropDirection());
        }
    for (const MissionInfo& m : panel.GetMissions()) d.missions.push_back(sd::PackKind(m.MissionCount, m.eID, m.eColor));
    if (d.missions.empty()) d.missions.push_back(sd::kNoMission);  // how stage files say "no mission"
    WriteObjects(d);
    return d;
}

// Each list is written in its stored order, and reading appends in file order, so an unchanged
// stage yields the same record again. ApplyData's comparison depends on this.
void EditorModel::WriteObjects(StageMapData& d) const {
    auto add = [&](Vector2Int cell, int etcId, int colorHp) {
        d.object_XY.push_back(sd::PackCell(cell));
        d.object_EtcID.push_back(etcId);
        d.object_ColorHp.push_back(colorHp);
    };
    auto addInfo = [&](Vector2Int cell, const BlockInfo& b) {
        add(cell, sd::PackEtcId(b.ETC, b.ID), sd::PackColorHp(b.color, b.HP));
    };
    for (const EditTile& tile : tileDictionary)
        for (const auto& [layer, info] : tile.GetObjectDictionary()) addInfo(tile.Matrix(), info);
    for (const auto& [cell, info] : bigObjMatrixDictionary) addInfo(cell, info);
    for (Vector2Int cell : barricadesHorizontal) add(cell, sd::PackEtcId(0, EID::BARRICADE), kBarricadeColorHp);
    for (Vector2Int cell : barricadesVertical) add(cell, sd::PackEtcId(1, EID::BARRICADE), kBarricadeColorHp);
    // Tunnels are written from the exits, which leaves out an entrance still without one. The
    // dereference holds because both places that list an exit give it a partner.
    for (const Tunnel& exit : tunnelExits) {
        const Vector2Int entrance = *exit.OppenentTunnel;
        const auto partner = std::find_if(tunnelEntrances.begin(), tunnelEntrances.end(), [&](const Tunnel& t) {
            return t.Matrix == entrance && t.OppenentTunnel == exit.Matrix;
        });
        add(exit.Matrix, sd::PackEtcId(sd::PackCell(entrance), EID::TUNNEL_EXIT), exit.colorHp);
        // The entrance's own colorHp is used so that a value read from a file goes back unchanged;
        // the standard value only steps in when no matching entrance is listed.
        add(entrance, sd::PackEtcId(sd::PackCell(exit.Matrix), EID::TUNNEL_ENTRANCE),
            partner != tunnelEntrances.end() ? partner->colorHp : kEntranceColorHp);
    }
    for (const RailOnMatrix& r : railOnMatrices)
        add(r.matrix, sd::PackEtcId(sd::PackRailEtc(r.property.order, r.property.isRemove), EID::RAIL),
            sd::PackColorHp(r.property.power, r.property.railKind));
}

bool EditorModel::ApplyData() {
    // The panel's screens may have changed since the size was last worked out.
    SetMapSize();
    const StageMapData written = Write();
    StageMapData checked = written;
    const std::string source = "Editor: stage " + std::to_string(stageNumber_);
    // Validation may alter its copy, so passing is not enough: a copy that no longer equals the
    // written record is refused too.
    if (!ValidateStageMapData(checked, source) || !SameRecord(checked, written)) {
        LogError(source, " was not applied: the game could not read it as it stands (see the lines above)");
        return false;
    }
    // A scratch model reads the record and writes it again, which exposes losses such as an object
    // dropped because its place was taken. Its default tablet sizes do not matter, as neither
    // reading nor writing uses them.
    EditorModel readBack;
    if (!readBack.ReadRecord(written, stageNumber_) || !SameRecord(readBack.Write(), written)) {
        LogError(source, " was not applied: it would not read back as it stands");
        return false;
    }
    DataContainer& data = *DataContainer::GetInstance();
    // Null after a direct ReadRecord, for example of a file opened by hand, so the container's
    // record is looked up by stage number.
    if (!preMapdata) preMapdata = data.GetMapDataOrNULL(stageNumber_);
    *preMapdata = written;
    data.SetEditMapData(preMapdata);
    return true;
}

bool EditorModel::SaveData() {
    if (!ApplyData()) return false;
    // Asks the panel and not the record, since Write puts kNoMission into an empty mission list.
    if (panel.GetMissions().empty()) LogError("Mission Count Zero");
    return DataContainer::GetInstance()->SaveMapData(*preMapdata);
}
