#pragma once
// Single-cell obstacles and board objects with a row in the block property table, and the cell-sized
// parts of big objects. Their hit rules arrive with the obstacle work.
#include "blocks/GameBlock.h"

class ObstacleBlock : public GameBlock {
public:
    void SetTile(GameTile* _tile) override;
    bool Drop(GameTile* targetTile) override { return DropToTile(targetTile); }
    bool Move(GameTile* targetTile) override { return MoveToTile(targetTile); }
};
