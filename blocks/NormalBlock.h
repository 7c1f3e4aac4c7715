#pragma once
// Plain blocks (NORMAL) and the special blocks made from them. The match pops arrive with match finding.
#include "blocks/GameBlock.h"

class NormalBlock : public GameBlock {
public:
    void SetTile(GameTile* _tile) override;
    bool Drop(GameTile* targetTile) override { return DropToTile(targetTile); }
    bool Move(GameTile* targetTile) override { return MoveToTile(targetTile); }
};
