#include "blocks/MatchBoard.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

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

// The bits Derive reads: the first eight fields of a cell, one bit each in the order they are laid out,
// then two tests of its block.
namespace {
using CellInfo = MatchBoard::CellInfo;
static_assert(offsetof(CellInfo, tile) == 0 && offsetof(CellInfo, popAble) == 1 &&
              offsetof(CellInfo, tileDropAble) == 2 && offsetof(CellInfo, jailed) == 3 &&
              offsetof(CellInfo, block) == 4 && offsetof(CellInfo, dropAble) == 5 &&
              offsetof(CellInfo, dropAbleMaybe) == 6 && offsetof(CellInfo, combine) == 7 && sizeof(bool) == 1);
enum : unsigned {
    kTile = 1, kPopAble = 2, kTileDropAble = 4, kBlock = 16, kDropAble = 32, kMoving = 64, kCombine = 128,
    kNotColourBomb = 256, kBlockColour = 512, kFieldBits = 1024
};
// The eight fields at once: each byte is 0 or 1, and the product gathers byte k's bit into bit 56 + k.
unsigned FieldBits(const CellInfo& c) {
    uint64_t bytes;
    std::memcpy(&bytes, &c, sizeof bytes);
    return unsigned((bytes * 0x0102040810204080ull) >> 56) | unsigned(c.id != EID::COLOR_BOMB) << 8 |
           unsigned(IsBlockColor(c.color)) << 9;
}
}  // namespace

// What the flags and the join of a cell are, for every set of fields (the flags low, the join high).
constexpr uint16_t MatchBoard::Derived(unsigned f) {
    const auto has = [f](unsigned bit) { return unsigned((f & bit) != 0); };
    const unsigned tile = has(kTile), popAble = has(kPopAble), tileDropAble = has(kTileDropAble);
    const unsigned blockCell = tile & has(kBlock);
    const unsigned usable = blockCell & popAble;
    const unsigned canFall = has(kDropAble) & tileDropAble;
    const unsigned moving = has(kMoving);
    const unsigned open = usable & !has(kCombine);
    const unsigned takes = (1u - moving) & has(kNotColourBomb) & (1u - canFall);
    // Only a coloured block of the NORMAL layer seeds a group, so a colourless obstacle is never a match.
    const unsigned seed = open & takes & has(kBlockColour);
    const unsigned flags = blockCell * kBlockCell | usable * kUsable | (tile & popAble & !tileDropAble) * kRunStart |
                           (blockCell & moving) * kMaybe | canFall * kCanFall | seed * kSeed |
                           (usable & !canFall) * kCounts;
    // A block still on its way ends the look of the member beside it (a moving block never takes).
    const unsigned join = open * (moving ? unsigned(kJoinStop) : takes * unsigned(kJoinColour));
    return uint16_t(flags | join << 8);
}

// One look-up rather than the arithmetic: it runs for every cell of every search.
inline void MatchBoard::Derive(CellInfo& c) {
    static constexpr auto kDerived = [] {
        std::array<uint16_t, kFieldBits> table{};
        for (unsigned f = 0; f < kFieldBits; ++f) table[f] = Derived(f);
        return table;
    }();
    const uint16_t d = kDerived[FieldBits(c)];
    c.flags = uint8_t(d);
    c.join = uint8_t(d >> 8);
}

void MatchBoard::Fill(CellInfo& c, Pos p) const {
    c = kNoCell;
    FillCell(p, c);
    Derive(c);
    c.filled = true;
}

MatchBoard::Span MatchBoard::SearchSpan(bool windowOnly) const {
    Span s{origin_.x, origin_.y, origin_.x + width_, origin_.y + height_};
    if (!windowOnly) return s;
    if (!hasWindow_) return {0, 0, 0, 0};
    s.x0 = std::max(s.x0, window_.x);
    s.y0 = std::max(s.y0, window_.y);
    s.x1 = std::min(s.x1, window_.x + 9);
    s.y1 = std::min(s.y1, window_.y + 9);
    return s;
}

// The source is asked about every cell first and the answers worked out after, so the work of one cell
// does not wait on the call for the next. The buffers are held in locals: a byte written through a
// pointer could alias a vector's own fields.
bool MatchBoard::PrepareSearch(bool windowOnly) const {
    keys_.assign(cells_.size(), kKeyNone);
    const Span s = SearchSpan(windowOnly);
    CellInfo* const cells = cells_.data();
    uint8_t* const keys = keys_.data();
    for (int y = s.y0; y < s.y1; ++y) {
        CellInfo* c = cells + Index({s.x0, y});
        for (int x = s.x0; x < s.x1; ++x, ++c) {
            if (c->filled) continue;
            *c = kNoCell;
            FillCell({x, y}, *c);
        }
    }
    bool keyed = true;
    for (int y = s.y0; y < s.y1; ++y) {
        const int row = Index({s.x0, y});
        for (int i = row; i < row + (s.x1 - s.x0); ++i) {
            CellInfo& c = cells[i];
            if (!c.filled) {
                Derive(c);
                c.filled = true;
            }
            keys[i] = KeyOf(c);
            keyed &= unsigned(c.color) < kKeyStop;
        }
    }
    return keyed;
}

void MatchBoard::HandBackMarks(bool windowOnly) {
    const Span s = SearchSpan(windowOnly);
    for (int y = s.y0; y < s.y1; ++y) {
        int i = Index({s.x0, y});
        for (int x = s.x0; x < s.x1; ++x, ++i) {
            const uint8_t key = keys_[size_t(i)];
            if (key < kKeyTaken || key == kKeyNone) continue;
            cells_[size_t(i)].mark = true;
            MarkWritten({x, y});
        }
    }
}

void MatchBoard::AppendSeeds(std::vector<Pos>& out, bool windowOnly) const {
    const int count = BlockCount();
    for (int i = 0; i < count; ++i)
        if (const auto cell = NormalBlockTile(i); cell && (!windowOnly || IsPreViewTile(*cell))) out.push_back(*cell);
}

const MatchBoard::CellInfo MatchBoard::kNoCell{};
