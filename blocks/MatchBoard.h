#pragma once
// What match finding and shape recognition ask of the board, by cell position, answered from flat per-cell
// arrays. A view fills a cell the first time it is asked about (one look at the cell and its block); every
// later question about it is an array read. The live board fills its cells from TileManager; tests and
// benchmarks fill theirs from a board drawn as text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Enums.h"
#include "platform/math/Vector.h"

class MatchBoard {
public:
    using Pos = engine::Vector2Int;
    virtual ~MatchBoard() = default;

    // What a view records about one cell.
    struct CellInfo {
        bool tile = false;           // a cell of the board
        bool popAble = false;
        bool tileDropAble = false;   // the cell lets its content fall on along its own drop direction
        bool jailed = false;         // the cell's top-layer block is a JAIL
        bool block = false;          // the cell has a NORMAL-layer block; the fields below are about it
        bool dropAble = false;       // the block may fall
        bool dropAbleMaybe = false;  // the block will still move
        bool combine = false;
        bool mark = false;
        bool filled = false;
        EColor color = EColor::NONE;
        EID id = EID::NONE;
        // Worked out by the view from the fields above when the cell is filled (see Derive).
        uint8_t flags = 0;
        uint8_t join = 0;
    };

    // Everything recorded about a cell at once (a cell off the board reads as no cell).
    const CellInfo& Cell(Pos p) const { return Get(p); }

    // Cells.
    bool HasTile(Pos p) const { return Get(p).tile; }
    bool IsPreViewTile(Pos p) const { return hasWindow_ && InScreen(window_, p); }  // inside the on-screen window
    // Whether p lies in the nine-by-nine square from leftTop.
    static bool InScreen(Pos leftTop, Pos p) {
        return unsigned(p.x - leftTop.x) <= 8u && unsigned(p.y - leftTop.y) <= 8u;
    }
    bool IsPopAble(Pos p) const { return Get(p).popAble; }
    bool IsTileDropAble(Pos p) const { return Get(p).tileDropAble; }
    bool IsJailed(Pos p) const { return Get(p).jailed; }

    // The NORMAL-layer block of a cell; the block questions are only asked where there is one.
    bool HasNormalBlock(Pos p) const {
        const CellInfo& c = Get(p);
        return c.tile && c.block;
    }
    EColor BlockColor(Pos p) const { return Get(p).color; }
    EID BlockID(Pos p) const { return Get(p).id; }
    bool IsBlockDropAble(Pos p) const { return Get(p).dropAble; }
    bool IsBlockDropAbleMaybe(Pos p) const { return Get(p).dropAbleMaybe; }
    bool IsCombine(Pos p) const { return Get(p).combine; }
    bool IsMatchMark(Pos p) const { return Get(p).mark; }
    void SetMatchMark(Pos p) {
        if (Inside(p)) MarkAt(Index(p), p);
    }

    // The registry's blocks in registration order: the cell of block i when it stands on one as that
    // cell's NORMAL-layer block, otherwise nothing (it can never seed a group).
    virtual int BlockCount() const = 0;
    virtual std::optional<Pos> NormalBlockTile(int index) const = 0;

    // The block may fall and its cell lets it.
    bool CanFall(Pos p) const {
        const CellInfo& c = Get(p);
        return c.dropAble && c.tileDropAble;
    }

protected:
    // The rectangle of positions that may hold cells (there are none outside it); forgets every cell.
    void SetArea(Pos origin, int width, int height);
    void SetPreViewWindow(Pos leftTop) {
        window_ = leftTop;
        hasWindow_ = true;
    }
    // Cells are filled again when next asked about (after the source changed).
    void Invalidate();
    // Records what the cell at p holds (p lies inside the area).
    virtual void FillCell(Pos p, CellInfo& cell) const = 0;
    // A mark set by the search, for views whose source keeps marks.
    virtual void MarkWritten(Pos /*p*/) {}
    // Appends the cells of NormalBlockTile in registry order, only those of the window when windowOnly
    // (a cell may come more than once). Views that can list their seeds faster replace it.
    virtual void AppendSeeds(std::vector<Pos>& out, bool windowOnly) const;

private:
    friend class MatchFinder;
    friend class ShapeRecognizer;

    // Flags of a filled cell, each a test the search makes of one cell.
    enum : uint8_t {
        kBlockCell = 1,  // tile and block
        kUsable = 2,     // tile, pop-able and block: a run may pass it
        kRunStart = 4,   // tile, pop-able and a cell that lets nothing fall on: a run may start there
        kMaybe = 8,      // tile, block, and the block will still move
        kCanFall = 16,   // the block may fall and its cell lets it
        kSeed = 32,      // may seed a group, unless marked (the window aside)
        kCounts = 64,    // takes part in a shape: tile, pop-able, block, cannot fall (the window aside)
    };
    // How a flood treats a neighbour (the window and marks aside): passes over it, stops the member's
    // look, or takes it when its colour is the group's.
    enum : uint8_t { kJoinNever = 0, kJoinStop = 1, kJoinColour = 2 };
    static void Derive(CellInfo& c);
    static constexpr uint32_t Derived(unsigned fields);
    static constexpr unsigned kFieldSets = 1024;  // the sets of fields Derive tells apart
    static const std::array<uint32_t, kFieldSets> kDerived;
    // What a cell is to a flood of this search, one byte a cell so a seed's four neighbours are four
    // byte compares: its colour when it joins a group of that colour, kKeyStop when it ends the look of
    // the member beside it, kKeyNone when the flood passes over it (outside the search, marked, or no
    // block that could join). Colours lie below kKeyStop; a cell the search takes keeps its colour with
    // kKeyTaken added, which no colour equals.
    enum : uint8_t { kKeyStop = 0x7F, kKeyTaken = 0x80, kKeyNone = 0xFF };

    // Cells are kept with a ring of no-cells around the area, so a step from any cell of the area lands
    // on a cell record without a bounds test.
    bool Inside(Pos p) const {
        return unsigned(p.x - origin_.x) < unsigned(width_) && unsigned(p.y - origin_.y) < unsigned(height_);
    }
    int Index(Pos p) const { return (p.y - origin_.y + 1) * stride_ + (p.x - origin_.x + 1); }
    // The position of the cell at index i (inside the area or on its ring).
    Pos PosOf(int i) const { return {origin_.x + i % stride_ - 1, origin_.y + i / stride_ - 1}; }
    int Offset(EDirection d) const {
        const Pos s = DirectionStep(d);
        return s.y * stride_ + s.x;
    }
    // The cell at index i, which is p (inside the area or on its ring).
    const CellInfo& At(int i, Pos p) const {
        CellInfo& c = cells_[size_t(i)];
        if (!c.filled) Fill(c, p);
        return c;
    }
    const CellInfo& Get(Pos p) const { return Inside(p) ? At(Index(p), p) : kNoCell; }
    void Fill(CellInfo& c, Pos p) const;
    // Fills every cell of the window (or of the whole area) not yet filled, as a search reads them all,
    // and works out their keys (every other cell's key is kKeyNone). False when a colour has no key.
    bool PrepareSearch(bool windowOnly) const;
    // Marks the cells the search took, in the records and through MarkWritten.
    void HandBackMarks(bool windowOnly);
    // The cells a search reads: the window (or the whole area), clipped to the area; empty without one.
    struct Span {
        int x0, y0, x1, y1;
    };
    Span SearchSpan(bool windowOnly) const;
    // Adds s to the cells filled since the last Invalidate.
    void Filled(Span s) const;
    void MarkAt(int i, Pos p) {
        CellInfo& c = cells_[size_t(i)];
        if (!c.filled) Fill(c, p);
        if (!(c.flags & kBlockCell)) return;
        c.mark = true;
        MarkWritten(p);
    }

    static const CellInfo kNoCell;
    Pos origin_{0, 0};
    int width_ = 0, height_ = 0, stride_ = 2;
    mutable std::vector<CellInfo> cells_;
    mutable Span filledSpan_{};  // bounds every cell filled since the last Invalidate
    Pos window_{0, 0};
    bool hasWindow_ = false;

    // Scratch space of the search and the shape reading, kept between searches so a settled board is
    // searched without allocating.
    // The position first: a member is written and read back as the same two pieces, which the
    // processor forwards from store to load without a stall.
    struct Member {
        Pos pos;
        int index;
    };
    mutable std::vector<Pos> seeds_;
    mutable std::vector<Member> members_;
    mutable std::vector<int> groupCells_;  // a flood's members by index
    mutable std::vector<uint8_t> keys_;
    // Per cell of a whole search: its flags above its colour (which then lies below kKeyStop); 0 for a
    // cell outside the search.
    mutable std::vector<uint16_t> runs_;
    mutable std::vector<uint32_t> stamps_;  // per cell: the shape reading's group membership
    mutable uint32_t stamp_ = 0;
    // Per cell of the group being read: bit k when the next cell in direction k is a member it reaches,
    // bit 4 when the cell itself takes part in a shape.
    mutable std::vector<uint8_t> shapeLinks_;
    struct ShapeCandidate {
        EItem item = EItem::NONE;
        std::optional<Pos> master;
        std::array<Pos, 5> blocks{};
        int count = 0;
    };
    mutable std::vector<ShapeCandidate> shapeCandidates_;
    mutable std::vector<Pos> shapeUsed_;
};
