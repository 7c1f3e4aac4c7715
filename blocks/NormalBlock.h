#pragma once
// Plain blocks (NORMAL) and the special blocks made from them (HORIZONTAL to FISH). A special hands its
// explosion to its cell when it is destroyed.
#include "blocks/GameBlock.h"

class NormalBlock : public GameBlock {
public:
    void SetTile(GameTile* _tile) override;
    void Pop(bool isShowParticle) override;
    void Attacked(int damage, bool isShowParticle) override;
    void BombPop() override;
    bool Drop(GameTile* targetTile) override { return DropToTile(targetTile); }
    bool Move(GameTile* targetTile) override { return MoveToTile(targetTile); }

    static bool IsSpecial(EID id) { return ToInt(id) >= ToInt(EID::HORIZONTAL) && ToInt(id) <= ToInt(EID::FISH); }

private:
    // Takes the block off its cell and out of play.
    void LeaveBoard(GameTile* cell, bool sideHit);
};
