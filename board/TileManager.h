#pragma once
// The one owner of the board of the stage in play: builds it from the stage record, answers position
// and window queries, keeps the stage objects (big objects, barriers, tunnels, rails, gears) and offers
// the board-wide resets the match states call between phases.
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "board/RailUnion.h"
#include "core/BlockInfo.h"
#include "core/Enums.h"
#include "core/Singleton.h"
#include "core/StageMapData.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

class BigObject;
class BlockManager;
class BoardCamera;
class GameBlock;
class GameTile;
class Gear;
class Rail;
class Tablet;
class TabletContainer;
struct SpecialItemStatus;

class TileManager : public Singleton<TileManager> {
public:
    using Matrix = engine::Vector2Int;
    using TileRef = engine::Ptr<GameTile>;

    bool ShuffleOn = false;
    bool IsRailEnd = true;

    // Scene values.
    engine::Vector2 cameraPositionValue{0, 0};
    engine::Vector2 tileSpriteSize{80, 80};
    engine::Ptr<BoardCamera> mainCamera;
    std::vector<const engine::Sprite*> tileSprites;  // by ETileKind value
    engine::Ptr<TabletContainer> tabletContainer;

    engine::Vector2 tileStartPosition{-3.2f, 3.2f};
    Matrix map99Matrix{1, 1};
    engine::Vector2 tileSize{0.8f, 0.8f};
    Matrix preViewMap_leftTopTile_matrix{0, 0};
    std::vector<int> multimapOrder;
    int preMapNumber = 0;
    bool isMultiCameraWorkEnd = true;
    int _dropReclicCount = 0;
    bool isAnotherDirection = false;

    // ---- properties ----
    engine::Vector2 TileSize() const { return tileSize; }
    bool IsMultiCameraWorkEnd() const { return isMultiCameraWorkEnd; }
    int GetDropRelicCount() const { return _dropReclicCount; }
    void SetDropRelicCount(int value) { _dropReclicCount = value; }

    // ---- set-up, in the order the stage set-up calls them ----
    void GameStart();
    void SettingTile();
    void RelicException();

    // ---- queries ----
    GameTile* GetTileOrNull(Matrix tilePosition) const;
    engine::Vector3 GetTilePosition(Matrix matrix) const;
    GameTile* GetConnectedTileOrNull(Matrix matrix, EDirection direction) const;
    const engine::Sprite* GetTileSpriteOrNull(ETileKind kind) const;
    bool IsBombing() const;
    bool IsJamTiles(const std::vector<GameBlock*>& blocks) const;
    bool IsAbleToMatchWhenSwap() const;
    // Every cell in board order: row by row from the top, left to right.
    const std::vector<TileRef>& Tiles() const { return boardOrder; }
    size_t TileCount() const { return boardOrder.size(); }

    // ---- board-wide resets ----
    void TileBombEnd();
    void ClearBombCondition();
    void SwapReset();

    void Clear();

    // ---- drop paths (the cell lists from the END side to the START side) ----
    void ConnectEndToStartTile();
    bool IsExistEndToStartTile(const GameTile* tile) const;
    // Downstream; the first cell of a path that ran into another path falls into the cell where they meet.
    GameTile* GetNextTileOrNull(const GameTile* tile) const;
    GameTile* GetPreviousTileOrNull(const GameTile* _tile) const;
    bool CheckBarricade(Matrix matrix, EDirection direction) const;
    void ShowGravity();
    // Gravity: marks the blocks that will fall (true when any), then starts one step of falling for them.
    bool DropCheck();
    bool CheckDirectionDrop(EDirection direction);
    bool CheckDrop();
    bool CheckNotBlockState(GameTile* targetTile, GameTile* basicTile, EDirection direction) const;
    void Drop();

    // ---- new blocks and relics ----
    bool IsAbleToCreateBlock() const;
    void CreateBlock();
    bool CheckRelicDrop() const;
    void RelicRemove();
    // Debug operations for scene controls.
    void DropTest();
    void CreateBlockTest();
    // Appends one drop path (END side first) and indexes its cells for the neighbour look-ups.
    void AddEndToStartPath(std::vector<TileRef> path);
    const std::vector<std::vector<TileRef>>& EndToStartTiles() const { return endToStartTiles; }
    const std::vector<TileRef>& StartTiles() const { return startTiles; }
    const std::vector<TileRef>& EndTiles() const { return endTiles; }

    // ---- booster use ----
    void ClickBlock(GameBlock* block);
    bool IsBoosterRunning() const { return boosterRunning; }
    // No swap may start: a booster's blast or a camera move is under way.
    bool IsSwapHeld() const;

    // ---- stage objects ----
    void SettingBlock();
    void SetRailUnion();
    // The turn step of the rails and the gears: each starts a routine that clears IsRailEnd until done.
    bool MovingRail();
    void MovingGear();
    void BigSidePop(GameBlock* block, EColor color, EDirection direction);
    void BigBombPop(GameBlock* block);
    void BigClear(BigObject* bigObj);
    void TabletClear(Tablet* tablet);
    GameBlock* GetLeftTopBlockInBigObjOrNull(BigObject* bigObj) const;
    bool CheckEndBigAnim() const;
    void SetSpecialHighlight(bool value, Matrix matrix);
    // The big objects with their part blocks, in registration order.
    std::vector<BigObject*> BigObjects() const;
    std::vector<GameBlock*> BigObjectParts(const BigObject* bigObj) const;
    const std::vector<engine::Ptr<Tablet>>& Tablets() const { return tablets; }
    const std::vector<engine::Ptr<Gear>>& Gears() const { return gears; }
    const std::vector<engine::Ptr<Rail>>& Rails() const { return rails; }
    const std::vector<RailUnion>& RailUnions() const { return railUnions; }
    const std::vector<engine::Ptr<engine::GameObject>>& Tunnels() const { return tunnels; }
    const std::vector<engine::Ptr<engine::GameObject>>& EtcObjects() const { return etcObjects; }
    engine::GameObject* HorizontalBarricadeOrNull(Matrix matrix) const;
    engine::GameObject* VerticalBarricadeOrNull(Matrix matrix) const;
    const std::vector<Matrix>& SettingBlockList() const { return settingBlockList; }
    // The summed hit points of the stage's lava and bandages after the build, for the obstacle step.
    int LavaCount() const { return lavaCount; }
    int BandageCount() const { return bandageCount; }

    // ---- screens and the on-screen window ----
    bool IsPreViewTile(const GameTile* tile) const;
    bool IsPreViewMatrix(Matrix matrix) const;
    int GetPreViewTile(ETileKind tileKind) const;
    bool IsTabletInPreViewTile() const;
    bool IsBigObjInPreViewTile(EID bigID) const;
    bool IsMultiMap() const { return multimapOrder.size() > 1; }
    void StartMultiCameraWork();
    void SetCameraPosition();
    void GoNextMap();
    bool CheckRelicMultimap(EID relicID);
    // The camera's play and opening-run positions for a window whose left-top cell is `leftTop`.
    engine::Vector2 CameraPlayPosition(Matrix leftTop) const;
    engine::Vector2 CameraRunPosition(Matrix leftTop) const;
    void Up();
    void Down();
    void Left();
    void Right();

private:
    // Build steps.
    const StageMapData* StageRecordOrNull() const;
    engine::Vector2Int GetTileBalence(const StageMapData& data) const;
    void MakeTiles(const StageMapData& data);
    void LinkTiles();
    void RemoveReadyMatches();
    void ShuffleOnBuild();
    void PlaceArrow(GameTile& cell, float downOffset);

    // Stage objects.
    void PlaceObject(const stagedata::StageObject& record);
    void PlaceBlock(const stagedata::StageObject& record);
    void PlaceBigObject(const stagedata::StageObject& record);
    void PlaceSpecialTile(const stagedata::StageObject& record);
    void PlaceRelicTarget(const stagedata::StageObject& record);
    void PlaceBarricade(const stagedata::StageObject& record);
    void PlaceTunnel(const stagedata::StageObject& record);
    void PlaceRail(const stagedata::StageObject& record);
    void FillEmptyTiles(const StageMapData* data);
    void SumObstacleCounters();
    BigObject* OwnerOf(const GameBlock* block) const;
    // Cells of a record: on the board, or a log line naming the record and false.
    bool OnBoard(const stagedata::StageObject& record, Matrix size = {1, 1}) const;
    // A fresh marker from the pool as a child of the cell; no angle keeps the template's rotation.
    engine::GameObject* MarkerOn(std::string_view templateName, GameTile& cell, engine::Vector3 local,
                                 std::optional<float> angle);
    // A marker `reach` towards the cell's drop direction, turned to face it.
    engine::GameObject* MarkerFacingDrop(std::string_view templateName, GameTile& cell, float reach);
    const std::pair<int, int>* PathSlot(const GameTile* tile) const;
    // The cell's place in tileDictionary, or -1 for a cell that is not this board's.
    int CellIndex(const GameTile* tile) const;
    void StartBoardRoutine(engine::Routine routine);

    engine::Routine MultiCameraWork();
    engine::Routine BoosterRoutine(engine::Ptr<GameBlock> block, EUseItem item);
    bool boosterRunning = false;
    engine::Routine RailRoutine();
    engine::Routine GearRoutine();
    engine::Routine GravityWaves();
    void BuildDropOrder();
    bool FallOpensBelow(GameTile* cell);

    // New blocks.
    void DropDueRelic(BlockManager& blocks);
    BlockInfo NewBlockFor(const GameTile& cell, bool* withOverlay);
    BlockInfo RelicTablePick(const std::vector<SpecialItemStatus>& table, const BlockInfo& drawn, bool won);
    GameBlock* MakeStartBlock(GameTile& cell, const BlockInfo& info);
    void MoveWindow(Matrix step);

    std::vector<std::vector<TileRef>> endToStartTiles;
    std::vector<TileRef> startTiles;
    std::vector<TileRef> endTiles;
    std::vector<engine::Ptr<engine::GameObject>> etcObjects;
    // The board by position: a grid of columns * rows, empty where no cell was made.
    std::vector<TileRef> tileDictionary;
    std::vector<TileRef> boardOrder;  // the cells in insertion order
    std::vector<std::pair<engine::Ptr<BigObject>, std::vector<engine::Ptr<GameBlock>>>> bigObjectDictionary;
    std::vector<engine::Ptr<Tablet>> tablets;
    std::map<Matrix, engine::Ptr<engine::GameObject>> barricadesHorizontalObjs;
    std::map<Matrix, engine::Ptr<engine::GameObject>> barricadesVerticalObjs;
    std::vector<engine::Ptr<Rail>> rails;
    std::vector<RailUnion> railUnions;
    std::vector<engine::Ptr<Gear>> gears;
    std::vector<engine::Ptr<engine::GameObject>> tunnels;
    std::vector<Matrix> settingBlockList;
    std::vector<Matrix> keepEmptyTiles;  // lives only during SettingBlock
    std::vector<engine::RoutineHandle> boardRoutines;
    // Where each cell first appears in the drop paths, (path, index), by cell index; (-1, -1) for none.
    std::vector<std::pair<int, int>> pathSlots;
    // Per path: the cell of an earlier path that its first cell falls into, when its walk ran into one.
    std::vector<TileRef> pathMergeTargets;
    // The cells in the order one fall step visits them (see BuildDropOrder).
    std::vector<TileRef> dropOrder;
    bool dropOrderDirty = true;
    // Answers of FallOpensBelow by cell index, valid while their stamp is the generation.
    std::vector<bool> fallMemo;
    std::vector<uint32_t> fallMemoStamp;
    uint32_t fallMemoGeneration = 0;
    std::vector<int> fallWalk;
    int lavaCount = 0, bandageCount = 0;
};
