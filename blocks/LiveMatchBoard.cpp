#include "blocks/LiveMatchBoard.h"

#include <algorithm>

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StageMapData.h"

LiveMatchBoard::LiveMatchBoard(const TileManager* board, const Registry* registry) { Renew(board, registry); }

void LiveMatchBoard::Renew(const TileManager* board, const Registry* registry) {
    board_ = board;
    registry_ = registry;
    columns_ = 0;
    if (!board_) {
        SetArea({0, 0}, 0, 0);
        return;
    }
    columns_ = board_->map99Matrix.x * stagedata::kScreenCells;
    const int rows = board_->map99Matrix.y * stagedata::kScreenCells;
    // Each fill writes its cell's slot, so the slots need no clearing between searches.
    filledBlocks_.resize(size_t(std::max(columns_ * rows, 0)), nullptr);
    SetArea({0, 0}, columns_, rows);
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
    filledBlocks_[Slot(p)] = nullptr;
    if (!t) return;
    c.tile = true;
    c.popAble = t->IsPopAble();
    c.tileDropAble = t->IsDropAble(t->DropDirection());
    c.jailed = IsJailedTile(t);
    GameBlock* b = t->NormalBlock();
    if (!b) return;
    filledBlocks_[Slot(p)] = b;
    c.block = true;
    c.color = b->Color();
    c.id = b->ID();
    c.dropAble = b->IsDropAble();
    // A block only still moves when its own cell lets it fall on, so a settled cell spares the walk.
    c.dropAbleMaybe = (c.tileDropAble || b->Tile() != t) && b->IsDropAbleMaybe();
    c.combine = b->IsCombine;
    c.mark = b->IsMatchMark;
}

// Marks live on the blocks, so that the next search of the same turn sees them. Only a filled cell with a
// block is ever marked.
void LiveMatchBoard::MarkWritten(Pos p) {
    if (GameBlock* b = filledBlocks_[Slot(p)]) b->IsMatchMark = true;
}

std::optional<MatchBoard::Pos> LiveMatchBoard::NormalBlockTile(int index) const {
    GameBlock* b = (*registry_)[size_t(index)].get();
    GameTile* t = b ? b->Tile() : nullptr;
    if (!t || t->NormalBlock() != b) return std::nullopt;
    return t->Matrix();
}

// Straight from the registry, the window tested before the cell's layers are looked through.
void LiveMatchBoard::AppendSeeds(std::vector<Pos>& out, bool windowOnly) const {
    if (!registry_) return;
    for (const auto& ref : *registry_) {
        GameBlock* b = ref.get();
        GameTile* t = b ? b->Tile() : nullptr;
        if (!t) continue;
        const Pos cell = t->Matrix();
        if (windowOnly && !IsPreViewTile(cell)) continue;
        if (Cell(cell).block && filledBlocks_[Slot(cell)] == b) out.push_back(cell);
    }
}
