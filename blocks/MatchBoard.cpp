#include "blocks/MatchBoard.h"

#include <algorithm>

void MatchBoard::SetArea(Pos origin, int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (origin == origin_ && width == width_ && height == height_ && !cells_.empty()) {
        Invalidate();  // the same area again: the buffers stay
        return;
    }
    origin_ = origin;
    width_ = width;
    height_ = height;
    stride_ = width_ + 2;
    cells_.assign(size_t(stride_) * size_t(height_ + 2), CellInfo{});
    // The ring around the area reads as no cell, filled once and for all.
    for (int y = 0; y < height_ + 2; ++y)
        for (int x = 0; x < stride_; ++x)
            if (x == 0 || y == 0 || x == stride_ - 1 || y == height_ + 1) cells_[size_t(y * stride_ + x)].filled = true;
    stamps_.assign(cells_.size(), 0);
    stamp_ = 0;
}

void MatchBoard::Invalidate() {
    for (int y = 1; y <= height_; ++y) {
        CellInfo* row = cells_.data() + size_t(y * stride_ + 1);
        for (int x = 0; x < width_; ++x) row[x].filled = false;
    }
}

void MatchBoard::Fill(CellInfo& c, Pos p) const {
    c = kNoCell;
    FillCell(p, c);
    Derive(c);
    c.filled = true;
}

// Plain arithmetic on the fields rather than a branch per test: cells come in random order.
void MatchBoard::FillAll(bool windowOnly) const {
    int x0 = origin_.x, y0 = origin_.y, x1 = origin_.x + width_, y1 = origin_.y + height_;
    if (windowOnly) {
        if (!hasWindow_) return;
        x0 = std::max(x0, window_.x);
        y0 = std::max(y0, window_.y);
        x1 = std::min(x1, window_.x + 9);
        y1 = std::min(y1, window_.y + 9);
    }
    for (int y = y0; y < y1; ++y) {
        int i = Index({x0, y});
        for (int x = x0; x < x1; ++x, ++i) {
            CellInfo& c = cells_[size_t(i)];
            if (!c.filled) Fill(c, {x, y});
        }
    }
}

void MatchBoard::Derive(CellInfo& c) {
    const unsigned blockCell = c.tile & c.block;
    const unsigned usable = blockCell & c.popAble;
    const unsigned canFall = c.dropAble & c.tileDropAble;
    const unsigned still = !c.dropAbleMaybe;
    // Only a coloured block of the NORMAL layer seeds a group, so a colourless obstacle is never a match.
    const unsigned seed = usable & still & !c.combine & (c.id != EID::COLOR_BOMB) & IsBlockColor(c.color) & !canFall;
    c.flags = uint8_t(blockCell * kBlockCell | usable * kUsable | (c.tile & c.popAble & !c.tileDropAble) * kRunStart |
                      (blockCell & c.dropAbleMaybe) * kMaybe | canFall * kCanFall | seed * kSeed |
                      (usable & !canFall) * kCounts);
    // A block still on its way ends the look of the member beside it.
    const unsigned open = usable & !c.combine;
    const unsigned takes = still & (c.id != EID::COLOR_BOMB) & !canFall;
    c.join = uint8_t(open * (still ? takes * unsigned(kJoinColour) : unsigned(kJoinStop)));
}

void MatchBoard::AppendSeeds(std::vector<Pos>& out, bool windowOnly) const {
    const int count = BlockCount();
    for (int i = 0; i < count; ++i)
        if (const auto cell = NormalBlockTile(i); cell && (!windowOnly || IsPreViewTile(*cell))) out.push_back(*cell);
}

const MatchBoard::CellInfo MatchBoard::kNoCell{};
