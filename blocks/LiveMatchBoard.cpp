#include "blocks/LiveMatchBoard.h"

#include <algorithm>
#include <bit>

#include "blocks/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "core/StageMapData.h"

LiveMatchBoard::LiveMatchBoard(const TileManager* board, const Registry* registry) { Renew(board, registry); }

void LiveMatchBoard::Renew(const TileManager* board, const Registry* registry) {
    board_ = board;
    registry_ = registry;
    columns_ = rows_ = 0;
    if (!board_) {
        SetArea({0, 0}, 0, 0);
        return;
    }
    columns_ = std::max(board_->map99Matrix.x * stagedata::kScreenCells, 0);
    rows_ = std::max(board_->map99Matrix.y * stagedata::kScreenCells, 0);
    // Each fill writes its cell's slots, so the slots need no clearing between searches.
    filledBlocks_.resize(size_t(columns_ * rows_), nullptr);
    atHome_.resize(size_t(columns_ * rows_), 0);
    SetArea({0, 0}, columns_, rows_);
    window_ = board_->preViewMap_leftTopTile_matrix;
    SetPreViewWindow(window_);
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
    const size_t slot = Slot(p);
    GameBlock*& filled = filledBlocks_[slot];
    filled = nullptr;
    GameTile* t = TileAt(p);
    if (!t) return;
    const GameTile::MatchState s = t->GetMatchState();
    c.tile = true;
    c.popAble = s.popAble;
    c.tileDropAble = s.dropAble;
    c.jailed = s.jailed;
    GameBlock* b = s.normal;
    if (!b) return;
    filled = b;
    c.block = true;
    c.color = b->Color();
    c.id = b->ID();
    c.combine = b->IsCombine;
    c.mark = b->IsMatchMark;
    // GameBlock::IsDropAble, its own cell looked up once for both questions.
    GameTile* home = b->Tile();
    c.dropAble = home && b->Property().moveProperty.Drop;
    // A block only still moves when its own cell lets it fall on, so a settled cell spares the walk.
    c.dropAbleMaybe = c.dropAble && (c.tileDropAble || home != t) && b->IsDropAbleMaybe();
    atHome_[slot] = home == t;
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

// The registry's order without a look through each block's cell: the cells of the range (filled, as a
// search fills them first anyway) list the blocks standing on them at home, and the registry is read by
// address against that list. A cell keeps its own position on the board, so a block's own cell is the
// cell it was found on.
void LiveMatchBoard::AppendSeeds(std::vector<Pos>& out, bool windowOnly) const {
    if (!registry_ || columns_ == 0 || rows_ == 0) return;
    Pos from{0, 0}, to{columns_, rows_};
    if (windowOnly) {
        from = {std::max(window_.x, 0), std::max(window_.y, 0)};
        to = {std::min(window_.x + stagedata::kScreenCells, columns_), std::min(window_.y + stagedata::kScreenCells, rows_)};
        if (from.x >= to.x || from.y >= to.y) return;
    }
    ClearHomes((to.x - from.x) * (to.y - from.y));
    bool any = false;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x) {
            const size_t slot = Slot({x, y});
            if (Cell({x, y}).block && atHome_[slot]) {
                AddHome(filledBlocks_[slot], {x, y});
                any = true;
            }
        }
    if (!any) return;
    // A dead handle may name a block that came back from the pool: only a live one seeds.
    for (const auto& ref : *registry_)
        if (const Pos* cell = FindHome(ref.raw()); cell && ref) out.push_back(*cell);
}

// At most about two thirds full, so a probe soon ends on a free entry; a smaller search uses the front of a
// table grown for a larger one.
void LiveMatchBoard::ClearHomes(int cells) const {
    size_t size = 64;
    while (size * 2 < size_t(cells) * 3) size *= 2;
    if (homes_.size() < size || ++homeStamp_ == 0) {
        homes_.assign(std::max(size, homes_.size()), Home{});
        homeStamp_ = 1;
    }
    homeMask_ = size - 1;
    homeShift_ = 64 - std::countr_zero(size);
}

size_t LiveMatchBoard::HomeBucket(const GameBlock* block) const {
    return size_t((uint64_t(reinterpret_cast<uintptr_t>(block)) * 0x9E3779B97F4A7C15ull) >> homeShift_);
}

// A block has a single own cell, so it comes once.
void LiveMatchBoard::AddHome(const GameBlock* block, Pos cell) const {
    size_t i = HomeBucket(block);
    while (homes_[i].stamp == homeStamp_) i = (i + 1) & homeMask_;
    homes_[i] = {block, cell, homeStamp_};
}

const MatchBoard::Pos* LiveMatchBoard::FindHome(const GameBlock* block) const {
    for (size_t i = HomeBucket(block); homes_[i].stamp == homeStamp_; i = (i + 1) & homeMask_)
        if (homes_[i].block == block) return &homes_[i].cell;
    return nullptr;
}
