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
    filledSpan_ = {};
}

// Only the rectangle of cells filled since the last time is gone over: a search in play fills the window
// of a board many screens large.
void MatchBoard::Invalidate() {
    for (int y = filledSpan_.y0; y < filledSpan_.y1; ++y) {
        CellInfo* row = cells_.data() + Index({filledSpan_.x0, y});
        for (int x = 0; x < filledSpan_.x1 - filledSpan_.x0; ++x) row[x].filled = false;
    }
    filledSpan_ = {};
}

void MatchBoard::Filled(Span s) const {
    if (s.x0 >= s.x1 || s.y0 >= s.y1) return;
    if (filledSpan_.x0 >= filledSpan_.x1) {
        filledSpan_ = s;
        return;
    }
    filledSpan_ = {std::min(filledSpan_.x0, s.x0), std::min(filledSpan_.y0, s.y0), std::max(filledSpan_.x1, s.x1),
                   std::max(filledSpan_.y1, s.y1)};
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
    kNotColourBomb = 256, kBlockColour = 512
};
// The eight fields at once: each byte is 0 or 1, and the product gathers byte k's bit into bit 56 + k.
unsigned FieldBits(const CellInfo& c) {
    uint64_t bytes;
    std::memcpy(&bytes, &c, sizeof bytes);
    return unsigned((bytes * 0x0102040810204080ull) >> 56) | unsigned(c.id != EID::COLOR_BOMB) << 8 |
           unsigned(IsBlockColor(c.color)) << 9;
}
}  // namespace

// What a cell's flags, join and key are, for every set of fields: the flags, the join, then the key of a
// cell whose colour does not take part and the mask of the colour that makes the key of one whose does.
constexpr uint32_t MatchBoard::Derived(unsigned f) {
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
    const unsigned key = join == kJoinColour ? 0u : join == kJoinStop ? unsigned(kKeyStop) : unsigned(kKeyNone);
    const unsigned colourMask = join == kJoinColour ? 0xFFu : 0u;
    return flags | join << 8 | key << 16 | colourMask << 24;
}

constinit const std::array<uint32_t, MatchBoard::kFieldSets> MatchBoard::kDerived = [] {
    std::array<uint32_t, kFieldSets> table{};
    for (unsigned f = 0; f < kFieldSets; ++f) table[f] = Derived(f);
    return table;
}();

// One look-up rather than the arithmetic: it runs for every cell of every search.
inline void MatchBoard::Derive(CellInfo& c) {
    const uint32_t d = kDerived[FieldBits(c)];
    c.flags = uint8_t(d);
    c.join = uint8_t(d >> 8);
}

void MatchBoard::Fill(CellInfo& c, Pos p) const {
    Filled({p.x, p.y, p.x + 1, p.y + 1});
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
    runs_.assign(cells_.size(), 0);
    const Span s = SearchSpan(windowOnly);
    Filled(s);
    CellInfo* const cells = cells_.data();
    uint8_t* const keys = keys_.data();
    uint16_t* const runs = runs_.data();
    for (int y = s.y0; y < s.y1; ++y) {
        CellInfo* c = cells + Index({s.x0, y});
        for (int x = s.x0; x < s.x1; ++x, ++c) {
            if (c->filled) continue;
            *c = kNoCell;
            FillCell({x, y}, *c);
        }
    }
    // Every cell is worked out again, filled or not: it costs less than telling them apart.
    bool keyed = true;
    for (int y = s.y0; y < s.y1; ++y) {
        const int row = Index({s.x0, y});
        for (int i = row; i < row + (s.x1 - s.x0); ++i) {
            CellInfo& c = cells[i];
            const uint32_t d = kDerived[FieldBits(c)];
            c.flags = uint8_t(d);
            c.join = uint8_t(d >> 8);
            c.filled = true;
            const uint8_t colour = uint8_t(c.color), colourMask = uint8_t(d >> 24);
            keys[i] = uint8_t(uint8_t(d >> 16) | (colour & colourMask) | (colourMask & -uint8_t(c.mark)));
            runs[i] = uint16_t(c.flags << 8 | (colour & 0x7F));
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
