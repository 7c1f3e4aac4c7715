#pragma once
// The stage editor's model of one stage: 27 x 27 cells (three by three screens of nine), the multi-cell
// objects by their left-top cell, barricades, tunnels and rail pieces, and the list panels' values; read
// from a stage record and written back into it.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/RailOnMatrix.h"
#include "core/StageMapData.h"
#include "editor/EditTile.h"
#include "editor/EditorStagePanel.h"

// One tunnel end; an entrance and its exit name each other's cell.
struct Tunnel {
    engine::Vector2Int Matrix;
    std::optional<engine::Vector2Int> OppenentTunnel;
    int colorHp = 0;  // written back as read; ends placed in the editor take the standard value
};

class EditorModel {
public:
    static constexpr int kGridCells = 27;
    static constexpr int kEntranceColorHp = 1;
    static constexpr int kExitColorHp = 601;
    static constexpr int kBarricadeColorHp = 601;

    EditorModel();

    // Reads stage stageNumber (the base stage's content when isBaseData) into the model and the panel. The
    // record is checked as the game's reader checks it; an unsound record leaves the model empty (false).
    bool MapSetting(int stageNumber, bool isBaseData = false);
    // Reads a record that is not the data container's (a file opened by hand, a check of a write); applying
    // it writes into the container's record of stageNumber.
    bool ReadRecord(const StageMapData& record, int stageNumber);
    // The base stage is read over the model: its cells and objects replace those within its screens, the
    // mission rows give way to its own, and the panel's basic-block rows and switched-on screens stay.
    bool LoadBaseMap(int stageNumber);
    // Writes the model and panel into the stage's own record and makes it the edit stage. Refused (false,
    // logged, record untouched) when the result would be unsound or would not read back as it stands.
    bool ApplyData();
    // ApplyData, then the stage file in the working directory (written whole or not at all); false, with
    // a log line, when either step fails. A stage without missions is saved after an error line.
    bool SaveData();
    // The record the model and panel make now, unchecked.
    StageMapData Write() const;

    void HardClear();
    void ClearMultiMap(engine::Vector2Int screen);
    void SetMapSize();

    // ---- putting objects into the model ----
    // Into the cell's layer (the kind's layer) or, for a multi-cell kind, at its left-top cell; false when
    // that place is taken or off the grid.
    bool PlaceObject(engine::Vector2Int cell, BlockInfo info);
    void AddBarricadeData(engine::Vector2Int cell, int etc);
    // An entrance is listed alone; an exit pairs with the first entrance without a partner, false when none.
    bool AddTunnelInfo(engine::Vector2Int cell, bool isEntrance, std::optional<int> colorHp = std::nullopt);
    void AddRailInfo(const RailOnMatrix& piece);

    // ---- tunnels and rails, as the painting tools change them ----
    // Removes the end of that kind at the cell (with its partner) when there is one, else adds one.
    void TouchTunnel(engine::Vector2Int cell, bool isEntrance);
    bool CheckTunnelExist(engine::Vector2Int cell, bool isEntrance) const;
    // Tunnel ends go in pairs: the end's partner goes with it.
    void RemoveTunnelInfo(engine::Vector2Int cell, bool isEntrance);
    // Order -1 does nothing, rail kind 0 erases the cell's pieces; otherwise, on a cell whose FLOOR layer is
    // free, the tool's order is toggled there.
    void TouchRail(engine::Vector2Int cell, const RailProperty& tool);
    // Order -1: any piece at the cell.
    bool CheckRailExist(engine::Vector2Int cell, int order) const;
    void RemoveRailInfo(const RailOnMatrix& piece);
    void RemoveRailOnTile(engine::Vector2Int cell);
    // Empties a cell of tunnel ends (with their partners) and rail pieces.
    void RemoveAtMatrix(engine::Vector2Int cell);

    static EDepth LayerOf(EID kind);
    static bool IsBigObject(EID kind);

    // ---- multi-cell objects ----
    // The layer a multi-cell kind takes on the cells it covers.
    static EDepth BigDepth(EID kind);
    // Columns and rows: 2 by 2 boxes, a 3 by 3 gear, a tablet by its kind (turned for orientations 1 and 2).
    engine::Vector2Int BigSize(const BlockInfo& info) const;
    // The cells an object of that kind would cover from its left-top cell, right and down.
    std::vector<engine::Vector2Int> Footprint(engine::Vector2Int leftTop, const BlockInfo& info) const;
    // A placed multi-cell object whose BigDepth is layer covers one of the cells.
    bool IsBigObject(const std::vector<engine::Vector2Int>& cells, EDepth layer) const;
    // A placed multi-cell object whose kind's layer by the block table is layer covers the cell.
    bool IsBigObjectAt(engine::Vector2Int cell, EDepth layer) const;
    // Of the placed objects whose footprint overlaps cells, removes the last placed; its left-top cell.
    std::optional<engine::Vector2Int> RemoveBigObjectOverlapping(const std::vector<engine::Vector2Int>& cells);
    // The tablet kinds' sizes (the scene's tablet table); kinds beyond it have no size.
    void SetTabletSizes(std::vector<engine::Vector2Int> sizes) { tabletSizes = std::move(sizes); }

    // ---- barricades: a top edge is keyed by its cell in the horizontal list, a left edge in the vertical ----
    bool HasBarricade(engine::Vector2Int key, bool horizontal) const;
    void RemoveBarricade(engine::Vector2Int key, bool horizontal);

    // ---- painting ----
    // The on-screen cell's copy becomes the model cell.
    void SetTileInfo(engine::Vector2Int cell, const EditTile& tile);
    // A cell painted VOID: what stands on it or on its edges goes too (tunnel ends with their partners, rail
    // pieces, barricades on its four edges, multi-cell objects covering it), each with a log line.
    void RemoveWithCell(engine::Vector2Int cell);
    // Objects of the kind on every layer of every cell, plus the multi-cell objects of the kind.
    int GetCountMissionObj(EID kind) const;
    // Cells of the kind within the stage's screens.
    int GetTileKindCount(ETileKind kind) const;
    // The missions of kinds that follow the board are set from what the board holds.
    void ModifySpecialMission();
    static bool IsSpecialBlock(EID kind);

    EditTile* GetTile(engine::Vector2Int cell);
    const EditTile* GetTile(engine::Vector2Int cell) const;
    const std::vector<std::pair<engine::Vector2Int, BlockInfo>>& BigObjects() const { return bigObjMatrixDictionary; }
    const std::vector<engine::Vector2Int>& BarricadesHorizontal() const { return barricadesHorizontal; }
    const std::vector<engine::Vector2Int>& BarricadesVertical() const { return barricadesVertical; }
    const std::vector<Tunnel>& TunnelEntrances() const { return tunnelEntrances; }
    const std::vector<Tunnel>& TunnelExits() const { return tunnelExits; }
    const std::vector<RailOnMatrix>& RailPieces() const { return railOnMatrices; }
    engine::Vector2Int MapSize() const { return mapSize; }
    engine::Vector2Int PreMap() const { return preMap; }
    void SetPreMap(engine::Vector2Int screen) { preMap = screen; }
    bool IsMultiMap() const { return isMultiMap; }
    int StageNumber() const { return stageNumber_; }
    EditorStagePanel& Panel() { return panel; }
    const EditorStagePanel& Panel() const { return panel; }

private:
    void ReadHeader(const StageMapData& d);
    void ReadObjects(const StageMapData& d);
    void WriteObjects(StageMapData& d) const;
    bool OnGrid(engine::Vector2Int cell) const;

    std::array<EditTile, kGridCells * kGridCells> tileDictionary;  // row by row
    std::vector<std::pair<engine::Vector2Int, BlockInfo>> bigObjMatrixDictionary;  // in placing order
    std::vector<engine::Vector2Int> barricadesHorizontal, barricadesVertical;
    std::vector<Tunnel> tunnelEntrances, tunnelExits;
    std::vector<RailOnMatrix> railOnMatrices;
    EditorStagePanel panel;
    engine::Vector2Int preMap{0, 0};
    engine::Vector2Int mapSize{1, 1};
    bool isMultiMap = false;
    int stageNumber_ = 0;
    StageMapData* preMapdata = nullptr;  // the stage's own record in the data container
    std::vector<engine::Vector2Int> tabletSizes{{1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}};
};
