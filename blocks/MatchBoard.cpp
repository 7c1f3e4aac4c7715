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

// Plain arithmetic on the fields rather than a branch per test: cells come in random order.
inline void MatchBoard::Derive(CellInfo& c) {
    const unsigned blockCell = c.tile & c.block;
    const unsigned usable = blockCell & c.popAble;
    const unsigned canFall = c.dropAble & c.tileDropAble;
    const unsigned moving = c.dropAbleMaybe;
    const unsigned open = usable & !c.combine;
    const unsigned takes = !moving & (c.id != EID::COLOR_BOMB) & !canFall;
    // Only a coloured block of the NORMAL layer seeds a group, so a colourless obstacle is never a match.
    const unsigned seed = open & takes & IsBlockColor(c.color);
    c.flags = uint8_t(blockCell * kBlockCell | usable * kUsable | (c.tile & c.popAble & !c.tileDropAble) * kRunStart |
                      (blockCell & moving) * kMaybe | canFall * kCanFall | seed * kSeed | (usable & !canFall) * kCounts);
    // A block still on its way ends the look of the member beside it (a moving block never takes).
    static_assert(kJoinStop == 1 && kJoinColour == 2);
    c.join = uint8_t(open * (moving | takes << 1));
}

void MatchBoard::Fill(CellInfo& c, Pos p) const {
    c = kNoCell;
    FillCell(p, c);
    Derive(c);
    c.filled = true;
}

bool MatchBoard::PrepareSearch(bool windowOnly) const {
    keys_.assign(cells_.size(), kKeyNone);
    int x0 = origin_.x, y0 = origin_.y, x1 = origin_.x + width_, y1 = origin_.y + height_;
    if (windowOnly) {
        if (!hasWindow_) return true;
        x0 = std::max(x0, window_.x);
        y0 = std::max(y0, window_.y);
        x1 = std::min(x1, window_.x + 9);
        y1 = std::min(y1, window_.y + 9);
    }
    bool keyed = true;
    for (int y = y0; y < y1; ++y) {
        int i = Index({x0, y});
        for (int x = x0; x < x1; ++x, ++i) {
            CellInfo& c = cells_[size_t(i)];
            if (!c.filled) Fill(c, {x, y});
            keys_[size_t(i)] = KeyOf(c);
            keyed &= unsigned(c.color) < kKeyStop;
        }
    }
    return keyed;
}

void MatchBoard::AppendSeeds(std::vector<Pos>& out, bool windowOnly) const {
    const int count = BlockCount();
    for (int i = 0; i < count; ++i)
        if (const auto cell = NormalBlockTile(i); cell && (!windowOnly || IsPreViewTile(*cell))) out.push_back(*cell);
}

const MatchBoard::CellInfo MatchBoard::kNoCell{};
