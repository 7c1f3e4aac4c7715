#pragma once
// The live board view as it stood before the flat rewrite (its cell records, its seeds read block by block
// from a copy of the registry, its marks written through the cell's layers), for differential tests.
#include <vector>

#include "blocks/BlockManager.h"
#include "blocks/GameBlock.h"
#include "blocks/LiveMatchBoard.h"
#include "blocks/MatchBoard.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StageMapData.h"

namespace reference {

class LiveBoard : public MatchBoard {
public:
    LiveBoard(const TileManager* board, std::vector<GameBlock*> blocks) : board_(board), blocks_(std::move(blocks)) {
        SetArea({0, 0}, board_->map99Matrix.x * stagedata::kScreenCells, board_->map99Matrix.y * stagedata::kScreenCells);
        SetPreViewWindow(board_->preViewMap_leftTopTile_matrix);
    }
    int BlockCount() const override { return int(blocks_.size()); }
    std::optional<Pos> NormalBlockTile(int index) const override {
        GameBlock* b = blocks_[size_t(index)];
        GameTile* t = b ? b->Tile() : nullptr;
        if (!t || t->NormalBlock() != b) return std::nullopt;
        return t->Matrix();
    }

private:
    void FillCell(Pos p, CellInfo& c) const override {
        GameTile* t = board_->GetTileOrNull(p);
        if (!t) return;
        c.tile = true;
        c.popAble = t->IsPopAble();
        c.tileDropAble = t->IsDropAble(t->DropDirection());
        c.jailed = LiveMatchBoard::IsJailedTile(t);
        GameBlock* b = t->NormalBlock();
        if (!b) return;
        c.block = true;
        c.color = b->Color();
        c.id = b->ID();
        c.dropAble = b->IsDropAble();
        c.dropAbleMaybe = b->IsDropAbleMaybe();
        c.combine = b->IsCombine;
        c.mark = b->IsMatchMark;
    }
    void MarkWritten(Pos p) override {
        if (GameTile* t = board_->GetTileOrNull(p))
            if (GameBlock* b = t->NormalBlock()) b->IsMatchMark = true;
    }

    const TileManager* board_;
    std::vector<GameBlock*> blocks_;
};

}  // namespace reference
