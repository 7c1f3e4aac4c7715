#pragma once
// Single-cell obstacles and board objects with a row in the block property table, and the cell-sized
// parts of big objects. The kind's pop flags decide which hits it takes: a match on it, a match beside
// it, an explosion on it and one beside it; each accepted hit costs one hit point.
#include "blocks/GameBlock.h"

class ObstacleBlock : public GameBlock {
public:
    void SetTile(GameTile* _tile) override;
    void Pop(bool isShowParticle) override;
    void Attacked(int damage, bool isShowParticle) override;
    void BombPop() override;
    void SidePop(EColor _color, EDirection _direction) override;
    void BombSidePop() override;
    bool Drop(GameTile* targetTile) override { return DropToTile(targetTile); }
    bool Move(GameTile* targetTile) override { return MoveToTile(targetTile); }
    void Remove() override;
    void SetHighlight(bool value) override;

protected:
    // A hit already landed on the cell in this pop phase; floor objects are not held back.
    bool IsHeldBack() const;
    // The jail over this block, when one stands on its cell.
    GameBlock* JailOver() const;
    // Leaves the board: the cell lets it go, the missions count it, it returns to the pool.
    void BreakOff();
    // The shake of a hit, whether or not the hit is taken.
    void HitTrigger();
    // A line, rhombus or X special born on the obstacle.
    bool CarriesBlast() const;
    void PlayHitClip() const;
};
