#include "blocks/LiveMatchBoard.h"

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

LiveMatchBoard::LiveMatchBoard(const TileManager* board, std::vector<GameBlock*> blocks)
    : board_(board), blocks_(std::move(blocks)) {}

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

bool LiveMatchBoard::IsPreViewTile(Pos p) const { return board_ && board_->IsPreViewMatrix(p); }

bool LiveMatchBoard::IsPopAble(Pos p) const {
    GameTile* t = TileAt(p);
    return t && t->IsPopAble();
}

bool LiveMatchBoard::IsTileDropAble(Pos p) const {
    GameTile* t = TileAt(p);
    return t && t->IsDropAble(t->DropDirection());
}

bool LiveMatchBoard::IsJailed(Pos p) const { return IsJailedTile(TileAt(p)); }

EColor LiveMatchBoard::BlockColor(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b ? b->Color() : EColor::NONE;
}

EID LiveMatchBoard::BlockID(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b ? b->ID() : EID::NONE;
}

bool LiveMatchBoard::IsBlockDropAble(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b && b->IsDropAble();
}

bool LiveMatchBoard::IsBlockDropAbleMaybe(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b && b->IsDropAbleMaybe();
}

bool LiveMatchBoard::IsCombine(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b && b->IsCombine;
}

bool LiveMatchBoard::IsMatchMark(Pos p) const {
    GameBlock* b = BlockAt(p);
    return b && b->IsMatchMark;
}

void LiveMatchBoard::SetMatchMark(Pos p) {
    if (GameBlock* b = BlockAt(p)) b->IsMatchMark = true;
}

std::optional<MatchBoard::Pos> LiveMatchBoard::NormalBlockTile(int index) const {
    GameBlock* b = blocks_[size_t(index)];
    GameTile* t = b ? b->Tile() : nullptr;
    if (!t || t->NormalBlock() != b) return std::nullopt;
    return t->Matrix();
}
