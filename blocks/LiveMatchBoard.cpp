#include "blocks/LiveMatchBoard.h"

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StageMapData.h"

LiveMatchBoard::LiveMatchBoard(const TileManager* board, std::vector<GameBlock*> blocks)
    : board_(board), blocks_(std::move(blocks)) {
    if (!board_) return;
    const int columns = board_->map99Matrix.x * stagedata::kScreenCells;
    const int rows = board_->map99Matrix.y * stagedata::kScreenCells;
    SetArea({0, 0}, columns, rows);
    SetPreViewWindow(board_->preViewMap_leftTopTile_matrix);
}

GameTile* LiveMatchBoard::TileAt(Pos p) const { return board_ ? board_->GetTileOrNull(p) : nullptr; }

GameBlock* LiveMatchBoard::BlockAt(Pos p) const {
    GameTile* t = TileAt(p);
    return t ? t->NormalBlock() : nullptr;
}

std::vector<engine::Ptr<GameBlock>> LiveMatchBoard::BlocksAt(const std::vector<Pos>& cells) const {
    std::vector<engine::Ptr<GameBlock>> out;
    out.reserve(cells.size());
    for (Pos p : cells)
        if (GameBlock* b = BlockAt(p)) out.emplace_back(b);
    return out;
}

bool LiveMatchBoard::IsJailedTile(const GameTile* tile) {
    GameBlock* top = tile ? tile->GetTopBlockOrNull() : nullptr;
    return top && top->ID() == EID::JAIL;
}

// One look at the cell and its NORMAL-layer block answers every later question about it.
void LiveMatchBoard::FillCell(Pos p, CellInfo& c) const {
    GameTile* t = TileAt(p);
    if (!t) return;
    c.tile = true;
    c.popAble = t->IsPopAble();
    c.tileDropAble = t->IsDropAble(t->DropDirection());
    c.jailed = IsJailedTile(t);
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

// Marks live on the blocks, so that the next search of the same turn sees them.
void LiveMatchBoard::MarkWritten(Pos p) {
    if (GameBlock* b = BlockAt(p)) b->IsMatchMark = true;
}

std::optional<MatchBoard::Pos> LiveMatchBoard::NormalBlockTile(int index) const {
    GameBlock* b = blocks_[size_t(index)];
    GameTile* t = b ? b->Tile() : nullptr;
    if (!t || t->NormalBlock() != b) return std::nullopt;
    return t->Matrix();
}
