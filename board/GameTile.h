#pragma once
// One cell of the board: its record, the blocks standing on it (one per layer), its neighbours and tunnel
// partner, and the swap, fall and hit rules of one cell.
#include <array>
#include <memory>
#include <vector>

#include "board/Tile.h"
#include "core/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Renderer.h"

class Explosion;
class GameBlock;

class GameTile : public engine::Behaviour {
public:
    // Border pieces, in the order of `lines`.
    enum Line { TOP, LEFT, RIGHT, BOTTOM, TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT, LINE_COUNT };

    EDirection SideDropDirection = EDirection::NONE;
    bool IsDamagedThisTurn = false;
    bool IsSideDrop = false;
    bool IsDroppedBlock = false;
    bool IsBombActive = false;
    bool IsBombing = false;
    bool IsDoubleRainbow = false;
    bool IsSwap = false;

    // Set in the template.
    engine::Ptr<engine::SpriteRenderer> _renderer;
    std::array<engine::Ptr<engine::GameObject>, LINE_COUNT> lines;
    // Makes border piece `line` of the cell; pieces are made when first shown, so a cell never builds a
    // piece only to drop it.
    engine::GameObject* (*makeLine)(GameTile& cell, int line) = nullptr;

    bool IsSpecialTile = false;
    int SpecialTileValue = -1;
    bool IsRelicTarget = false;

    // ---- set-up ----
    void Setting(engine::Vector2Int _matrix, ETileKind _tileKind, EDirection _dropDirection);
    void ApplyImage();
    // The first neighbour recorded for a direction stays.
    void ConnectTile(GameTile* neighbour, EDirection direction);
    void LineSetting();
    void SetEntranceTunnel(GameTile* entranceGameTile);
    void SetExitTunnel(GameTile* exitGameTile);
    void Clear();

    // ---- queries ----
    engine::Vector2Int Matrix() const { return tile.Matrix(); }
    ETileKind TileKind() const { return tile.TileKind(); }
    EDirection DropDirection() const { return tile.DropDirection(); }
    EDirection ReverseDirection() const { return reverseDirection; }
    GameTile* EntranceTile() const { return tunnelEntranceGameTile.get(); }
    GameTile* ExitTile() const { return tunnelExitGameTile.get(); }
    // The first block on the NORMAL layer.
    GameBlock* NormalBlock() const;

    GameTile* GetConnectTileOrNull(EDirection direction) const;
    engine::Vector3 GetPosition() const;
    GameBlock* GetBlockOrNULL(EDepth depth) const;
    GameBlock* GetTopBlockOrNull() const;
    // The live blocks on the cell, in the order they arrived.
    std::vector<GameBlock*> Blocks() const;
    bool HasBlocks() const;

    bool IsSwapAble(EDirection direction) const;
    bool IsSwapAbleToUseDirection(EDirection direction) const;
    bool IsDropAble(EDirection direction) const;
    bool IsDroppedAble() const;
    bool IsPopAble() const;
    bool IsCreateBlock() const;
    bool IsFreeJam() const;
    bool IsJamHateBlock() const;
    bool IsAntiBomb() const;

    // What the match search asks of the cell, found in one pass over its layers. Small enough to come
    // back in registers: read back from memory, its flags would stall the caller.
    struct MatchState {
        GameBlock* normal = nullptr;  // NormalBlock()
        bool popAble = false;         // IsPopAble()
        bool dropAble = false;        // IsDropAble(DropDirection())
        bool jailed = false;          // the top-layer block (GetTopBlockOrNull) is a JAIL
    };
    MatchState GetMatchState() const;

    // The first cell from `first` on that is not of `kind`, stepping through cells of that kind along
    // their own drop directions (ladders pass a fall on; the drop arrows skip void cells). Null when
    // there is no such cell or the chain leads round in a loop; `passed` counts the cells stepped through.
    static GameTile* PassCells(GameTile* first, ETileKind kind, int* passed = nullptr);
    static GameTile* PassLadders(GameTile* first, int* laddersPassed = nullptr) {
        return PassCells(first, ETileKind::LADDER, laddersPassed);
    }

    // ---- changes ----
    void AddBlock(GameBlock* newBlock);
    void RemoveBlock(GameBlock* block);
    void Swap(EDirection _direction);
    void Drop();

    void SidePop(EColor color, EDirection direction);
    void RegisterSidePop(EColor _color);
    void BombSidePop();
    void RegisterBombSidePop();
    void BombPop();
    void RegisterFloorPop();
    void RegisterJamPop();
    // The cell starts the explosion of the special block that is popping on it; ignored while one runs.
    void RegisterBombPop(GameBlock* block);
    // A combination (or a booster or clear bomb acting as one) goes off on this cell.
    void RegisterCombinePop(ECombine combine, EColor color);
    void Pop() {}

private:
    // The block that takes a side or bomb hit: the highest layer, the earlier of two on one layer.
    GameBlock* HitTarget() const;
    bool AllBlocks(bool (*test)(const GameBlock&)) const;
    bool AnyBlock(bool (*test)(const GameBlock&)) const;
    // Whether the cell's content, free to fall, finds a cell to land on along `direction`.
    bool LetsFallOn(EDirection direction) const;

    // Explosions started on this cell and still running; IsBombing while above 0.
    void BeginExplosion();
    void EndExplosion();
    engine::Routine ExplosionRoutine(std::unique_ptr<Explosion> blast);
    int runningExplosions = 0;

    // What every match search reads of every cell, side by side: a search walks a whole window of cells,
    // more than the first-level cache holds.
    Tile tile;
    std::vector<engine::Ptr<GameBlock>> blocks;
    engine::Ptr<GameTile> tunnelExitGameTile;
    std::array<engine::Ptr<GameTile>, 8> connectTiles;
    engine::Ptr<GameTile> tunnelEntranceGameTile;
    EDirection reverseDirection = EDirection::UP;
};
